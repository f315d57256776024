// Hands out the cells on which the results of one merge land.
#pragma once

#include "base/Marks.h"
#include "battle/board/merging/Match.h"

namespace App::GamePlay::Tiles::Module {

/// Lives for one `ProcessMerge`.
class NOT_REFLECTED MergeLanding {
public:
    MergeLanding(const Ref<Match>& match, const Ref<BoolGrid>& occupiedMap);

    bool HasCell() const { return !_free.IsEmpty(); }
    /// The best cell that is left, marked as occupied.
    Vector2Int Take();
    /// Those of the cells that are left which lie in a rope cage: each gets back the item that it held. Only the
    /// caged cells at the front leave the queue; a merge takes at most one more cell, and never a caged one.
    List<Vector2Int> TakeCaged(const GamePlay::Game& game);

private:
    List<Vector2Int> _free;
    Ref<BoolGrid> _occupiedMap;
};

/// The talent that may give a step for a merge of five or more.
void DrawStepForLargeMerge(GamePlay::Game& game);

}  // namespace App::GamePlay::Tiles::Module
