// Classes for the tests of templates, bundles and pools.
#pragma once

#include "base/Curve.h"
#include "startup/assets/AssetRef.h"
#include "startup/pools/GameObjectPool.h"
#include "startup/pools/ObjectPool.h"

namespace TemplateSamples {

// `Angry` is 4 and not 1, so a value cannot be mistaken for a position.
enum class Mood { Calm, Angry = 4 };

// The partner is another asset of the same type, so assets can refer to each other, even in a
// circle.
class SampleSettings : public Asset {
public:
    int Level = 0;
    Ref<SampleSettings> Partner;
};

class SampleRecord : public Object {
public:
    int Amount = 0;
    Ref<Transform> Anchor;
};

// Held by value in a list, so its handle to an object lies one level deeper than a plain field.
struct SampleRow {
    std::string Label;
    Ref<GameObject> Node;
};

class SampleTrigger : public Component {
public:
    ListenerList<> OnFire;
    ListenerList<bool> OnSwitch;
};

/// One on an object, also of a class derived from it, and it brings a trigger.
class ONE_PER_OBJECT REQUIRES_COMPONENT(TemplateSamples::SampleTrigger) SampleSwitch : public Component {
public:
    bool SawTrigger = false;

protected:
    // Looks during waking and keeps the answer, so it shows whether the required trigger was
    // already there at that moment and not merely later.
    void Awake() override { SawTrigger = GetComponent<SampleTrigger>() != nullptr; }
};

class SampleLever : public SampleSwitch {};

class SampleView : public Component {
public:
    int Secret() const { return _secret; }
    int Doubled() const { return _storedHalf * 2; }
    // Only half is stored, by integer division: 10 is kept as 5 and reads as 10, but 7 is kept as
    // 3 and reads as 6.
    void SetDoubled(int value) { _storedHalf = value / 2; }
    const Ref<SampleTrigger>& Trigger() const { return _closeTrigger; }
    int Wakings() const { return _wakings; }

    Mood Temper = Mood::Calm;
    Color Tint;
    Vector2 Offset;
    Curve Fall;
    List<int> Numbers;
    Map<Mood, std::string> Names;
    List<SampleRow> Rows;
    Ref<SampleRecord> Record;
    Ref<GameObject> Target;
    List<Ref<Transform>> Stars;
    Ref<SampleSettings> Settings;
    Ref<SampleView> Prototype;
    Ref<AssetRef> Effect;
    // Starts with a record, unlike `Record`, so a copy or a load meets a handle that is already
    // filled.
    Ref<SampleRecord> Scratch = New<SampleRecord>();
    std::string Key;

    std::string Calls;
    int SecretAtWaking = 0;

protected:
    void Awake() override {
        ++_wakings;
        // Copies the field as it is on waking. A value filled in beforehand shows here; one set
        // afterwards changes only `_secret`.
        SecretAtWaking = _secret;
    }

private:
    // The three handlers append to one text, which keeps their order: closing, picking 3 and
    // switching on leave "close pick3 on ".
    void Close() { Calls += "close "; }
    void Pick(int number) { Calls += Format("pick{0} ", number); }
    void Switch(bool on) { Calls += on ? "on " : "off "; }

    int _secret = 0;
    int _storedHalf = 0;
    int _wakings = 0;
    Ref<SampleTrigger> _closeTrigger;
};

class SampleRecycleHook : public Component, public App::Pool::IBeforeRecycle {
public:
    // Adds 1 only if the object's own switch is still on, whatever its parents' state; a call
    // after it was turned off adds 0.
    void OnBeforeRecycle() override { CallsWhileActive += GetGameObject()->ActiveSelf(); }

    int CallsWhileActive = 0;
};

class SampleReusable : public Object, public App::Pool::IReusable {
public:
    // One letter for each call, in order: a take, a return, another take and a destruction read
    // "arad".
    void OnActive() override { Calls += "a"; }
    void OnRecycle() override { Calls += "r"; }
    void Destroy() override { Calls += "d"; }

    std::string Calls;
};

// Behaves like its base and differs only in type, which shows whether something goes by the exact
// class.
class DerivedReusable : public SampleReusable {};

}  // namespace TemplateSamples
