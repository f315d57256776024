// The terrains of one board, and the part of their state that is saved with the level.
#pragma once

#include "base/Marks.h"
#include "battle/GameEvents.h"
#include "battle/board/terrain/TileTerrain.h"

namespace App::GamePlay::Tiles {
struct TileTerrainData;
}

namespace App::GamePlay::Tiles::Module {

class TileTerrainApplied : public GameEvent<List<int>, ListRef<int>> {
public:
    /// One id for each terrain on the board.
    const List<int>& CurrentTileTerrains() const { return Field2(); }
    /// The ids that this battle has not seen before; absent on a day without a group.
    const ListRef<int>& NewTileTerrains() const { return Field3(); }
};

/// The maps are by cell key.
class TileTerrainCacheData : public Object {
public:
    /// "3_5"
    static std::string Vector2IntToString(Vector2Int index);
    /// Throws on other text.
    static Vector2Int StringToVector2Int(const std::string& key);

    bool TryGetObstacleHp(Vector2Int index, int& hp) const;
    void SetObstacleHp(Vector2Int index, int hp);
    bool TryGetRopeCageHp(Vector2Int index, int& hp) const;
    void SetRopeCageHp(Vector2Int index, int hp);

    int LastSwitchDay = 0;
    Map<std::string, int> LastLevelChangedDay;
    Map<std::string, int> ObstacleHp;
    Map<std::string, int> RopeCageHp;
    /// The id of the terrain that has spread to the cell.
    Map<std::string, int> ScalableHeroAttributeTerrains;
    Map<std::string, bool> CurrentSwampIndexes;
    /// Both since the last step was spent.
    bool MatchedOnSwamp = false;
    bool SwampCopyChecked = false;
};

/// A restored level places its terrains anew from the day's group; they find their state in the cache.
class TerrainSystem : public Object {
public:
    using Cell = ListRef<Ref<TileTerrain>>;
    using BeforeFightStartTask = Callback<Task<>(Ref<GamePlay::Game>, CancellationToken)>;

    explicit TerrainSystem(const Ref<GamePlay::Game>& game) : _game(game) {}

    void Init(int width, int height);
    void AddRow(int preRowCount, int curRowCount);
    void Update(float deltaTime);
    Task<> OnBeforeFightStart(CancellationToken cancellationToken);
    /// Runs once before each fight, however many terrains of the class register it.
    void RegisterBeforeFightStartGlobalTask(const Engine::Type& callerType, BeforeFightStartTask task);

    /// 0 for a day without terrains.
    static int GetCurrentTerrainGroupId(const Ref<ChapterConfig>& chapterConfig, int day);
    /// Replaces all terrains when the day's group is another one, or the level is being restored.
    void CheckTerrain(const Ref<ChapterConfig>& chapterConfig, int day, bool fromRestore);
    void ApplyTerrainGroup(int groupId, bool fromRestore);
    // For a board that has grown: `row` is its new row count.
    void CheckTerrainByRow(int row, const Ref<ChapterConfig>& chapterConfig, int day);
    void ApplyTerrainGroupByRow(int groupId, int row);

    /// False outside the board, and on a cell that has a terrain of the same layer.
    bool TryCreateTerrain(Vector2Int index, int id, bool fromRestore);
    void SetTerrain(Vector2Int index, const Ref<TileTerrain>& terrain);
    void RemoveTerrain(Vector2Int index, Ref<TileTerrain> terrain);

    /// Absent for a cell that has had no terrain.
    Cell Item(int x, int y) const { return _terrains[x][y]; }
    Cell Item(Vector2Int index) const { return CellOf(_terrains, index); }
    const Grid<Cell>& Terrains() const { return _terrains; }
    /// Column by column.
    List<Ref<TileTerrain>> AllTerrains() const;
    List<int> CurrentTerrainIDs() const;

    // `T` is a terrain class or a listener interface; `test` takes a `const Ref<T>&`.
    template <class T, class Test>
    bool AnyTerrain(Test test) const {
        return AllOfType<T>(AllTerrains()).Any(test);
    }
    template <class T, class Test>
    bool AnyTerrain(Vector2Int index, Test test) const {
        const Cell cell = Item(index);
        return cell && cell->Any([&](const Ref<TileTerrain>& terrain) {
            const Ref<T> match = As<T>(terrain);
            return match && test(match);
        });
    }
    template <class T>
    List<Ref<T>> GetAllTerrains(Vector2Int index) const {
        const Cell cell = Item(index);
        return cell ? AllOfType<T>(*cell) : List<Ref<T>>();
    }

    const Ref<TileTerrainCacheData>& CacheData() const { return _cacheData; }
    const List<int>& AppearedTileTerrains() const { return _appearedTileTerrains; }
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }

private:
    /// Removes every terrain, which ends their subscriptions.
    void Clear();
    /// Records as appeared the ids of the placements that were made, or with `recordPlaced` false those refused.
    void Place(const List<TileTerrainData>& placements, bool fromRestore, bool recordPlaced);

    Weak<GamePlay::Game> _game;
    int _groupId = 0;
    SAVED Ref<TileTerrainCacheData> _cacheData = New<TileTerrainCacheData>();
    SAVED List<int> _appearedTileTerrains;
    Grid<Cell> _terrains;
    Map<const Engine::Type*, BeforeFightStartTask> _beforeFightStartGlobalTasks;
};

}  // namespace App::GamePlay::Tiles::Module
