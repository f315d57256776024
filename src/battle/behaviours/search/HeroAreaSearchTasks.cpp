// The tasks that find the heroes around a cell or a point.
#include "battle/behaviours/search/HeroAreaSearchTasks.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

// Finds the heroes near a cell or a world point and hands them to the tree through shared lists.
// Each `OnUpdate` resolves a board, chooses the slots to look at and passes them to the inherited
// `Collect`, while the `Admits` overrides hold each task's own filter. Grid searches narrow the
// slots around a centre cell; world searches pass the board's slots by row and leave the geometry
// to `Admits`. State that `Admits` reads, such as `_innerRadius` or `_centerHero`, must therefore
// be set before `Collect` runs. The tasks differ in whether a missing board empties the outputs or
// leaves them.
bool HeroGridSearchAtPoint::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return !ExcludeHeroIds.Contains(hero->ID()) && PassesLifeTest(*hero, IncludeDeadHero);
}

TreeStatus HeroGridSearchAtPoint::SearchAt(Vector3 point, Vector3 offset, Vector2 size, bool untilFound) {
    const auto own = Game();
    const auto board = own ? BoardInFight(TargetGame, own) : nullptr;
    // Returns before `Heros` is touched, and with success even when `untilFound` is set: only a
    // search that really ran can keep the tree waiting.
    if (!board) return TreeStatus::Success;
    // The whole offset changes sign, x as well as y, and the task's own battle decides it, not the
    // target's. With point (3, 4) and offset (0, 2) the centre lies under (3, 6), or under (3, 2)
    // when `ReverseY` is set.
    const Vector2Int center = board->Position2Index(own->ReverseY ? point - offset : point + offset);
    ListOf(Heros) = Collect(SlotsAround(*board, center, ReachOf(size), IsContainCenter));
    return untilFound && Heros->IsEmpty() ? TreeStatus::Running : TreeStatus::Success;
}

TreeStatus CommonFindHeroInRectangle::OnUpdate() {
    return SearchAt(UsePosition ? Vector3(Position.Value()) : WorldPointOf(this), Offset.Value(), RectangleSize,
                    UntilFound);
}

TreeStatus EnemyFindHeroInRectangle::OnUpdate() {
    // Without an owning enemy, as on a projectile whose enemy is gone, its position would throw; nobody is found.
    if (!UsePosition && !_enemy) return TreeStatus::Success;
    return SearchAt(UsePosition ? Position.Value() : WorldPointOf(_enemy), Offset, RectangleSize.Value(), UntilFound);
}

void FireOutFindHeroInRectangle::OnStart() {
    _fireOut = GetComponent<FireOut>();
}

TreeStatus FireOutFindHeroInRectangle::OnUpdate() {
    // `OnStart` looks the component up once, so an object without it fails here on every tick of
    // the run.
    if (!_fireOut) return TreeStatus::Failure;
    const auto board = BoardInFight(TargetGame, KeptProviderGame(*this, _gameProvider, _providerLooked));
    if (!board) return TreeStatus::Success;
    const Vector2Int center = board->Position2Index(WorldPointOf(_fireOut));
    // Emptied only after both checks above, so a tick without a fight keeps the earlier finds.
    // `AddHero` then appends to this list slot by slot.
    ListOf(Heros).Clear();
    const Vector2Int reach = HeroSearchTask::ReachOf(RectangleSize.Value());
    for (const Ref<Tiles::TileSlot>& slot : HeroSearchTask::SlotsAround(*board, center, reach, IsContainCenter)) {
        AddHero(slot);
    }
    return TreeStatus::Success;
}

// Repeats the tests of `HeroGridSearchAtPoint::Admits`, because this class is no `HeroSearchTask`
// and has no `Collect` to call them. A slot without a hero is skipped.
void FireOutFindHeroInRectangle::AddHero(const Ref<Tiles::TileSlot>& slot) {
    const Ref<Hero> hero = HeroInSlot(*slot);
    if (hero && !ExcludeHeroIds.Contains(hero->ID()) && HeroSearchTask::PassesLifeTest(*hero, IncludeDeadHero))
        Heros->Add(hero);
}

TreeStatus FindHeroInRectangle::OnUpdate() {
    // Unlike `SearchAt`, this empties the list before any check, so a missing board, hero or tile
    // item gives an empty result rather than the last one.
    ListOf(Heros).Clear();
    const auto board = BoardInFight(TargetGame, Game());
    if (!board || !_hero || !_hero->TileItem()) return TreeStatus::Success;
    ListOf(Heros) = Collect(SlotsAround(*board, _hero->TileIndex(), ReachOf(RectangleSize.Value()), IsContainCenter));
    return TreeStatus::Success;
}

// The life test is fixed here, with no option to let the dead in. An id on both lists stays out.
bool FindHeroInRectangle::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return !ExcludeHeroIds.Contains(hero->ID()) && !hero->Dead() && IsAllowed(IncludeHeroIds, hero->ID());
}

TreeStatus FindHeroInCross::OnUpdate() {
    // Chosen anew on each tick, and before `Collect`, because `Admits` compares against it.
    _centerHero = CenterHero ? CenterHero.Value() : _hero;
    ListOf(Heros).Clear();
    const auto board = BoardInFight(TargetGame, Game());
    if (!board || !_centerHero || !_centerHero->TileItem()) return TreeStatus::Success;
    const Vector2Int reach = ReachOf(RectangleSize.Value());
    // One arm at a time: a reach of (2, 1) becomes (2, 0) for the row and (0, 1) for the column,
    // so cells off both axes are not looked at.
    Slots arms = SlotsAround(*board, _centerHero->TileIndex(), {reach.x, 0}, IsContainCenter);
    // The centre lies on both arms, so with `IsContainCenter` its hero is listed twice.
    arms.AddRange(SlotsAround(*board, _centerHero->TileIndex(), {0, reach.y}, IsContainCenter));
    ListOf(Heros) = Collect(arms);
    return TreeStatus::Success;
}

bool FindHeroInCross::Admits(const Ref<Hero>& hero, int tileGrade) const {
    // `_centerHero` needs no null test, since `OnUpdate` returns before `Collect` when it is
    // empty. The comparison is with the centre hero, which need not be the tree's own.
    if (ExcludeSelf && hero->HashID() == _centerHero->HashID()) return false;
    return !ExcludeHeroIds.Contains(hero->ID()) && PassesLifeTest(*hero, IncludeDeadHero) &&
           IsAllowed(IncludeHeroIds, hero->ID());
}

TreeStatus ElementFindHeroInRectangle::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    // The order matters: without a board `FindHero` is not called and the task succeeds, even with
    // `NullReturnFalse`. With a board, it fails only when nobody is found and `NullReturnFalse` is
    // set.
    return SuccessIf(!board || FindHero(*board) || !NullReturnFalse);
}

bool ElementFindHeroInRectangle::FindHero(const Board& board) {
    // Emptied first, so that an exclusion list bound to the same variable leaves nobody out.
    ListOf(Heros).Clear();
    ListOf(Heros) = Collect(SlotsByRow(board));
    FirstHero = ListExtend::First(ListOf(Heros));
    return !Heros->IsEmpty();
}

bool ElementFindHeroInRectangle::Admits(const Ref<Hero>& hero, int tileGrade) const {
    const Vector2 center = UseCenterPos ? Center.Value() : WorldPointOf(this).XY();
    // The box takes half the size to each side: a size of (4, 2) around (10, 5) spans x from 8 to
    // 12 and y from 4 to 6. The grade tested is the hero's own, not `tileGrade`.
    return IsInBox(WorldPointOf(hero), center, RectangleSize.Value() * 0.5f) && !IsListed(ExcludeHeroIds, hero->ID()) &&
           !IsListed(ExcludeHeros, hero) && PassesLifeTest(*hero, IncludeDeadHero) && hero->Grade() >= MinGrade.Value();
}

void HeroRingSearch::SearchRing(const Ref<Board>& board) {
    // Emptied first, so that an exclusion list bound to the same variable leaves nobody out.
    ListOf(Heros).Clear();
    // A list of its own, because `FindHero` returns a reference to what `Collect` gave; it is
    // moved into `Heros` once both passes are over.
    HeroList found;
    if (board) found = FindHero(*board, InnerRadius);
    // The second pass drops the inner edge. With radii 2 and 5 and a lone hero at distance 1, the
    // first pass finds nobody and this one finds that hero.
    if (board && found.IsEmpty() && GetAllIfNoHero) found = FindHero(*board, 0);
    ListOf(Heros) = std::move(found);
}

const HeroRingSearch::HeroList& HeroRingSearch::FindHero(const Board& board, float innerRadius) {
    // `Admits` has a fixed signature, so the inner radius of the current pass reaches it through
    // this field. It must be set before `Collect`.
    _innerRadius = innerRadius;
    return Collect(SlotsByRow(board));
}

bool HeroRingSearch::Admits(const Ref<Hero>& hero, int tileGrade) const {
    const float distance = Vector2::Distance(Center, WorldPointOf(hero));
    return distance >= _innerRadius && distance <= Radius.Value() && PassesLifeTest(*hero, IncludeDeadHero);
}

TreeStatus FindHeroInCircle::OnUpdate() {
    // The board is passed on even when empty, so `Heros` is emptied outside a fight.
    SearchRing(BoardInFight(TargetGame, Game()));
    return TreeStatus::Success;
}

bool ExcludingHeroRingSearch::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return HeroRingSearch::Admits(hero, tileGrade) && !ExcludeHeroIds.Contains(hero->ID()) &&
           !IsListed(ExcludeHeros, hero);
}

TreeStatus EnemyFindHeroInCircle::OnUpdate() {
    if (const auto board = BoardInFight(TargetGame, Game())) {
        SearchRing(board);
        // The head of the list as collected; nothing here ranks heroes by their distance from
        // `Center`. It is rewritten after each search, also when nobody was found.
        FirstHero = ListExtend::First(ListOf(Heros));
    }
    return TreeStatus::Success;
}

TreeStatus EnemyFindHeroInCircleInclude::OnUpdate() {
    // Takes the board through `BoardOfGame`, so this search does not depend on a fight being on.
    SearchRing(BoardOfGame(Game()));
    return TreeStatus::Success;
}

bool EnemyFindHeroInCircleInclude::Admits(const Ref<Hero>& hero, int tileGrade) const {
    return HeroRingSearch::Admits(hero, tileGrade) && IsAllowed(IncludeHeroIds, hero->ID());
}

}  // namespace App::GamePlay::Behaviors

Trees::TreeStatus FindTargetHeroInSquare::OnUpdate() {
    using namespace App::GamePlay::Behaviors;
    ListOf(OutFindHeros).Clear();
    if (const auto board = BoardOfGame(Game()); board && _hero && _hero->TileItem()) {
        // The same reach on both axes: a radius of 2 asks for a square of 5 by 5 cells around the
        // hero.
        const Vector2Int reach(SearchRadius, SearchRadius);
        ListOf(OutFindHeros) = Collect(SlotsAround(*board, _hero->TileIndex(), reach, IsContainCenter));
    }
    // Written on every path, so the count is 0 when there is no board or no placed hero.
    OutFindHeroCount = OutFindHeros->Count();
    return TreeStatus::Success;
}

bool FindTargetHeroInSquare::Admits(const Ref<App::GamePlay::Hero>& hero, int tileGrade) const {
    // With no ids given, nobody is found. There is no life test.
    return targetHeroIds.Contains(hero->ID());
}
