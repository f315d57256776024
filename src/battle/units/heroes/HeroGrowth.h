// The two ways in which a hero grows without changing its grade.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay {

class Enemy;
class Game;
class Hero;
class IAttacker;

/// Speeds its hero up by the madness marks on the field, and strengthens it when a hero of its id kills a heavily
/// marked enemy. The bonus it counts never resets; the attribute it adds lives in the hero's buff set of that fight.
class HeroPermaGrow : public Engine::Component {
public:
    float PermanentAttackBonus() const { return _permanentAttackBonus; }
    bool IsPermanentMaxed() const { return _permanentAttackBonus >= _maxPermanentBonus; }
    /// For the hero's tree to apply.
    float CurrentSpeedBonus() const { return _currentSpeedBonus; }
    int TotalMadnessMarkCount() const { return Math::ToInt(_lastStackCount); }

protected:
    /// Once per object: the bonus and the subscription to the battle of its first life last the object's life,
    /// also while it waits in the pool and in later fights.
    void Start() override;
    void Update() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    int CountMarks() const;
    void OnMarkedEnemyDied(const Ref<IAttacker>& attacker, const Ref<Enemy>& enemy, int stackCount);

    int _heroId = 0;
    Weak<Hero> _hero;
    EventSubscriber _eventSubscriber;
    float _maxPermanentBonus = 0.3f;
    float _bonusPerKill = 0.01f;
    float _permanentAttackBonus = 0;
    float _speedBonusPerStack = 0.01f;
    float _maxSpeedBonus = 0.5f;
    float _currentSpeedBonus = 0;
    float _lastStackCount = 0;
};

/// Brings a newly learnt hit-point skill to the heroes that are fighting already.
class AddHeroMaxHp : public Object {
public:
    explicit AddHeroMaxHp(const Ref<Game>& game) : _game(game) {}

    /// `value` is a share of the hit points of the hero's level row.
    void AddMaxHp(int heroID, float value);

private:
    Ref<Game> _game;
};

}  // namespace App::GamePlay
