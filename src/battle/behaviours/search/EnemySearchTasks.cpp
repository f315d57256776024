// The tasks that find enemies and projectiles.
#include "battle/behaviours/search/EnemySearchTasks.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/behaviours/TransformExtend.h"
#include "battle/board/Board.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/tower/Tower.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

// How many times the board's own extent a strip reaches.
constexpr float ColumnReach = 5;
constexpr float RowReach = 1.6f;

// Puts the nearest unit first. It reads each unit's transform, so the list must hold no null
// entries.
template <class Unit>
void SortAround(List<Ref<Unit>>& units, Vector3 center) {
    units.SortBy(
        [&](const Ref<Unit>& unit) { return Extends::TransformExtend::FastDistance(unit->GetTransform(), center); });
}

// When there is no first enemy, both outputs are cleared. Callers that want to keep the old values
// must check for an empty list first.
void ReportFirst(const List<Ref<Enemy>>& enemies, SharedEnemy& first, SharedGameObject& firstObject) {
    first = ListExtend::First(enemies);
    firstObject = first ? first->GetGameObject() : nullptr;
}

}  // namespace

// The fixed centre goes before `Finder`. Otherwise the position is read at each call, so the
// search follows an object that moves.
Vector3 SearchCenter::CenterFor(const TreeTask& task) const {
    return UseFixedCenter ? Vector3(FixedCenter.Value()) : WorldPointOf(task.GetDefaultGameObject(Finder));
}

TreeStatus FindEnemiesInCircle::OnUpdate() {
    Search();
    // Must come between the search and the report, since `ReportFirst` takes the head of the list
    // as the nearest enemy.
    SortAround(ListOf(Result), QueryCenter());
    ReportFirst(*Result, FirstEnemy, FirstResult);
    return ResultStatus();
}

TreeStatus FindEnemiesInRectangle::OnUpdate() {
    Search();
    SortAround(ListOf(Result), QueryCenter());
    // Keeps the earlier `First` and `FirstResult` when nothing is found, unlike the circle search,
    // which clears them.
    if (!Result->IsEmpty()) ReportFirst(*Result, First, FirstResult);
    return ResultStatus();
}

TreeStatus FindRandomEnemiesInRectangle::OnUpdate() {
    // Copied before `Search` refills `Result`, so the exclusions stay intact even if they come
    // from the same variable.
    const List<Ref<Enemy>> excluded = UnitsOf(ExcludeEnemy, ExcludeEnemies);
    Search();
    // Taken before the exclusion: it may succeed with every enemy found excluded.
    const TreeStatus status = ResultStatus();
    List<Ref<Enemy>> found;
    for (const Ref<Enemy>& enemy : ListOf(Result)) {
        if (!excluded.Contains(enemy)) ListExtend::AddUnique(found, enemy);
    }
    // Shuffled before the cut, or the choice would follow the order of the search. With five
    // enemies left and `Count` 2, two random ones remain, and the first of them is reported, not
    // the nearest.
    ListExtend::Shuffle(found);
    Result = NewList(Leading(found, Count));
    ReportFirst(*Result, FirstEnemy, FirstResult);
    return status;
}

// The strip is laid once per start and not moved by later updates. Without a board the earlier
// strip stays.
void EnemyStripSearch::OnStart() {
    if (const auto board = BoardOfGame(Game())) LayStrip(*board);
}

TreeStatus EnemyStripSearch::OnUpdate() {
    Search();
    // `FirstResult` keeps its earlier value when the strip is empty.
    if (Result->IsEmpty()) return ResultStatus();
    const float origin = Along(CustomSortCenter ? SortCenterPosition.Value() : WorldPointOf(this));
    // Only the distance along the strip counts, not the offset across it. With the origin at 2, an
    // enemy at 1 comes before one at 5, because 1 is less than 3.
    Result->SortBy([&](const Ref<Enemy>& enemy) { return Math::Abs(Along(WorldPointOf(enemy)) - origin); });
    FirstResult = Result->First()->GetGameObject();
    return TreeStatus::Success;
}

void FindEnemiesInColumn::LayStrip(const Board& board) {
    const float rows = static_cast<float>(board.RowCount());
    // The middle of the column as a fractional index: 4 rows give 1.5, halfway between rows 1 and
    // 2.
    _queryCenter = board.Index2Position(ColumnIndex, (rows - 1) * 0.5f);
    // With 4 rows of tiles 1 high, the strip is 20 long and reaches well past both ends of the
    // board.
    _queryRange = {ColumnWidth * board.TileSize().x, board.TileSize().y * rows * ColumnReach};
}

void FindEnemiesInRow::LayStrip(const Board& board) {
    const float columns = static_cast<float>(board.ColumnCount());
    _queryCenter = board.Index2Position((columns - 1) * 0.5f, RowIndex);
    // With 5 columns of tiles 1 wide, the strip is 8 long, and its centre lies at column index 2.
    _queryRange = {board.TileSize().x * columns * RowReach, RowWidth * board.TileSize().y};
}

TreeStatus FindEnemyNearestTower::OnUpdate() {
    // Cleared first, so that an empty search doesn't leave the target of an earlier run.
    target = nullptr;
    Search();
    if (Result->IsEmpty()) return ResultStatus();
    const float line = Game()->Tower()->Y();
    // Only the height difference counts, so an enemy far to the side but level with the tower goes
    // first.
    Result->SortBy([&](const Ref<Enemy>& enemy) { return Math::Abs(WorldPointOf(enemy).y - line); });
    target = Result->First()->GetGameObject();
    return TreeStatus::Success;
}

Vector3 FindEnemyNearestTower::QueryCenter() const {
    const Ref<GamePlay::Game> searched = BehaviorGameUtility::GetGame(GameFlag, Game());
    // The rival's mirrored board stands away from the origin, where a box around it misses the enemies near its tower.
    return searched->ReverseY ? searched->Root()->Position() : Vector3::Zero;
}

void FireOutSearch::OnStart() {
    const auto game = Game();
    // An object outside any battle would throw at every start; such a search then finds nothing.
    _fireOutFactory = game ? game->FireOutFactory() : nullptr;
}

TreeStatus FireOutSearch::OnUpdate() {
    // Adds to what earlier ticks found, so a projectile still in reach is listed once more.
    List<Ref<FireOut>>& found = ListOf(Result);
    if (!_fireOutFactory) return TreeStatus::Success;
    // Read once per update, so every projectile is measured from the same point.
    const Vector2 center = CenterFor(*this);
    for (const Ref<FireOut>& fireOut : _fireOutFactory->GetActiveFireOuts()) {
        if (Covers(WorldPointOf(fireOut).XY() - center)) found.Add(fireOut);
    }
    // Sorts the entries of earlier ticks too, at their present positions, so `FirstResult` may be
    // a projectile that this tick did not find.
    SortAround(found, center);
    if (!found.IsEmpty()) FirstResult = found.First();
    return TreeStatus::Success;
}

// The edges belong to the rectangle: a size of (4, 2) covers the offset (2, 1) but not (2.1, 1).
bool FindFireOutInRectangle::Covers(Vector2 offset) const {
    return Math::Abs(offset.x) <= RectangleSize->x * 0.5f && Math::Abs(offset.y) <= RectangleSize->y * 0.5f;
}

TreeStatus FindAnotherEnemy::OnUpdate() {
    // Set before the early return, so this fallback holds both without a battle and when no enemy
    // matches.
    OutputEnemy = NullReturnSelf ? _enemy : nullptr;
    const auto game = Game();
    if (!game) return TreeStatus::Success;
    for (const Ref<Enemy>& enemy : game->EnemyRefresher()->AliveEnemies()) {
        // The boss flag must match exactly: false finds only ordinary enemies and true only
        // bosses. The first match in the list is taken, whatever its distance.
        if (enemy == _enemy || enemy->IsBoss() != IsBoss.Value()) continue;
        OutputEnemy = enemy;
        break;
    }
    return TreeStatus::Success;
}

TreeStatus FindEnemyByID::OnUpdate() {
    OutputEnemy = NewList<Ref<Enemy>>();
    const auto game = Game();
    if (!game) return TreeStatus::Success;
    // The result is grouped by the order of the ids, not by the order of the living enemies: for
    // ids 7 and 3, all enemies with id 7 come first.
    for (const int id : ItemsOf(EnemyID)) {
        for (const Ref<Enemy>& enemy : game->EnemyRefresher()->AliveEnemies()) {
            if (enemy->ID() == id) OutputEnemy->Add(enemy);
        }
    }
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
