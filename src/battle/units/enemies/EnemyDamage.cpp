// How a hit on an enemy becomes lost hit points.
#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/PropertyCollectionCenter.h"
#include "battle/buffs/IHpShieldBuff.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/buffs/hero/HeroControlBuffs.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/DamageShowSystem.h"
#include "battle/units/EnemyResistanceSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "meta/progression/BattleInputs.h"

namespace App::GamePlay {

using Buff::EnemyAttributeField;
using Buff::EnemyBuffType;
using Buff::HeroBuffType;

namespace {

constexpr int GradesPerBonus = 50;
constexpr int StepsWithoutBonus = 10;
constexpr int MergesWithoutBonus = 5;
constexpr float MaxCountBonus = 0.5f;
constexpr float LowTowerRatio = 0.5f;

// Mends a hit past the range of an integer turning into the lowest integer, which would heal the enemy.
int ToDamage(float damage) {
    // The comparison is made in double because a float can't hold the highest integer: it would
    // round 2147483647 up to 2147483648, which is already out of range.
    return Math::ToInt(Math::Min<double, double>(Math::IntMax, damage));
}

// The first `withoutBonus` counts earn nothing, and the bonus then grows evenly up to the cap.
// With 0.02 per count and 10 free counts, 14 counts give 0.08, and 35 or more give 0.5. A negative
// `perCount` gives 0.
float CountBonus(float perCount, int count, int withoutBonus) {
    return Math::Clamp(perCount * Math::Max(count - withoutBonus, 0), 0.0f, MaxCountBonus);
}

}  // namespace

// The critical hit multiplies first, then the coefficient, then the enemy's own defences reduce
// the result. The returned flags tell the caller what became of the hit.
DamageShowType Enemy::Damage(AttackContext context) {
    DamageShowType flags = context.DamageType;
    // An enemy still behind its portal is inactive, so it can't be hit before it enters the field.
    if (Dead() || !GetGameObject()->ActiveInHierarchy()) return flags;
    if (Evades(context)) {
        // A miss leaves before the event and `OnCausedDamage`, so neither listeners nor the
        // attacker hear of it; only a 0 is shown.
        flags |= DamageShowType::Miss;
        ShowNumber(0, context.DamageColor, flags);
        return flags;
    }

    const Ref<IAttacker> attacker = context.Attacker;
    int damage = context.Damage;
    if (context.CriticalChance > 0 && Random::Value() < context.CriticalChance) {
        // The two rates are added before they multiply: 100 damage with a default rate of 1.5 and
        // an extra rate of 0.5 becomes 200.
        damage = ToDamage(Math::Ceil((_criticalDefaultDamageRate + context.CriticalExtraRate) * damage));
        flags |= DamageShowType::Critic;
        // This comes before the shields are asked, so a critical hit that they absorb entirely
        // still heals the hero.
        RestoreOnCritical(attacker);
    }
    damage = ToDamage(Math::Ceil(GetDamageCoefficient(context.Coefficient, attacker) * damage));
    // The kill branch takes exactly the hit points of the current stage and passes by damage
    // modifiers, resistance and shields. An enemy with stages left therefore moves on to the next
    // one instead of dying.
    damage = HasFlag(flags, DamageShowType::Kill | DamageShowType::Swallow) ? _hp : Mitigate(damage, context, flags);

    const Ref<GamePlay::Game> game = Game();
    if (IsBoss()) game->LogBossDamageValue(damage);
    // Hit points may fall below zero. With 30 left, a hit of 100 leaves -70, and the event, the
    // attacker and the shown number all get the full 100.
    _hp -= damage;
    game->DispatchEvent<EnemyDamageEvent>(this, attacker, damage);
    RefreshHpProgress();
    // Mends a hit without an attacker throwing after the damage was taken.
    if (attacker) attacker->OnCausedDamage(damage);
    ShowNumber(damage, context.DamageColor, flags);

    // The state is read only now, after the listeners and the attacker have reacted. `Dead` needs
    // the final stage, so the second branch serves enemies with a stage left or with endless
    // stages.
    if (Dead()) {
        Die(false, attacker, true);
    } else if (_hp < 1) {
        ChangeStage();
    }
    return flags;
}

bool Enemy::Evades(const AttackContext& context) const {
    // Dodge is taken off the hit rate: with a hit rate of 1 and a dodge of 0.25, draws above 0.75
    // miss. A hit rate above 1 makes up for dodge.
    if (Random::Value() > context.HitRate - _buffSet->GetAttribute(EnemyAttributeField::DodgeRatio)) return true;
    const auto hero = As<GamePlay::Hero>(context.Attacker);
    if (!hero) return false;
    // Blindness is rolled only for heroes, after the dodge roll has failed. Each blind buff draws
    // for itself, so two with a ratio of 0.5 make about three hits in four miss.
    for (const auto& [key, buff] : hero->BuffSet()->Buffs()) {
        if (buff->BuffType() != HeroBuffType::Blind) continue;
        const auto blind = As<Buff::HeroBlindBuff>(buff);
        if (blind && Random::Value() <= blind->BuffData().MissRatio) return true;
    }
    return false;
}

void Enemy::RestoreOnCritical(const Ref<IAttacker>& attacker) const {
    const float ratio = Game()->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentsCriticalRestoreHeroHp);
    const auto hero = As<GamePlay::Hero>(attacker);
    // Mends a shot landing after its hero's death giving the dead hero hit points without a revival.
    if (ratio <= 0 || !hero || hero->Dead()) return;
    // The share is rounded down and capped at full health: a ratio of 0.05 on 130 maximum hit
    // points restores 6.
    hero->SetHp(Math::Min(hero->Hp() + Math::FloorToInt(ratio * hero->MaxHp()), hero->MaxHp()));
    hero->RefreshHpProgress();
    hero->PlayHpRecoveryEffect();
}

int Enemy::Mitigate(int damage, const AttackContext& context, DamageShowType& flags) {
    // The floor of 0 keeps reductions that add up to more than 100% from turning the hit into
    // healing.
    damage = ToDamage(Math::Max(1 + _buffSet->GetAttribute(EnemyAttributeField::DamageModify), 0.0f) * damage);

    const int resisted = _resistanceSet->AttackResistant(context.AttributeType, context.Attacker, damage);
    // Only the sign matters here: positive marks the hit as resisted, negative as striking a
    // weakness, and 0 adds no mark.
    if (resisted != 0) flags |= resisted > 0 ? DamageShowType::Resistance : DamageShowType::Vulnerability;

    // The loop below walks a copy, so it stays valid even if a shield changes the buff set while
    // it answers.
    List<Ref<Buff::EnemyBuffBase>> nestedSnapshot;
    List<Ref<Buff::EnemyBuffBase>>& snapshot = _isShieldSnapshotTaken ? nestedSnapshot : _shieldSnapshot;
    // The destructor runs on every way out, including the early return and an exception. It
    // restores the earlier flag instead of clearing it: if a nested hit set it to false, the next
    // nested hit would refill the list that the outer hit is still walking.
    struct Release {
        List<Ref<Buff::EnemyBuffBase>>& Snapshot;
        bool& IsTaken;
        bool WasTaken;
        ~Release() {
            Snapshot.Clear();
            IsTaken = WasTaken;
        }
    } release{snapshot, _isShieldSnapshotTaken, _isShieldSnapshotTaken};
    // This must follow the construction of `release`, which has to store the flag's earlier value.
    _isShieldSnapshotTaken = true;
    for (const auto& [key, buff] : _buffSet->Buffs()) snapshot.Add(buff);

    for (int i = 0; i < snapshot.Count(); ++i) {
        const Ref<Buff::EnemyBuffBase>& buff = snapshot[i];
        const auto shield = As<Buff::IHpShieldBuff>(buff);
        // Whether a buff has finished is asked at its turn, not when the copy is made, since an
        // earlier shield's answer may have ended it.
        if (!shield || buff->BuffFinished()) continue;
        damage = shield->Damage(damage);
        // Once nothing is left of the hit, the remaining shields aren't asked and keep their
        // strength.
        if (damage < 1) return 0;
    }
    return damage;
}

void Enemy::ShowNumber(int value, Color color, DamageShowType flags) const {
    GameManager::Instance()->DamageShowSystem()->AddDamage(value, GetTransform()->Position(), color, flags);
}

float Enemy::GetDamageCoefficient(float coefficient, const Ref<IAttacker>& attacker) {
    AddVulnerabilities(coefficient, attacker);
    AddTalentBonuses(coefficient);
    if (attacker) coefficient += attacker->AttackDamageBoostRate();
    AddBattleBonuses(coefficient);

    if (const auto hero = As<GamePlay::Hero>(attacker)) {
        AddHeroBonuses(coefficient, hero);
    } else if (const auto lord = As<GamePlay::Lord>(attacker)) {
        coefficient += lord->Root()->GetAttribute(IsBoss() ? LordAttributeField::DamageToBossEnemy
                                                           : LordAttributeField::DamageToNormalEnemy);
    }
    return coefficient;
}

void Enemy::AddVulnerabilities(float& coefficient, const Ref<IAttacker>& attacker) const {
    if (const auto buff = As<Buff::AssignHeroAttributeBuff>(_buffSet->GetBuff(EnemyBuffType::AssignHeroVulnerable))) {
        // An empty hero list means that the bonus applies to any hit, even one without an
        // attacker.
        const auto& data = buff->BuffData();
        // Mends a hit without an attacker throwing here; such a hit is in no list of heroes.
        if (data.Heros->IsEmpty() || (attacker && data.Heros->Contains(attacker->AttackerID())))
            coefficient += data.Value;
    }

    // Several buffs of this type may apply to one hit, and their values add up. A hash id of 0
    // matches everyone.
    for (const auto& [key, entry] : _buffSet->Buffs()) {
        if (entry->BuffType() != EnemyBuffType::SingleHeroVulnerable || entry->BuffFinished()) continue;
        const auto buff = As<Buff::SingleHeroAttributeBuff>(entry);
        if (!buff) continue;
        const int hashId = buff->BuffData().HeroHashID;
        // Mends a hit without an attacker throwing here; such a hit matches no hero's hash id.
        if (hashId == 0 || (attacker && hashId == attacker->AttackerHashID())) coefficient += buff->BuffData().Value;
    }

    // This bonus is for attackers other than the one whose hash id the buff holds. The early
    // return ends the whole method, so a further bonus has to go above it.
    const auto buff = As<Buff::CombineHeroAttributeBuff>(_buffSet->GetBuff(EnemyBuffType::CombineHeroVulnerable));
    // Mends a hit without an attacker throwing here; its hash id counts as different.
    if (!buff || (attacker && buff->BuffData().HashID == attacker->AttackerHashID())) return;
    coefficient += buff->BuffData().Value;
    const auto hero = As<GamePlay::Hero>(attacker);
    if (hero && hero->BuffSet()->HasBuffType(buff->BuffData().BuffType)) coefficient += buff->BuffData().ExtraValue;
}

void Enemy::AddTalentBonuses(float& coefficient) const {
    const Ref<GamePlay::Game> game = Game();
    const auto field = [&skills = *game->SkillSet()](SkillField field) { return skills.GetGlobalFieldValue(field); };

    coefficient += field(SkillField::GlobalAttackDamageAddedRatio);
    coefficient += field(SkillField::GlobalTalentDamageAddedByFighterCount) * _fighterCount;
    // Integer division counts whole steps only: a total grade of 149 gives two bonuses, and 49
    // gives none.
    const int gradeBonuses = _totalGrade / GradesPerBonus;
    coefficient += gradeBonuses * field(SkillField::GlobalTalentDamageAddedByTotalGrade);
    // One counted hero outside `_minGradeHeroCount` is enough. Equal counts, such as 0 and 0, add
    // nothing.
    if (_fighterCount > _minGradeHeroCount) {
        coefficient += Math::Max(field(SkillField::GlobalTalentDamageAddedOnFighterMoreThanMinGradeHero), 0.0f);
    }
    coefficient += field(SkillField::GlobalTalentDamageAddedButEverNoCoin);
    // Each of the two count bonuses has its own cap, so together they can add up to 1.
    coefficient +=
        CountBonus(field(SkillField::GlobalTalentDamageAddedByConsumeStep), game->ConsumedStep(), StepsWithoutBonus);
    coefficient +=
        CountBonus(field(SkillField::GlobalTalentDamageAddedByMergeCount), game->TodayMergeCount, MergesWithoutBonus);
}

void Enemy::AddBattleBonuses(float& coefficient) const {
    const Ref<GamePlay::Game> game = Game();
    const Tower& tower = *game->Tower();
    const float whileLow = game->SkillSet()->GetGlobalFieldValue(SkillField::DamageUpHpLoss);
    // Without the cast, integer division would give 0 for any tower below full health and grant
    // the bonus too early. At exactly half health there is no bonus yet.
    if (whileLow > 0 && static_cast<float>(tower.Hp()) / tower.MaxHp() < LowTowerRatio) coefficient += whileLow;
    const float perExtraHp = game->SkillSet()->GetGlobalFieldValue(SkillField::DamageUpHpUpper);
    // The bonus is paid per point gained over the initial maximum: 0.001 per point with 1200
    // instead of 1000 adds 0.2.
    if (perExtraHp > 0) coefficient += perExtraHp * (tower.MaxHp() - tower.InitialHp());
    coefficient += game->Gain().GetOrDefault(static_cast<int>(Gain::GainType::GamePlayDamageIncreaseRatio));
}

void Enemy::AddHeroBonuses(float& coefficient, const Ref<GamePlay::Hero>& hero) const {
    const Ref<GamePlay::Game> game = Game();
    const Buff::HeroBuffSet& heroBuffs = *hero->BuffSet();
    coefficient += game->SkillSet()->GetHeroFieldValue(hero->AttackerID(), SkillField::HeroBondAttackDamageAddedRatio);
    coefficient += heroBuffs.GetAttribute(IsBoss() ? Buff::HeroAttributeField::DamageToBossEnemy
                                                   : Buff::HeroAttributeField::DamageToNormalEnemy);
    coefficient += game->PropertyCollectionCenter()->GetFieldValueForHero(
        PropertyField::AttackDamageAddRatio, hero->AttackerID(), static_cast<int>(hero->AttackAttributeType()));

    for (const auto& [key, entry] : heroBuffs.Buffs()) {
        if (entry->BuffType() != HeroBuffType::DebuffVulnerable) continue;
        const auto buff = As<Buff::HeroDebuffVulnerableBuff>(entry);
        if (!buff || !buff->BuffData().BuffTypes) continue;
        // The buff sits on the hero, but the listed types are looked up on this enemy. Each type
        // found adds the value again: two matches at 0.1 add 0.2.
        for (const int type : *buff->BuffData().BuffTypes) {
            if (_buffSet->HasBuffType(static_cast<EnemyBuffType>(type))) coefficient += buff->BuffData().Value;
        }
    }
}

}  // namespace App::GamePlay
