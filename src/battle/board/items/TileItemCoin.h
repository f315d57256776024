// A coin. Three to five merge into a chest.
#pragma once

#include "battle/board/items/SpriteTile.h"

namespace App::GamePlay::Tiles::Module {

class TileItemCoin : public SpriteTile, public IMerge {
public:
    static constexpr int CoinId = 201;

    Ref<GameObject> LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) override;

    bool CanMerge() const override { return true; }
    int MergeID() const override { return CoinId; }
    int MergeRequireMin() const override { return 3; }
    int MergeRequireMax() const override { return 5; }
    bool DropSuggestEnabled() const override { return true; }
    bool CanProcessMerge() const override { return true; }
    bool CanRepeatMerge() const override { return false; }
    void ProcessMerge(const Ref<GamePlay::Game>& game, const Ref<Match>& match,
                      const Ref<BoolGrid>& occupiedMap) override;
    static bool IsQuadMatch(const List<Vector2Int>& indices);

    // These put a new item into the slot at `index` and queue its animation.
    static void CreateCoin(const Ref<GamePlay::Game>& game, Vector2Int index);
    static void CreateChest(const Ref<GamePlay::Game>& game, int grade, Vector2Int index);
    static void CreateChest(const Ref<GamePlay::Game>& game, int grade, int boxID, Vector2Int index);
};

}  // namespace App::GamePlay::Tiles::Module
