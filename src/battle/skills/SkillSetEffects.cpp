// What a skill does at the moment it is learned.
#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/TileFactory.h"
#include "battle/board/UpgradeHeroesAsync.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/heroes/HeroGrowth.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay {

namespace {

using Tiles::Module::TileItemHero;
using Today = TodayEffectiveAttributeType;

// Carries out what a skill does when it is learned. LearnSkill records the row, adds its value to
// the field table and passes it to ApplyEffect, which chooses the action by field. Changes to
// steps, tower hit points and the day's attributes happen at once, while board moves and views are
// queued in _asyncJobs and run later in the order they were added. A field without a case has no
// action here and counts through its stored value.
constexpr float MaxTowerHpByFighters = 300;
// Like the cap on hit points, this bounds a single learning, not the day's total, since it is
// applied before the value is added to the day's attributes.
constexpr float MaxDamageForSteps = 0.2f;

List<Ref<TileItemHero>> FightingHeroes(const Game& game) {
    List<Ref<TileItemHero>> heroes;
    for (const auto& slot : *game.Board()) {
        const auto hero = slot->GetComponent<TileItemHero>();
        if (hero && hero->GradeConfig()->Grade > 1) heroes.Add(hero);
    }
    return heroes;
}

/// Empty when no hero is above grade 1.
Ref<TileItemHero> PickFightingHero(const Game& game) {
    auto heroes = FightingHeroes(game);
    // Shuffling the whole list and taking the first gives each hero the same chance.
    Random::Shuffle(heroes);
    return heroes.IsEmpty() ? nullptr : heroes.First();
}

// Mends a copy destroying whatever item now stands at the index of an old chest, or where no chest was at all.
bool IsFreeForCopy(const Tiles::TileSlot& slot) {
    if (slot.Vacant()) return true;
    // A chest that is still closed keeps its cell; an opened one may be replaced.
    const auto box = slot.GetComponent<Tiles::Module::TileItemBox>();
    return box && box->Opened();
}

// The battle owns the queue, so a waiting job must not own the battle.
SkillSet::AsyncAction ViewJob(const Ref<Game>& game) {
    return [battle = Weak<Game>(game)](CancellationToken token) { return battle->DestroyAndCreateViewAsync(token); };
}

SkillSet::AsyncAction RefillJob(const Ref<Game>& game) {
    return [filler = game->Filler()](CancellationToken token) { return filler->RefillAsync(token); };
}

SkillSet::AsyncAction SolveJob(const Ref<Game>& game) {
    return Bind(game->Solver(), &MergeSolver::SolveAsync);
}

}  // namespace

// The row must not be empty. Its value is stored before the effect runs, so the effect, the
// guardian and the event's listeners find the new total if they read the field.
void SkillSet::LearnSkill(const Ref<SkillValueConfig>& config, float value) {
    const auto group = FindValidGroup(config->SkillId);
    if (!group) return;
    const int fieldID = group->SkillConfig()->FieldId;
    const auto field = static_cast<SkillField>(fieldID);
    _learnedSkills.Add(config);
    AddFieldValue(group->HeroID, field, value);

    // The table keeps the fraction while the effect and the event get the whole number.
    // ApplyUpgradeEffect rounds down, so 1.7 upgrades two heroes because of this line; without it
    // only one.
    if (field == SkillField::RandomUpgradeHero) value = Math::Round(value);
    ApplyEffect(group->HeroID, field, value);

    const auto game = Game();
    game->Board()->BoardGuardian()->OnSkillLearned(group->HeroID, fieldID);
    game->DispatchEvent<SkillLearnedEvent>(game, config, value);
}

void SkillSet::ApplyEffect(int heroID, SkillField field, float value) {
    using enum SkillField;
    const auto game = Game();
    const auto tower = game->Tower();
    switch (field) {
        // Fractions of a step are dropped: 2.9 adds 2.
        case AddSteps: return game->SetStep(game->Step() + Math::FloorToInt(value));
        case ExtraRow: return AddBoardRow();
        case ExtraCreateForEveryDayFirstMatch: return game->Solver()->SetCurrentDayMergeRound(0);
        case TowerHPHeal:
        // The value is already in the field table by now; this only heals the tower by the same
        // amount.
        case TowerMaxHPAdded: return tower->Heal(Math::FloorToInt(value));
        // A ratio of 0.25 on a maximum of 500 heals 125.
        case TowerMaxHPAddedRatio: return tower->Heal(Math::FloorToInt(static_cast<float>(tower->MaxHp()) * value));
        case QuadMatches: return _asyncJobs.Add(SolveJob(game));
        case HeroAddMaxHpRatioField: return New<AddHeroMaxHp>(game)->AddMaxHp(heroID, value);
        case RandomUpgradeHero:
        case InSceneHeroUpgrade:
        case AllHeroUpgrade:
        case GlobalTalentRandomUpgradeToOtherHero:
        case GlobalTalentRandomChangeLowestHeroToOtherHero: return ApplyUpgradeEffect(heroID, field, value);
        case GlobalTalentRandomUpgradeHeroTowerHpFixed:
            // The upgrade is settled first, and the tower then drops to 1 hit point as its price.
            ApplyUpgradeEffect(heroID, field, value);
            return tower->SetHp(1);
        case GlobalTalentCriticalRatioAddedOnlyToday: return AddTodayEffectiveAttributes(Today::CriticalRatio, value);
        case GlobalTalentCriticalDamageRatioAddedOnlyToday:
            return AddTodayEffectiveAttributes(Today::CriticalDamage, value);
        case GlobalTalentTowerHpAddedByFighterCountOnlyToday: return AddTowerHpByFighters(value);
        case GlobalTalentExchangeStepForAttackDamageOnlyToday: return TradeStepsForDamage(value);
        case GlobalTalentExchangeRemoveHeroForAttackDamageOnlyToday: return TradeHeroForDamage(value);
        case GlobalTalentDamageAddedButEverNoCoin:
            return _asyncJobs.Add(
                Bind(game->Filler()->TileItemCreator(), &Tiles::TileItemCreator::CancelCreateGoldItem));
        case GlobalTalentRandomCopyHero: return CopyRandomHero(value);
        default: return;
    }
}

// Changes the heroes now and leaves the showing to a queued job. The two fields that upgrade every
// such hero ignore the count.
void SkillSet::ApplyUpgradeEffect(int heroID, SkillField field, float value) {
    const auto upgrade = New<UpgradeHeroesAsync>(Game());
    const int count = Math::FloorToInt(value);
    bool changed = false;
    switch (field) {
        case SkillField::InSceneHeroUpgrade:
        case SkillField::AllHeroUpgrade:
            upgrade->AddAll(heroID, 1);
            changed = upgrade->DoUpgrade(1);
            break;
        case SkillField::GlobalTalentRandomUpgradeToOtherHero:
            upgrade->AddRandom(count, UpgradeHeroesAsync::UpgradeType::Upgrade);
            changed = upgrade->DoUpgradeToOtherHero(2);
            break;
        case SkillField::GlobalTalentRandomChangeLowestHeroToOtherHero:
            upgrade->AddLowestHeroes(count);
            changed = upgrade->DoUpgradeToOtherHero(0);
            break;
        // Serves RandomUpgradeHero, whose value arrives rounded, and
        // GlobalTalentRandomUpgradeHeroTowerHpFixed, whose value does not: 1.7 means one hero
        // there.
        default: upgrade->AddRandom(count, UpgradeHeroesAsync::UpgradeType::Upgrade); changed = upgrade->DoUpgrade(1);
    }
    // When nothing was upgraded there is nothing to show, so no job is queued.
    if (changed) _asyncJobs.Add(Bind(upgrade, &UpgradeHeroesAsync::ExecuteAsync));
}

void SkillSet::AddBoardRow() {
    const auto game = Game();
    // AddRow runs right here, as an argument of Bind; only the movement of the items waits in the
    // queue. It is queued ahead of the refill, so the items have moved before new ones come in.
    _asyncJobs.Add(Bind(game->Board()->AddRow(), &Tween::ItemsMoveAsyncJob::ExecuteAsync));
    _asyncJobs.Add(RefillJob(game));
}

void SkillSet::AddTowerHpByFighters(float perFighter) {
    const auto game = Game();
    // Four heroes at 80 each would give 320 and are held to 300.
    const float hp = Math::Min(static_cast<float>(FightingHeroes(*game).Count()) * perFighter, MaxTowerHpByFighters);
    // The unrounded amount is recorded, and both the heal and the later taking back round it down:
    // 37.5 heals 37 and takes back 37.
    AddTodayEffectiveAttributes(Today::TowerHp, hp);
    game->Tower()->Heal(Math::FloorToInt(hp));
}

void SkillSet::TradeStepsForDamage(float perPair) {
    const auto game = Game();
    const int steps = game->Step();
    if (steps <= 0) return;
    // Seven steps make three pairs, so at 0.05 a pair the gain is 0.15; the odd step is spent as
    // well. Twelve steps would give 0.3 and are held to 0.2.
    const int pairs = steps / 2;
    AddTodayEffectiveAttributes(Today::AttackDamageRatio, Math::Min(pairs * perPair, MaxDamageForSteps));
    game->ConsumeStep(steps);
}

void SkillSet::TradeHeroForDamage(float share) {
    const auto game = Game();
    const auto hero = PickFightingHero(*game);
    if (!hero) return;
    // Worked out while the hero is still on the board. A ratio of 1.5 on 200 damage is 300, of
    // which a share of 0.5 adds 150.
    const float attack = hero->GradeConfig()->AttackRatio * static_cast<float>(hero->LevelConfig()->AttackDamage);
    AddTodayEffectiveAttributes(Today::AttackDamageValue, attack * share);
    game->Solver()->AddItemToRemove(hero->Owner());
    // The view job goes ahead of the refill, so the removed hero is dealt with before the board is
    // filled again.
    _asyncJobs.Add(ViewJob(game));
    _asyncJobs.Add(RefillJob(game));
}

void SkillSet::CopyRandomHero(float chance) {
    const auto game = Game();
    // A chance of 0.3 fails on a roll of 0.5 and goes on with 0.2. The index is checked before
    // Item is asked for the cell.
    if (chance < Random::Value() || !game->Board()->CheckIndexValid(CurrentSkillBoxIndex)) return;
    const auto slot = game->Board()->Item(CurrentSkillBoxIndex);
    const auto hero = IsFreeForCopy(*slot) ? PickFightingHero(*game) : nullptr;
    if (!hero) return;

    // Builds a separate item of the same hero, grade and level, because the original stays in its
    // own cell.
    const auto copy =
        TileFactory::CreateHero(hero->HeroConfig()->Id, hero->GradeConfig()->Grade, hero->LevelConfig()->Level);
    // The opened chest has to leave the cell before the copy is placed there.
    if (const auto chest = slot->Item()) chest->Recycle();
    slot->Place(copy);
    game->CreateAsyncJob()->AddItem(copy);
    _asyncJobs.Add(ViewJob(game));
    // Solving comes after the view job, since the new hero may change what can merge.
    _asyncJobs.Add(SolveJob(game));
}

}  // namespace App::GamePlay
