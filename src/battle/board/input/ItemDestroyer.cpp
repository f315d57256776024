// Removes items from the board and refills it.
#include "battle/board/input/ItemDestroyer.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/skills/SkillSet.h"

namespace App::GamePlay {

// Empties the given cells, waits for the destroy job to finish with their items and then has the
// board refilled. DestroyItem starts this work through Run, and DestroyItemAsync does it and keeps
// the result that Destroyed gives.
Task<> ItemDestroyer::DestroyItem(List<Vector2Int> indices, CancellationToken cancellationToken) {
    return Run([&] { return DestroyItemAsync(std::move(indices), cancellationToken); });
}

Task<> ItemDestroyer::DestroyItemAsync(List<Vector2Int> indices, CancellationToken cancellationToken) {
    const auto game = Game();
    _destroyedAny = false;
    for (const Vector2Int index : indices) {
        const Ref<Tiles::TileSlot> slot = game->Board()->Item(index);
        // An index that is listed twice adds its item only once, as the first pass has already
        // emptied the cell.
        if (slot->Vacant()) continue;
        _destroyAsyncJob->AddItem(slot->Item());
        slot->SetItem(nullptr);
    }
    if (!_destroyAsyncJob->Any()) co_return;
    // Set before the first wait, so the answer is there while the job still runs.
    _destroyedAny = true;
    co_await _destroyAsyncJob->ExecuteAsync(cancellationToken);
    co_await game->Filler()->RefillAsync(cancellationToken);
}

bool ItemDestroyer::DrawCoinTalent() const {
    return BoardSupport::Draw(
        Game()->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentCreateCoinWhenDestroyHero));
}

}  // namespace App::GamePlay
