// Outlines, for a while, the items that a tapped one could merge with.
#pragma once

#include "battle/board/TileCapabilities.h"

namespace App::GamePlay {

class TileItemHighlighter : public Object {
public:
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game);

    void HighlightAllMergeable(const Ref<Tiles::Module::IMerge>& origin);
    void ClearAllHighlight();
    void Update(float deltaTime);

private:
    Weak<GamePlay::Game> _game;
    float _timer = 0;
    List<Ref<IHighlightable>> _highlightedItems;
};

}  // namespace App::GamePlay
