// Outlines, for a while, the items that a tapped one could merge with.
#include "battle/board/input/TileItemHighlighter.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"

namespace App::GamePlay {

using Tiles::Module::IMerge;

// Switches on the outlines of the board's items that match a given one, and switches them off when
// a timer runs out. HighlightAllMergeable starts the timer and remembers the outlines, Update
// counts down, and ClearAllHighlight works only on those remembered.
void TileItemHighlighter::SetGame(const Ref<GamePlay::Game>& game) {
    _game = game;
    _highlightedItems.Clear();
}

void TileItemHighlighter::HighlightAllMergeable(const Ref<IMerge>& origin) {
    _timer = BoardSupport::ViewConst()->ClickHighlightDuration;
    for (const Ref<Tiles::TileSlot>& slot : *_game->Board()) {
        if (!Tiles::Module::MergeExtension::CheckMatch(origin, slot->GetComponent<IMerge>())) continue;
        if (const auto outline = slot->GetComponent<IHighlightable>()) {
            outline->SetHighlight(true);
            _highlightedItems.Add(outline);
        }
    }
}

void TileItemHighlighter::ClearAllHighlight() {
    for (const Ref<IHighlightable>& outline : _highlightedItems) outline->SetHighlight(false);
    _highlightedItems.Clear();
}

void TileItemHighlighter::Update(float deltaTime) {
    // Below zero means at rest. A timer that stops at exactly 0 clears once more on the next
    // update, with an empty list.
    if (_timer < 0) return;
    _timer -= deltaTime;
    if (_timer <= 0) ClearAllHighlight();
}

}  // namespace App::GamePlay
