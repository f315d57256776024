// The tasks that filter the heroes of a board or a list, and those that pick some at random.
#include "battle/behaviours/search/HeroBoardSearchTasks.h"

#include "battle/CampUtility.h"
#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/HeroTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

// Filters the heroes of a whole board, or of a list given to the task, by traits such as id,
// grade, attribute, camp, buffs or revivals, and writes the matches to shared variables. An
// `OnUpdate` typically resolves a board, turns it into slots and runs the inherited `Collect`,
// with the task's `Admits` as the filter; derived filters call their base's and add to it. The
// random tasks go through `Pick`, which draws from the collected candidates. Many tasks pass empty
// `Slots` when there is no board, which refills their list with nothing, while
// `FindRivalHeroInGlobal` fails and keeps its list. `FindHeroByReviveCount` needs no board and
// walks its input list directly.
TreeStatus FindHeroAll::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    ListOf(OutputHeros) = Collect(board ? SlotsByColumn(*board) : Slots());
    return TreeStatus::Success;
}

bool FindHeroAll::Admits(const Ref<Hero>& hero, int tileGrade) const {
    const int id = hero->ID();
    // Strict: with `MinGrade` 3, a tile of grade 3 is out and one of grade 4 passes.
    if (tileGrade <= MinGrade.Value()) return false;
    // The top grade depends on the hero's id, so the same tile grade can be the maximum for one
    // hero and not for another.
    if (IgnoreMaxGradeHero && tileGrade >= BoardSupport::MaxGradeOf(id)) return false;
    const int element = static_cast<int>(hero->AttackAttributeType());
    // Exclusion wins: an attribute on both lists is left out. The id and camp lists below work the
    // same way.
    if (!IsAllowed(AttributeFilter, element) || IsListed(ExcludeAttributeFilter, element)) return false;
    if (IsListed(ExceptId, id) || !PassesLifeTest(*hero, IncludeDeadHero) || !IsAllowed(IncludeID, id)) return false;
    const int camp = Camp::CampUtility::GetHeroDefaultCampId(id);
    return IsAllowed(InCludeCamp, camp) && !IsListed(ExcludeCamp, camp);
}

TreeStatus FindHeroAllByID::OnUpdate() {
    const auto board = BoardOfGame(Game());
    // Held by reference to feed both outputs and the result below, so `Collect` must not be run
    // again before the last use of `found`.
    const HeroList& found = Collect(board ? SlotsByColumn(*board) : Slots());
    ListOf(OutputHeros) = found;
    ListOf(OutputHeroGameObjectList).AddRange(found.Select([](const Ref<Hero>& hero) {
        return hero->GetGameObject();
    }));
    // A missing board counts as finding nobody here, so with `NullReturnFalse` the task fails
    // outside a battle too.
    return SuccessIf(!found.IsEmpty() || !NullReturnFalse);
}

// Tests the id on the tile's grade row before handing the slot to the base, so `Admits` has no id
// test of its own. A slot without a `TileItemHero` is passed over.
void FindHeroAllByID::AddItemHero(const Ref<Tiles::TileSlot>& slot) {
    const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
    // Unbound `IDs` would throw at every cell; such a search finds nobody.
    if (tile && IsListed(IDs, tile->GradeConfig()->HeroId)) HeroSearchTask::AddItemHero(slot);
}

bool FindHeroAllByID::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return tileGrade > MinGrade.Value() && PassesLifeTest(*hero, IncludeDeadHero);
}

TreeStatus FindHeroInCustomerBuff::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    ListOf(OutputHeros) = Collect(board ? CandidateSlots(*board, OriginalHeros) : Slots());
    return TreeStatus::Success;
}

bool FindHeroInCustomerBuff::Admits(const Ref<Hero>& hero, int tileGrade) const {
    // An exact comparison without tolerance, so a value that differs only by rounding does not
    // match.
    const bool matches = hero->BuffSet()->GetAttribute(AttributeField) == AttributeValue.Value();
    // `Reverse` flips the buff test alone; grade and life must pass either way. For a wanted value
    // of 2, a hero with 2 passes when `Reverse` is off, and one with 3 passes when it is on.
    return tileGrade > MinGrade.Value() && PassesLifeTest(*hero, IncludeDeadHero) && matches != Reverse.Value();
}

bool HeroIdSearch::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return !ExcludeHeroIds.Contains(hero->ID()) && IsAllowed(IncludeHeroIds, hero->ID()) &&
           PassesLifeTest(*hero, IncludeDeadHero);
}

TreeStatus FindHeroInGlobal::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    ListOf(Heros) = Collect(board ? CandidateSlots(*board, OriginalHeros) : Slots());
    // Written only when there is a board; otherwise the count keeps its last value while `Heros`
    // becomes empty.
    if (board) ListCount = Heros->Count();
    return TreeStatus::Success;
}

bool FindHeroInGlobal::Admits(const Ref<Hero>& hero, int tileGrade) const {
    // A tree that runs on no hero of its own has nobody to exclude; reading its hero would crash.
    if (ExcludeSelf && _hero && hero->HashID() == _hero->HashID()) return false;
    // `ExcludeHashIDList` is matched against `HashID`, while the base filter's lists are matched
    // against `ID`, so values of one kind do not work in the other.
    return HeroIdSearch::Admits(hero, tileGrade) && HasBuffs(*hero, HasBuffTypes, ExcludeBuffTypes) &&
           !IsListed(ExcludeHashIDList, hero->HashID());
}

TreeStatus FindHeroPositionsInGlobal::OnUpdate() {
    ListOf(HeroVector2List).Clear();
    // Picks the target game and takes its board without asking for a fight, unlike
    // `FindHeroInGlobal`.
    if (const auto board = BoardOfGame(BehaviorGameUtility::GetGame(TargetGame, Game()))) {
        for (const Ref<Hero>& hero : Collect(SlotsByColumn(*board)))
            HeroVector2List->Add(board->Item(hero->TileIndex())->Position());
    }
    // Taken after the loop on every path, so it matches the list and is 0 without a board.
    ListCount = HeroVector2List->Count();
    return TreeStatus::Success;
}

TreeStatus FindRivalHeroInGlobal::OnUpdate() {
    const auto board = BoardInFight(GameFlag::Rival, Game());
    // Comes before the waiting rule below, so `ReturnUntilFound` does not keep the task running
    // without a rival in a fight.
    if (!board) return TreeStatus::Failure;
    ListOf(Heros) = Collect(SlotsByColumn(*board));
    return ReturnUntilFound && Heros->IsEmpty() ? TreeStatus::Running : TreeStatus::Success;
}

bool FindRivalHeroInGlobal::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return tileGrade > MinGrade.Value() && IsAllowed(AttributesFilter, static_cast<int>(hero->AttackAttributeType()));
}

TreeStatus FindHeroByReviveCount::OnUpdate() {
    ListOf(Heros).Clear();
    for (const Ref<Hero>& hero : UnitsOf(OriginHeros)) AddHero(hero);
    ListCount = Heros->Count();
    return TreeStatus::Success;
}

void FindHeroByReviveCount::AddHero(const Ref<Hero>& hero) {
    // Both tests must hold: a living hero is left out however many revivals it has.
    if (Meets(hero->ReviveCount()) && hero->Dead()) Heros->Add(hero);
}

// The hero's count stands on the left of the operator: `LessThan` with a requirement of 2 accepts
// 0 and 1.
bool FindHeroByReviveCount::Meets(int reviveCount) const {
    const int required = RequireReviveCount;
    switch (RequireOperation) {
        case Operation::LessThan: return reviveCount < required;
        case Operation::LessThanOrEqualTo: return reviveCount <= required;
        case Operation::EqualTo: return reviveCount == required;
        case Operation::NotEqualTo: return reviveCount != required;
        case Operation::GreaterThanOrEqualTo: return reviveCount >= required;
        case Operation::GreaterThan: return reviveCount > required;
    }
    // Reached only by a value outside the enumeration, which then matches nobody.
    return false;
}

Ref<Hero> HeroRandomSearch::Pick(const Ref<Board>& board) {
    // A copy, since the draw below removes entries from it; that removal is also what keeps a
    // candidate from being drawn twice. With `Count` 3 and two candidates, both are picked and the
    // loop ends.
    HeroList candidates = Collect(board ? CandidateSlots(*board, OriginalHeros) : Slots());
    HeroList& picked = ListOf(Heros);
    // Emptied only after the candidates are collected. If `Heros` and `OriginalHeros` are bound to
    // the same variable, clearing first would lose the source list, and an empty one means the
    // whole board.
    picked.Clear();
    while (picked.Count() < Count.Value() && !candidates.IsEmpty()) picked.Add(ListExtend::PopRandom(candidates));
    return ListExtend::First(picked);
}

TreeStatus FindHeroRandomInBuff::OnUpdate() {
    Pick(BoardInFight(TargetGame, Game()));
    return TreeStatus::Success;
}

bool FindHeroRandomInBuff::Admits(const Ref<Hero>& hero, int tileGrade) const {
    // No life test here, unlike in `HeroRandomPick`, so `IncludeDeadHero` has no counterpart in
    // this task.
    return tileGrade > MinGrade.Value() && HasBuffs(*hero, ItemsOf(IncludeBuffTypes), ItemsOf(ExcludeBuffTypes));
}

TreeStatus EnemyFindHeroRandomFromBoard::OnUpdate() {
    // `Pick` has already refilled `Heros` by now, so after an empty draw that list is empty while
    // `FirstHero` may still hold an earlier hero.
    if (const Ref<Hero> first = Pick(BoardOfGame(Game()))) FirstHero = first;
    return TreeStatus::Success;
}

bool HeroRandomPick::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return tileGrade > MinGrade.Value() && PassesLifeTest(*hero, IncludeDeadHero);
}

TreeStatus FindHeroRandomFromBoard::OnUpdate() {
    if (const Ref<Hero> first = Pick(BoardInFight(TargetGame, Game()))) FirstHero = first;
    return TreeStatus::Success;
}

bool FindHeroRandomFromBoard::Admits(const Ref<Hero>& hero, int tileGrade) const {
    const auto isSame = [&](const Ref<Hero>& other) {
        // An empty entry would throw here; it excludes nobody. A destroyed hero keeps its hash id.
        return other.Get() && other->AttackerHashID() == hero->AttackerHashID();
    };
    // The list itself is tested before `Any`, so an unbound `ExcludeHeroList` excludes nobody. The
    // base filter runs first and spares the scan for heroes that fail it.
    return HeroRandomPick::Admits(hero, tileGrade) && !(ExcludeHeroList && ExcludeHeroList->Any(isSame));
}

TreeStatus FindHeroRandom::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    const Ref<Hero> first = Pick(board);
    // Without a fight the task succeeds even with `NullReturnFalse`; with one, an empty draw fails
    // only when that flag is set. Either way it returns before the two outputs below, which keeps
    // them a pair for the same hero.
    if (!first) return SuccessIf(!board || !NullReturnFalse);
    FirstHero = first;
    FirstHeroGO = first->GetGameObject();
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
