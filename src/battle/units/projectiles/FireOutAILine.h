// A fixed row of steps that a projectile carries out without a tree.
#pragma once

#include "battle/behaviours/GameFlag.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {
class FightElement;
class FireOut;
class Hero;
namespace Tiles {
class TileSlot;
}
}  // namespace App::GamePlay

namespace App::GamePlay::AI {

class FireOutAILineElement : public Engine::Component {
public:
    /// `param` is the result of the step before. The step may end inside this call.
    virtual void OnStart(const Ref<Object>& param) = 0;
    /// Each unpaused frame until the step has ended.
    virtual void OnUpdate() = 0;

    // The line sets these at each activation.
    Ref<FireOut> Owner;
    Ref<FightElement> Caster;
    /// Takes the outcome, and the result for the next step.
    Action<bool, Ref<Object>> OnEnd;
};

/// Starts with each activation.
class FireOutAILine : public Engine::Component {
public:
    Ref<FireOut> Owner();
    Ref<FightElement> Caster();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartLap(const Ref<Object>& param);
    void StartStep(int index, const Ref<Object>& param);
    void GoNext(bool success, Ref<Object> param);
    void Recycle();

    List<Ref<FireOutAILineElement>> _behaviorOwners;
    /// At most one lap begins in a frame.
    bool _isLoop = false;
    /// Returns the projectile to the pool when the line ends or fails.
    bool _autoRecycle = true;
    Ref<FireOutAILineElement> _currentElement;
    int _currentIndex = 0;
    Ref<FireOut> _owner;
    int _lapFrame = 0;
    bool _lapWaiting = false;
    Ref<Object> _lapParam;
};

/// Gives the slot of a random hero on a board that is fighting.
class FLFindRandomHeroTile : public FireOutAILineElement {
public:
    void OnStart(const Ref<Object>& param) override;
    void OnUpdate() override {}

    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

private:
    int _minGrade = 1;
    bool _includeDead = false;
};

/// Flies to the slot in 1 / `_speed` seconds, however far it is, and hands the slot on.
class FLMoveToTileSlot : public FireOutAILineElement {
public:
    void OnStart(const Ref<Object>& param) override;
    void OnUpdate() override;

private:
    float _speed = 1;
    Ref<Tiles::TileSlot> _tileSlot;
    Vector2 _velocity;
    bool _isMoving = false;
    float _distance = 0;
};

/// Hits the hero in the slot for the enemy that fired the projectile.
class FLDamageTileHero : public FireOutAILineElement {
public:
    void OnStart(const Ref<Object>& param) override;
    void OnUpdate() override {}

private:
    void Attack(Hero& hero) const;
    void PlayEffect(const Hero& hero) const;

    int _coeffcient = 1;
    float _crit = 0;
    float _critDamage = 0;
    Ref<GameObject> _vfxPrefab;
    float _vfxScale = 1;
};

}  // namespace App::GamePlay::AI
