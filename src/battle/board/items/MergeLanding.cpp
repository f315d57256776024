// Hands out the cells on which the results of one merge land.
#include "battle/board/items/MergeLanding.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/terrain/CellTerrains.h"
#include "battle/skills/SkillSet.h"

namespace App::GamePlay::Tiles::Module {

// Keeps a queue of the cells that a match offers, in the match's order of priority and without its
// invalid entries, and gives them out from the front. Each cell given out is also marked in the
// shared occupied map, so that later users of the map see it as taken. Callers ask HasCell before
// Take, which expects a cell to be left.
MergeLanding::MergeLanding(const Ref<Match>& match, const Ref<BoolGrid>& occupiedMap) : _occupiedMap(occupiedMap) {
    const Ref<Match::LandingOrder> order = match->IterateIndicesWithPriority(occupiedMap);
    for (const Vector2Int index : *order) {
        if (index != Match::InvalidIndex) _free.Add(index);
    }
}

Vector2Int MergeLanding::Take() {
    const Vector2Int index = _free.TakeFirst();
    _occupiedMap->SetItem(index, true);
    return index;
}

List<Vector2Int> MergeLanding::TakeCaged(const GamePlay::Game& game) {
    // Looks at every cell left, not just the front one; a single active cage is enough.
    List<Vector2Int> caged = _free.Where([&](Vector2Int index) {
        const auto cages = game.Board()->Item(index)->TerrainsOf<TerrainWithRopeCage>();
        return cages.Any([](const auto& cage) { return cage->Active(); });
    });
    for (const Vector2Int index : caged) _occupiedMap->SetItem(index, true);
    while (HasCell() && caged.Contains(_free.First())) _free.RemoveAt(0);
    return caged;
}

void DrawStepForLargeMerge(GamePlay::Game& game) {
    const float chance = game.SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentRandomAddStepWhenFiveMerge);
    if (BoardSupport::Draw(chance)) game.SetStep(game.Step() + 1);
}

}  // namespace App::GamePlay::Tiles::Module
