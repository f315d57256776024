// What a merge of heroes yields.
#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/MergeLanding.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/modes/ChallengeGoalEvents.h"
#include "battle/rules/RuleCenter.h"
#include "battle/rules/UpgradeRules.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Tiles::Module {

using namespace BoardSupport;

namespace {

/// A match yields this many heroes fewer than went into it.
constexpr int LostInMerge = 2;
// Sizes from here up share one tier: a merge of seven earns the same bonuses as one of five and
// counts as a five-hero merge.
constexpr int LargeMerge = 5;
// The skill field is a float and the attribute is converted to one, so the two are compared with a
// tolerance, not with ==.
constexpr float AttributeTolerance = 0.0001f;

float Field(const Ref<Game>& game, SkillField field) {
    return game->SkillSet()->GetGlobalFieldValue(field);
}

// The solver raises both counters before it merges, so they read 1 during the first matching
// solve. They keep that value for the whole round, so each match of that solve earns the bonus,
// not just the first one processed.
bool EarnsFirstMatchBonus(const Ref<Game>& game) {
    return Field(game, SkillField::ExtraCreateForEveryDayFirstMatch) > 0 &&
           game->Solver()->CurrentDayMergeRound() == 1 && game->Solver()->CurrentMoveMergeRound() == 1;
}

// Each call raises the total, but steps are granted only while the trigger count is 0, and
// granting them sets it to 1. Fractions are dropped: a field of 2.7 adds 2 steps.
void RewardMaxGrade(const Ref<Game>& game) {
    ++game->TotalMergeMaxHeroCount;
    const float steps = Field(game, SkillField::GlobalTalentStepAddedOnMergeMaxHero);
    if (steps <= 0 || game->AddStepOnMergeMaxHeroTriggerCount != 0) return;
    game->SetStep(game->Step() + Math::FloorToInt(steps));
    game->AddStepOnMergeMaxHeroTriggerCount = 1;
}

}  // namespace

// Compares with the cached maximum, while PlaceHero looks the maximum up again through MaxGradeOf.
bool TileItemHero::CanMerge() const {
    return _gradeConfig->Grade < _maxGrade;
}

int TileItemHero::MergeID() const {
    return _gradeConfig->Id;
}

bool TileItemHero::DropSuggestEnabled() const {
    return _gradeConfig->Grade <= PlayConst()->MergeTipMaxDropHeroGrade;
}

bool TileItemHero::IsQuadMatch(const List<Vector2Int>& indices) const {
    return Match::IsSquare(indices);
}

// DoMatch has to run before RecordMerge. The square bonuses compare TodayQuadMergeCount with their
// daily limits, and RecordMerge raises that count, so the first merge of four must still see 0.
// With the order swapped, each limit would be reached one merge early.
void TileItemHero::ProcessMerge(const Ref<GamePlay::Game>& game, const Ref<Match>& match,
                                const Ref<BoolGrid>& occupiedMap) {
    game->Filler()->CalculateHeroMergeWeightAdded(_heroConfig->Id);
    DoMatch(match, occupiedMap);
    RecordMerge(game, match->Size());
    // DoMatch may have reordered the indices by now, which does no harm, since the square test
    // does not depend on their order.
    if (IsQuadMatch(match->Indices())) ++game->QuadMergeCount;
    if (match->Size() >= MergeRequireMin()) ++game->TodayMergeCount;
    game->DispatchEvent<Activity::DailyChallenge::HeroMergedEvent>(_heroConfig->Id);
}

void TileItemHero::RecordMerge(const Ref<GamePlay::Game>& game, int mergeSize) {
    ++game->MergeHeroCount;
    if (mergeSize >= LargeMerge) {
        ++game->FiveHeroMergeCount;
    } else if (mergeSize == 4) {
        ++game->FourHeroMergeCount;
        // Rises for each merge of exactly four, in a line as well as in a square, and so moves the
        // limits that ApplySquareBonuses and its caller check.
        ++game->TodayQuadMergeCount;
    } else if (mergeSize == 3) {
        ++game->ThreeHeroMergeCount;
    }
}

// Results are handed out in a fixed order of claim: upgraded heroes first, then caged cells, then
// the coin. Three heroes yield 1, four yield 2 and five yield 3, each with one more if OneMore is
// set. The loop also ends when the landing runs out of cells, so the count is an upper bound.
void TileItemHero::DoMatch(const Ref<Match>& match, const Ref<BoolGrid>& occupiedMap) {
    const MergeBonus bonus = ApplyMergeBonuses(*match);
    const int count = match->Size() - LostInMerge + (bonus.OneMore ? 1 : 0);

    MergeLanding landing(match, occupiedMap);
    for (int i = 0; i < count && landing.HasCell(); ++i) {
        // The first cell taken gets the double rise. A merge of five at grade 2 with ExtraUpgrade
        // gives one hero of grade 4 and two of grade 3, if the maximum allows it.
        CreateNextGradeHero(landing.Take(), i == 0 && bonus.ExtraUpgrade ? 2 : 1);
    }
    // An increase of 0 puts a hero of the present grade into each caged cell, on top of the count
    // above.
    for (const Vector2Int caged : landing.TakeCaged(*Game())) CreateNextGradeHero(caged, 0);
    // The coin comes last, so it can never take a cell from a hero; with no cell left it is
    // dropped.
    if (match->Size() >= LargeMerge && Field(Game(), SkillField::ExtraCoinIn5Match) > 0 && landing.HasCell()) {
        ChangeToCoin(landing.Take());
    }
}

// Call this once per merge: besides choosing the bonuses it draws random numbers, may heal the
// tower and runs the step draw for large merges. OneMore is a flag, so several reasons for it
// still add a single hero.
TileItemHero::MergeBonus TileItemHero::ApplyMergeBonuses(const Match& match) {
    const auto game = Game();
    MergeBonus bonus{.OneMore = EarnsFirstMatchBonus(game)};
    if (match.Size() >= LargeMerge) {
        bonus.ExtraUpgrade = Field(game, SkillField::ExtraUpgradeIn5Match) > 0;
        DrawStepForLargeMerge(*game);
    } else if (match.Size() == 4) {
        bonus.ExtraUpgrade =
            DrawAttributeBonus(SkillField::ProbabilityHeroUpgradeDuringFourMerge, _heroFourMergeExtraGradeProbability);
        // The count is read before this merge is recorded. With a limit of 2, the merges that see
        // 0 and 1 pass, and the one that sees 2 does not.
        if (IsQuadMatch(match.Indices()) &&
            game->TodayQuadMergeCount < PlayConst()->GlobalTalentQuadMergeRestoreTowerHpCount) {
            bonus.OneMore = ApplySquareBonuses(bonus.OneMore);
        }
    } else if (match.Size() == 3 && !bonus.OneMore) {
        bonus.OneMore =
            DrawAttributeBonus(SkillField::ProbabilityOneMoreHeroDuringThreeMerge, _heroThreeMergeOneMoreProbability);
    }
    return bonus;
}

// Heals the tower, and tells whether the square yields one hero more.
bool TileItemHero::ApplySquareBonuses(bool isFirstMatch) {
    // The tower is healed before any decision about the extra hero, so a square within the daily
    // limit heals even when this returns false.
    const auto game = Game();
    game->Tower()->Heal(Math::FloorToInt(Field(game, SkillField::GlobalTalentQuadMatchRestoreTowerHp)));
    const int bonusSquares = Math::ToInt(Field(game, SkillField::GlobalTalentQuadMatchExtraUpgradeHero));
    // An extra hero already earned by the first match stands, and then no rule is consulted and no
    // number drawn. Otherwise a field value of 1 grants the hero while the day's count is still 0,
    // and later squares depend on the rule below.
    if (isFirstMatch || game->TodayQuadMergeCount < bonusSquares) return true;

    constexpr auto type = Rules::RuleType::ProbabilityHeroUpgradeDuringQuadMerge;
    if (!game->RuleCenter()->HasRule(type)) return false;
    const auto rule = As<Rules::ProbabilityHeroUpgradeDuringQuadMergeRule>(game->RuleCenter()->GetRule(type));
    return rule && Random::Value() <= rule->GetProbability();
}

// The value of such a field is the attack attribute of the heroes that it favours.
bool TileItemHero::DrawAttributeBonus(SkillField field, float probability) const {
    // The random draw stands last, so a number is used up only when the field is set and this hero
    // has the favoured attribute.
    return Game()->SkillSet()->CheckGlobalField(field) &&
           Math::Abs(Field(Game(), field) - static_cast<float>(_heroConfig->AttackAttribute)) < AttributeTolerance &&
           Random::Value() < probability;
}

// The new hero keeps this tile's hero id and level; only the grade changes.
void TileItemHero::CreateNextGradeHero(Vector2Int index, int gradeIncrease) {
    PlaceHero(index, _heroConfig->Id, _levelConfig->Level, gradeIncrease);
}

// The line-up maps hero ids to levels, so the other hero arrives at its own level, not this
// tile's. If this hero is the only one in the line-up, it is used itself, and the slot is still
// filled.
void TileItemHero::CreateNextGradeOtherHero(Vector2Int index, int gradeIncrease) {
    const Map<int, int>& lineup = Game()->AppearHeroes();
    const List<int> others = lineup.Keys().Where([this](int id) { return id != _heroConfig->Id; });
    if (others.IsEmpty()) {
        CreateNextGradeHero(index, gradeIncrease);
        return;
    }
    const int other = Random::Pick(others);
    PlaceHero(index, other, lineup[other], gradeIncrease);
}

// The grade, its maximum and the merge log all stay this tile's, also when another hero appears: the factory
// then caps the grade once more at that hero's own maximum.
void TileItemHero::PlaceHero(Vector2Int index, int heroID, int level, int gradeIncrease) {
    const auto game = Game();
    const int maxGrade = MaxGradeOf(_heroConfig->Id);
    // With grade 4 of at most 5, an increase of 2 gives 6 and is cut to 5. The reward below tests
    // this clamped grade, so an overshoot still counts as reaching the maximum.
    const int grade = Math::Clamp(_gradeConfig->Grade + gradeIncrease, 1, maxGrade);
    Spawn(game, TileFactory::CreateHero(heroID, grade, level), index);
    if (grade >= maxGrade) RewardMaxGrade(game);
    game->LogNewHeroMerged(_heroConfig->Id, grade);
}

void TileItemHero::ChangeToCoin(Vector2Int index) {
    Spawn(Game(), TileFactory::CreateCoin(), index);
}

}  // namespace App::GamePlay::Tiles::Module
