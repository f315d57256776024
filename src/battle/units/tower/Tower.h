// The life of a battle: what enemies take away when they reach the line.
#pragma once

#include "base/Marks.h"
#include "battle/units/AttackContext.h"

namespace App::GamePlay {

enum class LordAttributeField;

/// Stands in front of the tower's plain shield until it breaks or the fight ends.
class ITowerExtraShield {
public:
    virtual ~ITowerExtraShield() = default;

    /// Points, or a count of hits.
    virtual int Shield() const = 0;
    /// Gives the part of `value` that passes.
    virtual int Damage(const Ref<IAttacker>& attacker, int value) = 0;
    /// Gives the new total.
    virtual int AddShield(int value) = 0;
    virtual void Clear() = 0;
};

class ITowerUpdater {
public:
    virtual ~ITowerUpdater() = default;

    virtual void Update(float deltaTime) = 0;
};

class Tower : public Object, public IDamageable {
public:
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }

    /// For a new battle, after the lord item is set up. A restored tower needs none.
    void Init();
    void Update(float deltaTime);

    int Hp() const { return _hp; }
    /// Does not clamp, and announces also a change of 0.
    void SetHp(int hp);
    int MaxHp() const;
    int InitialHp() const { return _initialHp; }
    /// Keeps the hit points that are missing.
    void SetInitialHp(int value);
    /// Scaled by the recovery attributes and capped at `MaxHp` only, so a reduction above the additions by
    /// more than 1 takes hit points.
    void Heal(int healValue);
    /// The world y of the line where enemies arrive.
    float Y() const;

    /// The plain shield.
    int Shield() const { return _shield; }
    void SetShield(int shield);
    void AddExtraShield(const Ref<ITowerExtraShield>& shield);
    /// May be called during a hit; the shield is never asked again.
    void RemoveExtraShield(const Ref<ITowerExtraShield>& shield);
    void ClearShield();

    void RegisterUpdate(const Ref<ITowerUpdater>& updater);
    /// May be called during an update; the updater is never called again.
    void UnregisterUpdate(const Ref<ITowerUpdater>& updater);

    DamageShowType Damage(AttackContext context) override;
    /// Loses the battle, or opens the offer to revive.
    void CheckRevive();
    /// Kills all enemies.
    void Revive(float hpHealRatio);
    int ResurrectionCount() const { return _resurrectionCount; }
    bool ResurrectionInProgress() const { return _resurrectionInProgress; }
    void SetResurrectionInProgress(bool inProgress) { _resurrectionInProgress = inProgress; }
    bool Resurrected() const { return _resurrected; }
    void SetResurrected(bool resurrected) { _resurrected = resurrected; }
    bool TodayDamaged() const { return _todayDamaged; }
    void SetTodayDamaged(bool damaged) { _todayDamaged = damaged; }

private:
    float LordAttribute(LordAttributeField field) const;
    int PassExtraShields(const Ref<IAttacker>& attacker, int damage);
    void ExecuteRemoveExtraShield();
    bool RollMiss(const Ref<IAttacker>& attacker) const;
    bool TryIgnoreFatalHit(const Ref<IAttacker>& attacker);
    int CountCrossedThresholds();
    void UpgradeRandomHeroes(int count);

    Weak<GamePlay::Game> _game;
    SAVED int _resurrectionCount = 0;
    bool _resurrectionInProgress = false;
    bool _resurrected = false;
    SAVED int _fatalDamageImmuneCount = 0;
    SAVED int _hp = 0;
    /// The hit points at which heroes were last upgraded; 0 before the first hit.
    SAVED int _lastTriggerThreshold = 0;
    SAVED_AS("TodayDamaged") bool _todayDamaged = false;
    SAVED_AS("InitialHp") int _initialHp = 0;
    int _shield = 0;
    List<Ref<ITowerExtraShield>> _extraShieldList;
    List<Ref<ITowerExtraShield>> _needRemoveExtraShieldList;
    List<Ref<ITowerUpdater>> _updaters;
    List<Ref<ITowerUpdater>> _toRemoveUpdaters;
};

}  // namespace App::GamePlay
