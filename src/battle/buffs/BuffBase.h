// What buffs on heroes and buffs on a whole battle have in common.
#pragma once

#include "startup/pools/ObjectPool.h"

class AssetRef;

namespace App::GamePlay {

class FightElement;
class Game;

/// The casters that a purification selects. The rival kinds are those of another battle than the buff's owner.
enum class BuffProviderType {
    Enemy = 0,
    Hero = 1,
    HeroGlobal = 2,
    Lord = 3,
    /// Selects every caster but the terrain itself.
    TerrainWithHeroStunBuff = 4,
    RivalHero = 5,
    RivalGlobal = 6,
    RivalLord = 7,
};

}  // namespace App::GamePlay

namespace App::GamePlay::Buff {

/// Pooled: once its set has removed it, the same object comes back as another buff.
class BuffBase : public Object, public Pool::IReusable {
public:
    int CasterID() const { return _casterID; }
    int DistinctID() const { return _distinctID; }
    int SuperPositionCount() const { return _superpositionCount; }

    /// Negative for an endless buff.
    virtual float Duration() const = 0;
    virtual void SetDuration(float duration) = 0;
    bool Ended() const { return Duration() >= 0 && _timer >= Duration(); }
    /// The set removes the buff at the end of its next tick.
    void SetEnded();
    void RefreshTimer() { _timer = 0; }
    void Update(float deltaTime);

    /// Whether the caster is a unit of that kind, as seen from `ownGame`.
    bool IsCastBy(BuffProviderType type, const Ref<Game>& ownGame) const;
    /// Likewise, but a type that names no unit takes any caster, and none takes the caster id 0.
    bool IsPurifiedBy(BuffProviderType type, const Ref<Game>& ownGame) const;

    void OnActive() override;
    void OnRecycle() override;
    void Destroy() override { Clear(); }

protected:
    virtual void Clear() { RemoveEffect(); }
    virtual void ApplyDisplay() = 0;
    /// Before the data is known. A buff that keeps a count or a timer of its own starts it afresh here.
    virtual void OnEnable() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    /// Work that may kill the owner comes last: the death recycles this buff.
    virtual void OnUpdate(float deltaTime) {}

    /// `castingUnit` is empty for a caster that is no unit.
    void SetOrigin(const Ref<FightElement>& castingUnit, int casterID, int distinctID);
    /// Replaces the effect by one of `asset`, in the caster's skin. Does nothing for an empty asset.
    void ShowEffect(const Ref<AssetRef>& asset, const Ref<Transform>& parent, Vector3 localPosition);
    void RemoveEffect();

    float _timer = 0;
    int _superpositionCount = 0;

private:
    int _casterID = 0;
    int _distinctID = 0;
    Weak<FightElement> _castingUnit;
    Ref<GameObject> _effect;
};

}  // namespace App::GamePlay::Buff
