// Small components of effect and unit templates, which behaviour trees drive.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace App::GamePlay {

/// A bar of sprites that shows only while it is neither empty nor full.
class ProgressBar : public Component {
public:
    /// `value` counts from 0, not from `MinValue`.
    void SetValue(float value);
    float GetPercent() const;

    float MaxScale = 1.5f;
    Ref<Transform> ProgressExcutator;
    Ref<SpriteRenderer> SrBackGround;
    Ref<SpriteRenderer> SrProgress;
    float MinValue = 0;
    float MaxValue = 1;
    bool StartVisibleFalse = true;

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(bool shown);
};

/// Shows a group of effects for a while, after a delay.
class BoomVFXController : public Component {
public:
    void Play();

protected:
    void Awake() override { Show(false); }
    void OnDisable() override { Show(false); }
    void Update() override;

private:
    void Show(bool shown);

    float _delayTime = 0;
    float _duration = 1;
    List<Ref<GameObject>> _vfxList;
    bool _startTimer = false;
    float _timer = 0;
    bool _hasShow = false;
};

struct VFXData {
    int Level = 0;
    Ref<GameObject> ShowObject;
};

class VFXController : public Component {
public:
    /// Shows only the last entry that `level` reaches.
    void SetValue(int level);
    /// Shows every entry that `level` reaches.
    void SetProgress(int level);

protected:
    void Awake() override;

private:
    List<VFXData> _vfxList;
};

class PlaySkeletonAnimOnEnabled : public Component {
public:
    /// Without one, that of the same object is used. Read until a component has been found; that one is kept,
    /// also when this field is assigned later.
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string animationName;
    bool loop = false;

protected:
    void OnEnable() override;

private:
    Ref<SkeletonAnimation> _skeletonAnimation;
};

/// A label on a template, for behaviour trees to test.
class GameObjectTag : public Component {
public:
    const std::string& Tag() const { return _tag; }

private:
    std::string _tag;
};

}  // namespace App::GamePlay
