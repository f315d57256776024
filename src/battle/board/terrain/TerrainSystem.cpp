// Places, ticks and removes the terrains of a board.
#include "battle/board/terrain/TerrainSystem.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "config/ConfigManager.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/TileTables.h"

namespace App::GamePlay::Tiles::Module {

namespace {

// Keeps the terrains of a board in a grid of columns, where a cell has a list once it has held a
// terrain. The day picks a group from the chapter, the group's placements go through Place to
// TryCreateTerrain, and an event then reports the ids. A change of group clears the whole board
// first, while a grown board only adds the placements of its new row. Lasting state is kept by
// cell key in the cache data, so terrains can be rebuilt on a restore and find it again.
bool TryGet(const Map<std::string, int>& values, Vector2Int index, int& value) {
    const int* found = values.Find(TileTerrainCacheData::Vector2IntToString(index));
    value = found ? *found : 0;
    return found != nullptr;
}

Ref<TileTerrainGroupConfig> GroupRow(int groupId) {
    return ConfigManager::GetConfig<TileTerrainGroupConfigTable>()->GetRowData(groupId);
}

}  // namespace

// These keys are part of the saved data, so another format would no longer find the entries of
// existing saves.
std::string TileTerrainCacheData::Vector2IntToString(Vector2Int index) {
    return Format("{0}_{1}", index.x, index.y);
}

Vector2Int TileTerrainCacheData::StringToVector2Int(const std::string& key) {
    const auto parts = Strings::Split(key, '_');
    return {ParseInt(parts[0]), ParseInt(parts[1])};
}

// A cell without an entry gives false and sets `hp` to 0; the result tells it from a stored 0.
bool TileTerrainCacheData::TryGetObstacleHp(Vector2Int index, int& hp) const {
    return TryGet(ObstacleHp, index, hp);
}

void TileTerrainCacheData::SetObstacleHp(Vector2Int index, int hp) {
    ObstacleHp.Set(Vector2IntToString(index), hp);
}

bool TileTerrainCacheData::TryGetRopeCageHp(Vector2Int index, int& hp) const {
    return TryGet(RopeCageHp, index, hp);
}

void TileTerrainCacheData::SetRopeCageHp(Vector2Int index, int hp) {
    RopeCageHp.Set(Vector2IntToString(index), hp);
}

void TerrainSystem::Init(int width, int height) {
    _terrains = MakeGrid<Cell>({width, height});
}

// Cutting to the old count before growing makes the added rows start empty, whatever the columns
// held beyond it. Going from 5 to 6 rows leaves y = 5 blank.
void TerrainSystem::AddRow(int preRowCount, int curRowCount) {
    for (List<Cell>& column : _terrains) {
        column.Resize(preRowCount);
        column.Resize(curRowCount);
    }
}

void TerrainSystem::Update(float deltaTime) {
    // By index: a swamp adds terrains from its tick.
    for (const List<Cell>& column : _terrains) {
        for (const Cell& cell : column) {
            // The count and the cell are read again on each pass, and the copied reference keeps a
            // terrain alive through its own tick even if that takes it off the list.
            for (int i = 0; cell && i < cell->Count(); ++i) Ref<TileTerrain>((*cell)[i])->Update(deltaTime);
        }
    }
}

Task<> TerrainSystem::OnBeforeFightStart(CancellationToken cancellationToken) {
    const auto game = Game();
    for (const auto& listener : AllOfType<IBeforeFightStartListener>(AllTerrains())) listener->OnBeforeFightStart();
    // The listeners queue items for removal and replacement, so this wait comes after them. The
    // global tasks come last and therefore work on the items that result, as the switch does when
    // it shuffles.
    co_await game->DestroyAndCreateViewAsync(cancellationToken);
    for (const auto& task : _beforeFightStartGlobalTasks.Values()) co_await task(game, cancellationToken);
}

void TerrainSystem::RegisterBeforeFightStartGlobalTask(const Engine::Type& callerType, BeforeFightStartTask task) {
    // Registering again under the same class replaces the task. Clear leaves it in place, so a
    // task must cope with a board that no longer has its terrains.
    _beforeFightStartGlobalTasks.Set(&callerType, std::move(task));
}

int TerrainSystem::GetCurrentTerrainGroupId(const Ref<ChapterConfig>& chapterConfig, int day) {
    int latest = 0;
    for (const auto& [firstDay, groupId] : chapterConfig->Terrain) {
        // Stopping here relies on the days being in ascending order. With groups 10 from day 1 and
        // 20 from day 5, day 4 gives 10 and day 5 gives 20.
        if (day < firstDay) break;
        latest = Math::Max(latest, firstDay);
    }
    return latest < 1 ? 0 : chapterConfig->Terrain[latest];
}

void TerrainSystem::CheckTerrain(const Ref<ChapterConfig>& chapterConfig, int day, bool fromRestore) {
    const int groupId = GetCurrentTerrainGroupId(chapterConfig, day);
    // A new day within the same group leaves the terrains standing, with their views and unsaved
    // state.
    if (groupId != _groupId || fromRestore) ApplyTerrainGroup(groupId, fromRestore);
}

void TerrainSystem::ApplyTerrainGroup(int groupId, bool fromRestore) {
    Clear();
    // Recorded even if the id has no row, so the next day of that group does not try again.
    _groupId = groupId;
    if (groupId < 1) {
        const auto game = Game();
        game->DispatchEvent<TileTerrainApplied>(game, CurrentTerrainIDs(), ListRef<int>());
    } else if (const auto group = GroupRow(groupId)) {
        Place(group->FixedTerrains, fromRestore, true);
    }
}

void TerrainSystem::CheckTerrainByRow(int row, const Ref<ChapterConfig>& chapterConfig, int day) {
    ApplyTerrainGroupByRow(GetCurrentTerrainGroupId(chapterConfig, day), row);
}

void TerrainSystem::ApplyTerrainGroupByRow(int groupId, int row) {
    const auto group = groupId < 1 ? nullptr : GroupRow(groupId);
    if (!group) return;
    // `row` is a count and y starts at 0, so a board grown to 6 rows takes the placements with y =
    // 5. TryCreateTerrain had refused them while they lay outside the board.
    const List<TileTerrainData> placements =
        group->FixedTerrains.Where([&](const TileTerrainData& data) { return data.Index.y == row - 1; });
    // Unlike the whole board, a new row records the ids of the placements that were refused.
    Place(placements, false, false);
}

void TerrainSystem::Place(const List<TileTerrainData>& placements, bool fromRestore, bool recordPlaced) {
    const auto newIds = NewList<int>();
    for (const auto& [index, id] : placements) {
        // The creation stands first in the condition so that it runs for ids that have appeared
        // before as well.
        if (TryCreateTerrain(index, id, fromRestore) != recordPlaced || _appearedTileTerrains.Contains(id)) continue;
        _appearedTileTerrains.Add(id);
        newIds->Add(id);
    }
    const auto game = Game();
    game->DispatchEvent<TileTerrainApplied>(game, CurrentTerrainIDs(), newIds);
}

bool TerrainSystem::TryCreateTerrain(Vector2Int index, int id, bool fromRestore) {
    const auto board = Game()->Board();
    if (!board->CheckIndexValid(index)) return false;
    const auto config = ConfigManager::GetConfig<TileTerrainConfigTable>()->GetRowData(id);
    if (!config) return false;
    const auto sharesLayer = [&](const Ref<TileTerrain>& other) { return other->Layer() == config->Layer; };
    // Checked before the terrain is built, because its constructor already makes views and may put
    // an item on the cell.
    if (AnyTerrain<TileTerrain>(index, sharesLayer)) return false;

    const auto terrain = TerrainFactory::CreateTileTerrain(id, board->Item(index));
    if (!terrain) return false;
    SetTerrain(index, terrain);
    // A fresh terrain writes its starting day to the cache here; on a restore the saved day
    // stands.
    terrain->Init(fromRestore);
    return true;
}

// Does not check the layer, so a caller that skips TryCreateTerrain must keep to one terrain per
// layer itself.
void TerrainSystem::SetTerrain(Vector2Int index, const Ref<TileTerrain>& terrain) {
    Cell& cell = CellOf(_terrains, index);
    if (!cell) cell = NewList<Ref<TileTerrain>>();
    cell->Add(terrain);
}

// The terrain is taken by value, so a caller may pass an entry of the cell's own list and it
// outlives its removal.
void TerrainSystem::RemoveTerrain(Vector2Int index, Ref<TileTerrain> terrain) {
    terrain->RemoveDecoration();
    // Mends a null list error: a terrain whose cell a group change has already emptied has no list to leave.
    if (const Cell cell = Item(index)) cell->Remove(terrain);
}

void TerrainSystem::Clear() {
    for (const auto& terrain : AllTerrains()) terrain->RemoveDecoration();
    for (List<Cell>& column : _terrains) {
        for (Cell& cell : column) {
            // Emptied before it is dropped, because Item hands out the same list and a holder
            // would otherwise still see the old terrains.
            if (cell) cell->Clear();
            cell = nullptr;
        }
    }
}

// The result is a copy, so a loop over it is not disturbed when terrains are added or removed
// meanwhile.
List<Ref<TileTerrain>> TerrainSystem::AllTerrains() const {
    List<Ref<TileTerrain>> all;
    for (const List<Cell>& column : _terrains) {
        for (const Cell& cell : column) {
            if (cell) all.AddRange(*cell);
        }
    }
    return all;
}

List<int> TerrainSystem::CurrentTerrainIDs() const {
    return AllTerrains().Select([](const Ref<TileTerrain>& terrain) { return terrain->Id(); });
}

}  // namespace App::GamePlay::Tiles::Module
