// The unit that the waves bring: its attributes, hit-point stages, damage intake and death.
#pragma once

#include "base/Marks.h"
#include "battle/units/FightElement.h"

class AssetRef;
class EnemyBuffConfig;
class EnemyConfig;

namespace App::GamePlay {

class Board;
class EnemyResistanceSet;
class Hero;

namespace Buff {
class EnemyBuffBase;
class EnemyBuffSet;
}  // namespace Buff
namespace UI {
class EnemyHpProgress;
}

/// Pooled, and made only by `EnemyRefresher::CreateEnemy`. A dead enemy stays in place until the spawner recycles it.
class Enemy : public Combatant, public IDamageable {
public:
    /// Values of `EnemyConfig::Type`.
    static constexpr int BossType = 2;
    static constexpr int FixedHeroAttackType = 3;
    /// In `EnemyConfig::ExtraType`: the last stage refills for ever.
    static constexpr int EndlessStages = 1;

    /// Begins a life. The spawner sets hit points and attack afterwards.
    void Init(const Ref<EnemyConfig>& config, const Ref<GamePlay::Game>& game);
    /// False when the enemy has no mover; the caller then places it.
    bool InitMove(const Ref<Board>& board, float column, float row);
    void Recycle();

    int ID() const override;
    int HashID() const override { return UniqueID(); }
    bool Dead() const override { return _hp < 1 && AtFinalStage(); }
    int UniqueID() const { return GetGameObject()->InstanceId(); }
    bool IsBoss() const;
    const Ref<EnemyConfig>& Config() const { return _config; }
    const Ref<Buff::EnemyBuffSet>& BuffSet() const { return _buffSet; }
    const Ref<EnemyResistanceSet>& ResistanceSet() const { return _resistanceSet; }
    float ArriveYPoint() const { return _arriveYPoint; }
    const Ref<AssetRef>& EnemyDeathEffect() const { return _enemyDeathEffect; }
    void SetEnemyDeathEffect(Ref<AssetRef> effect) { _enemyDeathEffect = std::move(effect); }

    /// Behaviour components hear of a changed rate in the next frame after it was read.
    float SpeedRate();
    float Speed() { return _initialSpeed * SpeedRate(); }
    float InitialSpeed() const { return _initialSpeed; }
    void SetInitialSpeed(float value) { _initialSpeed = value; }
    /// Multiplies the base speed; a negative `scale` is ignored.
    void SetSpeedRate(float scale);

    /// Against the tower.
    int Attack() const;
    int HeroAttack() const;
    int InitialAttack() const { return _initialAttack; }
    int InitialHeroAttack() const { return _initialHeroAttack; }
    void SetAttack(int value) { _initialAttack = value; }
    void SetHeroAttack(int value) { _initialHeroAttack = value; }
    void SetAttackFormula(float ratio);
    void SetHeroAttackFormula();
    void SetAttributeResistanceRatio(const Map<int, float>& resistance, const Map<int, float>& weakness);

    int Hp() const { return _hp; }
    int MaxHp() const { return _maxHp; }
    float GetHpRatio() const;
    int Stage() const { return _stage; }
    bool AtFinalStage() const { return _stage >= _lastStage && !_hasEndlessStages; }
    /// Fills the next stage and shows it on the bar, whose fill stays as it was until the next hit.
    void ChangeStage();
    /// Fills the current stage, as do the two that follow.
    void SetMaxHp();
    void SetMaxHpBaseFormula(float ratio);
    void SetMaxHpAddRatio(float ratio);
    /// A gain also adds hit points.
    void AddMaxHp(int amount);
    void ChangeMaxHp(int amount);
    /// Never kills.
    void ChangeHp(int amount);
    void SetHpRatio(float ratio);
    void SetHpValue(int hp);
    void Heal(int amount, Color color);

    DamageShowType Damage(AttackContext context) override;
    /// `attacker` may be empty.
    float GetDamageCoefficient(float coefficient, const Ref<IAttacker>& attacker);
    /// Runs once in a life, unless the stages are endless. Only a death with a `killer` is rewarded and announced.
    void Die(bool forced, const Ref<IAttacker>& killer, bool playEffect);

    GamePlay::AttackAttributeType AttackAttributeType() const override { return GamePlay::AttackAttributeType::Light; }
    float AttackDamageBoostRate() const override { return 1; }
    void OnCausedDamage(int) override {}
    void OnCausedDeath(const Ref<FightElement>&) override {}
    int GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void CountHeroes();
    void AddHpProgress(float progress);
    void RefreshHpProgress();
    bool CheckArrive();

    bool Evades(const AttackContext& context) const;
    void RestoreOnCritical(const Ref<IAttacker>& attacker) const;
    int Mitigate(int damage, const AttackContext& context, DamageShowType& flags);
    void AddVulnerabilities(float& coefficient, const Ref<IAttacker>& attacker) const;
    void AddTalentBonuses(float& coefficient) const;
    void AddBattleBonuses(float& coefficient) const;
    void AddHeroBonuses(float& coefficient, const Ref<GamePlay::Hero>& hero) const;
    void ShowNumber(int value, Color color, DamageShowType flags) const;

    Ref<EnemyConfig> _config;
    Ref<AssetRef> _enemyDeathEffect;
    Ref<EnemyResistanceSet> _resistanceSet;
    Ref<Buff::EnemyBuffSet> _buffSet;
    Ref<UI::EnemyHpProgress> _enemyHpProgress;
    List<int> _finalHp;
    // The snapshot of the buffs that a hit offers itself to as shields, emptied after each hit and kept, so that a
    // hit asks the heap for nothing. A hit that a shield starts on this enemy meanwhile takes a list of its own.
    NOT_REFLECTED List<Ref<Buff::EnemyBuffBase>> _shieldSnapshot;
    NOT_REFLECTED bool _isShieldSnapshotTaken = false;
    int _hp = 0;
    int _maxHp = 0;
    int _stage = 0;
    int _lastStage = 0;
    int _initialAttack = 0;
    int _initialHeroAttack = 0;
    float _initialSpeed = 0;
    float _speedSlowDownCoefficient = 0;
    float _preSpeedRate = 0;
    float _speedRate = 0;
    float _arriveYPoint = 0;
    float _criticalDefaultDamageRate = 0;
    // The heroes on the board when this life began.
    int _fighterCount = 0;
    int _totalGrade = 0;
    int _minGradeHeroCount = 0;
    bool _hasEndlessStages = false;
};

}  // namespace App::GamePlay
