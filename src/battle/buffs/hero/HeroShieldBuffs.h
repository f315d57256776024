// Hero buffs that absorb hit points, whole hits or control effects.
#pragma once

#include "battle/buffs/hero/HeroBuffBase.h"

namespace App::GamePlay::Buff {

/// A shield with an amount, which starts at the `Value` of its record. Only a longer add refills it.
template <class T>
class HeroHpShieldOf : public HeroBuffBaseOf<T>, public IHpShieldBuff {
public:
    int Value() const override { return _value; }

    int Damage(int value) override {
        const int absorbed = Math::Min(value, _value);
        _value -= absorbed;
        if (_value <= 0) this->SetEnded();
        return value - absorbed;
    }

    void MergeData(const T& otherData) override {
        if (otherData.Duration <= this->Duration()) return;
        this->SetDuration(otherData.Duration);
        _value = otherData.Value;
    }

protected:
    void OnAdded() override { _value = this->_buffData.Value; }

    int _value = 0;
};

struct HeroShieldHpBuffData {
    float Duration = 0;
    int Value = 0;
};

class HeroShieldHpBuff : public HeroHpShieldOf<HeroShieldHpBuffData> {};

struct HeroShieldHpDecayBuffData {
    float Duration = 0;
    int Value = 0;
    int MaxValue = 0;
};

/// Melts away over its duration. A longer add tops it up.
class HeroShieldHpDecayBuff : public HeroHpShieldOf<HeroShieldHpDecayBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;

private:
    /// Points a second.
    int _decaySpeed = 0;
};

struct HeroAttributeShieldHpBuffData {
    float Duration = 0;
    int Value = 0;
    HeroAttributeField Field{};
    float AttributeValue = 0;
};

/// Also changes an attribute while it holds.
class HeroAttributeShieldHpBuff : public HeroHpShieldOf<HeroAttributeShieldHpBuffData> {
protected:
    void OnAdded() override;
    void OnRemoved() override { ChangeAttribute(_buffData.Field, -_buffData.AttributeValue); }
};

/// Absorbs a number of control effects, and changes an attribute while it holds. `T` has a `Count`, `Field` and
/// `Value`.
template <class T>
class HeroCountShieldOf : public HeroBuffBaseOf<T>, public IControlShieldBuff {
public:
    bool Action() override {
        if (this->_buffData.Count < 1) return false;
        if (--this->_buffData.Count < 1) this->SetEnded();
        return true;
    }
    void MergeData(const T& otherData) override { this->KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override { this->ChangeAttribute(this->_buffData.Field, this->_buffData.Value); }
    void OnRemoved() override { this->ChangeAttribute(this->_buffData.Field, -this->_buffData.Value); }
};

struct HeroShieldControlBuffData {
    float Duration = 0;
    /// The control effects that are left.
    int Count = 0;
    HeroAttributeField Field{};
    float Value = 0;
};

class HeroShieldControlBuff : public HeroCountShieldOf<HeroShieldControlBuffData> {};

struct HeroShieldBuffData {
    float Duration = 0;
    /// The hits or control effects that are left.
    int Count = 0;
    HeroAttributeField Field{};
    float Value = 0;
};

/// Also takes hits whole. When hits have spent it, it stays for its duration.
class HeroShieldBuff : public HeroCountShieldOf<HeroShieldBuffData>, public IHpShieldBuff {
public:
    int Value() const override { return _buffData.Count; }
    int Damage(int value) override;
};

struct HeroShieldStunBuffData {
    float Duration = 0;
    int Count = 0;
};

/// No control shield: the set offers it stuns only.
class HeroShieldStunBuff : public HeroBuffBaseOf<HeroShieldStunBuffData> {
public:
    /// Always true, for as long as it is in the set.
    bool Action();
    void MergeData(const Data& otherData) override;
};

struct HeroProbabilityShieldBuffData {
    float Duration = 0;
    float Probability = 0;
    int Count = 0;
};

class HeroProbabilityShieldBuff : public HeroBuffBaseOf<HeroProbabilityShieldBuffData>, public IControlShieldBuff {
public:
    bool Action() override;
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }
};

struct DiffusibleHeroShieldBuffData {
    float Duration = 0;
    int Count = 0;
    /// The passes that are left.
    int DiffusibleCount = 0;
    /// Shared by every copy that is passed on.
    MapRef<HeroAttributeField, float> AttributeValue = NewMap<HeroAttributeField, float>();
};

/// A control shield that passes a copy of itself to another hero at each use.
class DiffusibleHeroShieldBuff : public HeroBuffBaseOf<DiffusibleHeroShieldBuffData>, public IControlShieldBuff {
public:
    bool Action() override;
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override;
    void OnRemoved() override;
};

struct NephthysShieldBuffData {
    float Duration = 0;
    float MissRatio = 0;
    float MinMissRatio = 0;
    /// Taken from the chance at each miss.
    float AttenuationMissRatio = 0;
    float InvincibleDuration = 0;
    float CD = 0;
};

/// A hit may miss; the miss makes the hero untouchable for a while, and a cooldown follows.
class NephthysShieldBuff : public HeroBuffBaseOf<NephthysShieldBuffData>, public IHeroBeforeDamageBuff {
public:
    enum class State { None, Invincible, CD };

    void DoAction(AttackContext& attackContext) override;
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;

private:
    void DoMiss(AttackContext& context);

    State _state = State::None;
    float _missRatio = 0;
    float _invTimer = 0;
    float _cdTimer = 0;
};

struct HeroInvincibleBuffData {
    float Duration = 0;
};

/// Only a lifetime: what protects the hero is any buff of the type `Invincible`.
class HeroInvincibleBuff : public HeroBuffBaseOf<HeroInvincibleBuffData> {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }
};

}  // namespace App::GamePlay::Buff
