// Nudges an item toward the best move when the player has been idle.
#pragma once

#include "battle/board/TileCapabilities.h"

namespace Engine {
class TweenSequence;
}

namespace App::GamePlay {

class MergeTip : public Object {
public:
    struct MoveTip {
        Vector2Int CenterIndex;
        Vector2Int MoveOffset;
        int MatchLength = 0;
    };

    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }

    void Update(float deltaTime);
    /// Puts the hinted item back and starts the idle time anew.
    void Reset();
    /// Puts the hinted item back; no tip comes until the next `Reset`.
    void CloseMergeTip();

private:
    using Face = Ref<Tiles::Module::IMerge>;

    void FindTip();
    void Animate();
    void Offer(MoveTip tip);
    void AddMoveTip(Vector2Int center, const Face& origin, Vector2Int offset);
    void AddMoveAwayTip(Vector2Int center, Vector2Int offset);
    int GetMoveLinearMatchLength(Vector2Int target, const Face& origin, Vector2Int offset) const;
    bool CheckHasQuadMatch(Vector2Int target, const Face& origin, Vector2Int offset) const;
    /// How many cells in a row match, beginning next to `from`.
    int RunLength(Vector2Int from, Vector2Int direction, const Face& origin, int limit) const;
    bool TestMergeMatch(Vector2Int index, const Face& origin) const;

    Weak<GamePlay::Game> _game;
    float _timer = 0;
    List<MoveTip> _tips;
    int _maxMatchLength = 0;
    bool _tipFindFinished = false;
    MoveTip _currentTip;
    Ref<TweenSequence> _animationSequence;
};

}  // namespace App::GamePlay
