// The fighting body of a hero tile.
#pragma once

#include "battle/units/BehaviorEvents.h"
#include "battle/units/FightElement.h"
#include "engine/behaviour/TreeValue.h"

class HeroConfig;
class HeroGradeConfig;
class HeroLevelConfig;

namespace Engine {
class SpriteRenderer;
}

namespace App::GamePlay {

namespace AI {
class HeroBehaviorSkill;
}
namespace Buff {
class HeroBuffSet;
enum class HeroAttributeField;
enum class HeroBuffType;
}  // namespace Buff
namespace Tiles {
class TileItem;
}
namespace UI {
class HeroHpProgress;
}

/// Pooled. Its tile takes it out for a fight, calls `Init`, starts its `IHeroAI` components and activates it.
class Hero : public Combatant, public IDamageable {
public:
    /// Of the buffs that a revival grants, in seconds.
    static constexpr float CommonBuffDuration = 5;

    void Init(const Ref<::HeroConfig>& heroConfig, const Ref<HeroGradeConfig>& gradeConfig,
              const Ref<HeroLevelConfig>& levelConfig, const Ref<Tiles::TileItem>& tileItem);
    void ChangeTile(const Ref<Tiles::TileItem>& tileItem);
    /// Drops the buffs and `OnReceivedFatalAttack`.
    void Clear();

    const Ref<::HeroConfig>& HeroConfig() const { return _heroConfig; }
    const Ref<HeroGradeConfig>& GradeConfig() const { return _gradeConfig; }
    const Ref<HeroLevelConfig>& LevelConfig() const { return _levelConfig; }
    /// Empty while the hero is in the pool.
    Ref<Tiles::TileItem> TileItem() const { return _tileItem.Lock(); }
    Ref<SpriteRenderer> TileSprite() const;
    Vector2Int TileIndex() const;
    /// Made anew by each `Init`.
    const Ref<Buff::HeroBuffSet>& BuffSet() const { return _buffSet; }
    const List<Ref<AI::HeroBehaviorSkill>>& BehaviorSkills() const { return _behaviorSkills; }

    int ID() const override;
    /// From the id and the tile; two tiles can give the same value.
    int HashID() const override;
    bool Dead() const override { return _hp < 1; }
    int Grade() const;

    GamePlay::AttackAttributeType AttackAttributeType() const override;
    float AttackDamageBoostRate() const override;
    float AttackPenetrateRatio() const override;
    float HitRate() const override;
    float AttackInterval() const;
    float GetBaseAttackDamage(float coefficient) const;
    /// With the flat changes of the buffs.
    float GetFinalAttackDamage(float coefficient) const;
    void OnCausedDamage(int damage) override;
    void OnCausedDeath(const Ref<FightElement>& target) override;
    int GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const override;

    int Hp() const { return _hp; }
    int MaxHp() const { return _maxHp; }
    /// The two setters neither clamp, kill nor refresh the bar.
    void SetHp(int hp) { _hp = hp; }
    void SetMaxHp(int maxHp) { _maxHp = maxHp; }
    /// The factor that skills and properties put on the hit points of the table rows.
    float GetHpRatio() const;

    /// A heal, scaled by the recovery attributes, capped at `MaxHp` only: a negative amount, or a reduction
    /// above the additions by more than 1, takes hit points instead. Ignored while dead.
    void AddHp(int hp);
    /// Heals by a share of `MaxHp` with the healing effect, dead or not.
    void RecoverHpRatio(float ratio);
    /// Never kills. Ignored while dead.
    void ChangeHp(int hp);
    /// A gain is added to `Hp` too.
    void AddMaxHp(int offsetHp);
    void ChangeMaxHp(int hp);
    void RefreshHpProgress();
    void AddHpProgress(float progress);
    void PlayHpRecoveryEffect();

    DamageShowType Damage(AttackContext context) override;
    /// Adds this hero's vulnerabilities to that attacker.
    float GetDamageCoefficient(float originCoefficient, const Ref<IAttacker>& attacker) const;
    void Die(const Ref<IAttacker>& killer);
    /// With full hit points unless `hp` lies between 0 and `MaxHp`. Does nothing to a living hero.
    void Revive(int hp);
    int ReviveCount() const { return _reviveCount; }
    int AutoReviveCount() const { return _autoReviveCount; }
    void AddAutoReviveCount(int count) { _autoReviveCount += count; }

    /// An upgrade keeps the missing hit points, or with `ignoreUpgradeHp` the present ones.
    void ChangeGradeOnFight(int grade, bool ignoreUpgradeHp);
    void ChangeGrade(int grade);
    /// Also takes over the row of that grade.
    void LoadHeroSprite(int grade);

    void AddAttributeBuff(Buff::HeroAttributeField field, Buff::HeroBuffType buffType, float value, float duration);

    /// Always in the form with three arguments, to each skill tree.
    void SendBehaviorEvent(BehaviorEvents behaviorEvent, const Trees::TreeValue& first = {},
                           const Trees::TreeValue& second = {}, const Trees::TreeValue& third = {});
    void SendBehaviorEvent(const std::string& behaviorEvent, const Trees::TreeValue& first = {},
                           const Trees::TreeValue& second = {}, const Trees::TreeValue& third = {});

    /// Asked with the hit points before a fatal hit; true keeps the hero alive.
    Callback<bool(Ref<Hero>, int)> OnReceivedFatalAttack;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { _tileItem = nullptr; }

private:
    void FindParts();
    void ApplyInitAttributes();
    float Attribute(Buff::HeroAttributeField field) const;
    int MaxHpOf(const HeroGradeConfig& grade) const;
    int ClampGrade(int grade) const;
    int SkinId() const;
    void Heal(float amount);

    bool RunBeforeDamageBuffs(AttackContext& context);
    bool AbsorbWithShields(int& damage);
    int ApplyDefense(int damage) const;
    int DelayDamage(int damage, const Ref<IAttacker>& attacker);
    void LoseHp(int damage, const AttackContext& context);
    void ShowDamage(int damage, Color color, DamageShowType type) const;
    bool SurvivesFatalHit(int previousHp);

    Ref<::HeroConfig> _heroConfig;
    Ref<HeroGradeConfig> _gradeConfig;
    Ref<HeroLevelConfig> _levelConfig;
    Weak<Tiles::TileItem> _tileItem;
    Ref<Buff::HeroBuffSet> _buffSet;
    List<Ref<AI::HeroBehaviorSkill>> _behaviorSkills;
    List<Ref<IDamageListener>> _damageListeners;
    int _hp = 0;
    int _maxHp = 0;
    Ref<UI::HeroHpProgress> _hpProgress;
    int _reviveCount = 0;
    int _autoReviveCount = 0;
    int _deadCount = 0;
};

}  // namespace App::GamePlay
