/*
 * Runs two curses that an attacker leaves on an enemy. The first counts stacks, adds bonuses to
 * the enemy's `DamageModify` sum and answers hits by heroes with further debuffs. The second waits
 * for its host's death, then strikes the heroes on the rival board and hands itself to another
 * enemy. Both do their closing work in `OnRemoved`, while owner and attacker are still set, and
 * both reach other buffs through the enemy's set, so its merge and cooldown rules apply.
 */
#include "battle/buffs/enemy/EnemyCurseBuffs.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Buff {

void MadnessMarkBuff::OnEnable() {
    // The flags say what this buff has added to the enemy's sums. Clearing them without
    // subtracting is right only here, since the last use took its bonuses off in `OnRemoved`.
    _mentalBreakdownTriggered = false;
    _skill4VulnerableApplied = false;
}

void MadnessMarkBuff::OnAdded() {
    _superpositionCount = 1;
    ApplySkill4Vulnerable();
    _eventSubscriber.Subscribe<EnemyDamageEvent>(BindWeak(this, &MadnessMarkBuff::OnEnemyDamage), Owner()->Game());
}

void MadnessMarkBuff::MergeData(const Data& otherData) {
    // The newest duration replaces the old one, even a shorter one, and does so at full stacks
    // too.
    _buffData.Duration = otherData.Duration;
    if (_superpositionCount >= _buffData.MaxSuperpositionCount) return;
    // Equality makes this fire on the step that reaches the limit. With a limit of 3, the add
    // gives 1 and two merges give 2 and 3, where the breakdown starts; a fourth application
    // changes only the duration.
    if (++_superpositionCount == _buffData.MaxSuperpositionCount) ApplyMentalBreakdown();
}

void MadnessMarkBuff::OnRemoved() {
    // The set's attribute sums outlive its buffs, so whatever this one added has to be taken off
    // here.
    RemoveSkill4Vulnerable();
    RemoveMentalBreakdown();
    _eventSubscriber.Dispose();
    const Ref<Enemy> host = Owner();
    if (host->Dead() && host->Game()) {
        host->Game()->DispatchEvent<MadnessMarkEnemyDiedEvent>(Attacker(), host, _superpositionCount);
    }
}

void MadnessMarkBuff::ApplySkill4Vulnerable() {
    // The flag is set only when the bonus is positive, so without a bonus the removal finds it
    // false and subtracts nothing.
    if (_buffData.Skill4VulnerableBonus <= 0 || std::exchange(_skill4VulnerableApplied, true)) return;
    ChangeAttribute(EnemyAttributeField::DamageModify, _buffData.Skill4VulnerableBonus);
}

void MadnessMarkBuff::RemoveSkill4Vulnerable() {
    if (!std::exchange(_skill4VulnerableApplied, false)) return;
    // Cancels the earlier addition because `MergeData` copies only the duration: the bonus is
    // still the one that was added.
    ChangeAttribute(EnemyAttributeField::DamageModify, -_buffData.Skill4VulnerableBonus);
}

void MadnessMarkBuff::ApplyMentalBreakdown() {
    if (std::exchange(_mentalBreakdownTriggered, true)) return;
    ChangeAttribute(EnemyAttributeField::DamageModify, _buffData.MentalBreakdownBonus);
}

void MadnessMarkBuff::RemoveMentalBreakdown() {
    if (!std::exchange(_mentalBreakdownTriggered, false)) return;
    ChangeAttribute(EnemyAttributeField::DamageModify, -_buffData.MentalBreakdownBonus);
}

void MadnessMarkBuff::OnEnemyDamage(const EnemyDamageEvent& event) {
    const auto hero = As<GamePlay::Hero>(event.Attacker());
    // The subscription is to the whole game, so hits on other enemies arrive here and are passed
    // over, as are those whose attacker is not a hero.
    if (event.Enemy() != Owner() || !hero) return;
    // A chance of 0 is turned away before the roll, because a roll of exactly 0 would pass `<=`.
    if (hero->AttackAttributeType() == AttackAttributeType::Dark && _buffData.DarkStunBuffId > 0 &&
        _buffData.DarkStunChance > 0 && Random::Value() <= _buffData.DarkStunChance) {
        ApplyStun(_buffData.DarkStunDuration);
    }
    // Independent of the stun: one hit by a Dark hero with the blessing can bring both.
    if (_buffData.Skill6SlowDownBuffId > 0 && HasEvilGodBlessing(*hero)) {
        ApplySlowDown(_buffData.Skill6SlowDownRatio, _buffData.Skill6SlowDownDuration);
    }
}

bool MadnessMarkBuff::HasEvilGodBlessing(const GamePlay::Hero& hero) const {
    return _buffData.EvilGodBlessingBuffId >= 1 &&
           hero.BuffSet()->HasBuffType(HeroBuffType::Attribute, CasterID(), _buffData.EvilGodBlessingBuffId);
}

void MadnessMarkBuff::AddDebuff(int buffId, float value, float duration) {
    const auto row = ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(buffId);
    const auto caster = As<IEnemyBuffProvider>(Attacker());
    // A row missing from the table would make the add throw inside a hit.
    if (!row) return;
    // The debuff is cast in the name of the mark's attacker, so repeated hits merge into one entry
    // per row, or are refused while that key cools down.
    Owner()->BuffSet()->AddBuff<EnemyAttributeBuff>(
        {.Duration = duration, .Field = static_cast<EnemyAttributeField>(row->AttributeField), .Value = value}, caster,
        row, static_cast<EnemyBuffType>(row->Type));
}

void DiffusibleExplosiveCurseBuff::MergeData(const Data& otherData) {
    // Unlike the mark above, a merge cannot shorten this curse: 5 merged with 3 stays 5. The other
    // fields keep their first values.
    _buffData.Duration = Math::Max(_buffData.Duration, otherData.Duration);
}

void DiffusibleExplosiveCurseBuff::OnRemoved() {
    // Running out on a living host ends the curse without a strike, a spread or an effect.
    if (!Owner()->Dead()) return;
    Attack();
    Diffusion();
    PlayEffect();
}

void DiffusibleExplosiveCurseBuff::Attack() {
    const Ref<Game> rival = GameManager::Instance()->GetRivalGame(Owner()->Game());
    // Ends only the strike; the curse still spreads when there is no rival game.
    if (!rival) return;
    AttackContext hit{.Damage = Math::ToInt(_buffData.BaseDamage), .Coefficient = _buffData.HeroDamageCoefficient};
    hit.Attacker = Attacker();
    hit.AttributeType = Attacker()->AttackAttributeType();

    const Board& board = *rival->Board();
    for (int column = 0; column < board.ColumnCount(); ++column) {
        for (int row = 0; row < board.RowCount(); ++row) {
            const auto tile = board.Item(column, row)->GetComponent<Tiles::Module::TileItemHero>();
            const Ref<GamePlay::Hero> hero = tile ? tile->Hero() : nullptr;
            if (hero && !hero->Dead()) hero->Damage(hit);
        }
    }
}

void DiffusibleExplosiveCurseBuff::Diffusion() {
    const auto caster = As<IEnemyBuffProvider>(Attacker());
    // Counted down before the test, so a count of 3 gives two spreads: the first host passes on 2,
    // the second passes on 1, and the third reaches 0 and stops.
    if (--_buffData.DiffusibleCount < 1) return;
    const Ref<Enemy> next = RandomEnemy();
    if (!next) return;
    Data passed = _buffData;
    passed.CurrentCoefficient += passed.CoefficientIncrease;
    // If the chosen enemy already has this curse from the same caster, the add merges and only the
    // duration can change; the count and coefficient passed here are dropped.
    next->BuffSet()->AddBuff<DiffusibleExplosiveCurseBuff>(passed, caster, Config(), BuffType());
}

Ref<Enemy> DiffusibleExplosiveCurseBuff::RandomEnemy() const {
    const List<Ref<Enemy>> enemies = Owner()->Game()->EnemyRefresher()->AliveEnemyList();
    // With no enemy left alive there is nothing to pick from, and the empty result ends the
    // spread.
    return enemies.IsEmpty() ? nullptr : Random::Pick(enemies);
}

void DiffusibleExplosiveCurseBuff::PlayEffect() {
    const Ref<AssetRef> path = AssetRef::Parse(_buffData.ExploreEffectPath);
    const Ref<GameObject> original = path ? path->Load<GameObject>() : nullptr;
    // A missing template would be handed to the pool and throw in the middle of the host's death.
    if (!original) return;

    const Ref<GameObject> effect = UnitEffects::Take(UnitEffects::ForSkinOf(Attacker().Root(), original));
    Transform& placement = *effect->GetTransform();
    // Detached from any parent, so the effect does not hang on the host that has just died.
    placement.SetParent(nullptr, false);
    placement.SetLocalPosition(Vector3::Zero);
    placement.SetLocalRotation(Quaternion::Identity);
    placement.SetLocalScale(Vector3::One);
    effect->SetActive(true);
    UnitEffects::RecycleWithFight(effect, Owner()->Game());
    UnitEffects::RecycleAfter(effect, _buffData.ExploreEffectDuration);
}

}  // namespace App::GamePlay::Buff
