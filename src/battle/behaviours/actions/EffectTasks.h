// The tasks that show pooled effects. A hero's skin may replace any of their templates.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace App::GamePlay::Behaviors {

/// Shows nothing when it has no template, but takes its time all the same.
class EffectTask : public ElementAction {
public:
    /// Goes before `Prefab` unless it is blank.
    SharedString AssetRefPath;
    SharedGameObject Prefab;
    SharedFloat Duration = 0.0f;

protected:
    /// An inactive copy from the pool; empty without a template.
    Ref<GameObject> TakeEffect();

private:
    std::string _loadedPath;
    Ref<GameObject> _loaded;
};

/// Keeps one effect from its start to its end, and runs for `Duration`.
class HeldEffectTask : public EffectTask {
public:
    SharedFloat ScaleX = 1.0f;
    SharedFloat ScaleY = 1.0f;
    SharedBool Infinite = false;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnEnd() override;

protected:
    /// Before the effect is activated.
    virtual void Place() = 0;
    virtual void Track() = 0;
    void Turn(Vector2 direction) const;

    /// Empty while there is no effect.
    Ref<Transform> _vfxTransform;

private:
    float _timer = 0;
};

/// An effect at a fixed point, or on an object that it follows.
class PointEffectTask : public HeldEffectTask {
public:
    SharedVector3 FixedPosition;
    /// What `SyncRotation` turns an effect at a fixed point to.
    SharedVector2 Direction = Vector2::Left;
    SharedFloat Rotation = 0.0f;
    /// Succeeds at once, and leaves the effect to the pool's timer.
    SharedBool ReturnInstantly = false;
    SharedBool SyncPosition;
    SharedBool SyncRotation;
    SharedVector2 OffsetPosition;

    TreeStatus OnUpdate() override;

protected:
    /// Empty for the fixed point.
    virtual Ref<Transform> Anchor() const = 0;
    virtual Vector3 FixedPoint() const { return FixedPosition; }
    void Place() override;
    void Track() override;

private:
    void MoveToAnchor() const;
    void TurnWithAnchor() const;
};

/// The effect ends with the fight at the latest.
class PlayVFX : public PointEffectTask {
public:
    SharedFloat ScaleZ = 1.0f;
    SharedBool FollowSelf;
    SharedGameObject Output;

protected:
    Ref<Transform> Anchor() const override { return FollowSelf ? GetTransform() : nullptr; }
    Vector3 FixedPoint() const override { return FixedPosition.Value() + Vector3(OffsetPosition.Value()); }
    void Place() override;
};

class PlayVFXToEnemy : public PointEffectTask {
public:
    SharedEnemy Target;
    /// Without it, or without a target, the effect stands at `FixedPosition` with no offset.
    SharedBool Follow;

protected:
    Ref<Transform> Anchor() const override;
    void Place() override;
};

/// A beam, drawn one unit long along its x axis, stretched from `Start` to `End`.
class PlayLineSegmentVFX : public HeldEffectTask {
public:
    SharedGameObject Start;
    SharedGameObject End;

protected:
    /// At `Start`, turned and stretched to `End`.
    void Place() override;
    void Track() override;
};

/// Without a `Duration`, the effects must recycle themselves.
class PlayVFXOnPoints : public EffectTask {
public:
    SharedVector2List FixedPositions;

    TreeStatus OnUpdate() override;
};

/// Two sparks cross between two heroes, and then both heroes glow.
class SapphireLinkBlessingEffectAction : public ElementAction {
public:
    SharedGameObject LinkEffect;
    SharedGameObject HeroEffect;
    SharedHero StartHero;
    SharedHero EndHero;
    SharedFloat FlyTime;
    /// How long the glow lasts.
    SharedFloat RecycleTime;

    TreeStatus OnUpdate() override;

private:
    void SendSpark(Vector3 from, Vector3 to, const List<Ref<GameObject>>& glows) const;
    Ref<GameObject> TakeAt(const Ref<GameObject>& original, Vector3 position) const;
};

/// Makes an object outside the pool, under the name of the template that the tree gave.
class SkinInstantiate : public ElementAction {
public:
    SharedGameObject targetGameObject;
    SharedVector3 position;
    SharedQuaternion rotation = Quaternion::Identity;
    SharedGameObject storeResult;
    /// As a child of the tree's object.
    SharedBool SelfRoot;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

}  // namespace App::GamePlay::Behaviors
