// Nudges an item toward the best move when the player has been idle.
#include "battle/board/merging/MergeTip.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/skills/SkillSet.h"
#include "engine/tween/Tweens.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay {

using BoardSupport::PlayConst;
using Tiles::TileSlot;
using Tiles::Module::IMerge;
using Tiles::Module::MergeExtension;

namespace {

// Waits until the board has been at rest for a set time, then picks one of the moves with the
// longest match and rocks its item to and fro. FindTip tries each movable item in each direction;
// AddMoveTip rates a swap and AddMoveAwayTip a throw over the edge, and both hand their result to
// Offer, which keeps a rising bar in _maxMatchLength. Nothing is moved on the board while rating,
// so the helpers must allow for the item still standing in its old cell. One search is made per
// Reset.
constexpr Vector2Int StraightOffsets[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr Vector2Int DiagonalOffsets[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int MoveRunLimit = 3;
constexpr int DropRunLimit = 2;
constexpr int ShortestLine = 3;
constexpr int SquareLength = 4;
constexpr int NudgeCount = 2;
constexpr float NudgeSeconds = 0.2f;
constexpr float RestSeconds = 0.36f;

bool HoldsMovableItem(const TileSlot& slot) {
    return !slot.Vacant() && slot.Interactable() && slot.CanFill();
}

}  // namespace

void MergeTip::Update(float deltaTime) {
    // Time spent while an operation runs isn't counted, but it doesn't clear the timer either;
    // only Reset does that.
    if (_tipFindFinished || PlayConst()->MergeTipEnabled == 0 || !_game->OperationFinished()) return;
    _timer += deltaTime;
    if (_timer > PlayConst()->MergeTipDelay) FindTip();
}

void MergeTip::Reset() {
    _timer = 0;
    _tipFindFinished = false;
    if (!_animationSequence) return;
    // The tween must stop before the item is put back, or it would go on moving it.
    std::exchange(_animationSequence, nullptr)->Kill();
    const Ref<TileSlot> slot = _game->Board()->Item(_currentTip.CenterIndex);
    // Mends a failed reset: a rule may have emptied the hinted cell, or the battle left, since the hint began.
    if (!slot->Vacant() && _game->Root()) slot->Item()->GetTransform()->SetPosition(slot->Position());
}

void MergeTip::CloseMergeTip() {
    Reset();
    // Set after Reset, which clears this flag.
    _tipFindFinished = true;
}

void MergeTip::FindTip() {
    _tips.Clear();
    // The threshold is the first bar: shorter matches never enter the list.
    _maxMatchLength = PlayConst()->MergeTipThreshold;
    const bool diagonal = _game->SkillSet()->GetGlobalFieldValue(SkillField::DiagonallyMove) > 0;
    for (const Ref<TileSlot>& slot : *_game->Board()) {
        const Face face = slot->GetComponent<IMerge>();
        if (!face || !face->CanMerge() || !HoldsMovableItem(*slot)) continue;
        for (const Vector2Int offset : StraightOffsets) AddMoveTip(slot->Index(), face, offset);
        if (!diagonal) continue;
        for (const Vector2Int offset : DiagonalOffsets) AddMoveTip(slot->Index(), face, offset);
    }
    // Set even when no move was found, so the search isn't repeated on each update.
    _tipFindFinished = true;
    if (_tips.IsEmpty()) return;

    // Tips taken before the bar rose are still listed: lengths 3, 3, 4, 4 leave the two 4s. The
    // last one added always equals the bar, so the list can't become empty here.
    _tips.RemoveAll([this](const MoveTip& tip) { return tip.MatchLength != _maxMatchLength; });
    _currentTip = ListExtend::Random(_tips);
    Animate();
}

void MergeTip::Animate() {
    const Board& board = *_game->Board();
    const Ref<Transform> item = board.Item(_currentTip.CenterIndex)->Item()->GetTransform();
    const Vector2 from = board.Index2Position(_currentTip.CenterIndex);
    // For a throw this cell lies off the board, so only its position is asked for, not its slot.
    const Vector2 to = board.Index2Position(_currentTip.CenterIndex + _currentTip.MoveOffset);
    const Vector2 middle = from + (to - from) * 0.5f;

    _animationSequence = Tweens::Sequence();
    for (int i = 0; i < NudgeCount; ++i) {
        _animationSequence->Append(Tweens::Move(item, middle, NudgeSeconds)->SetEase(Ease::OutCubic))
            ->Append(Tweens::Move(item, from, NudgeSeconds)->SetEase(Ease::InCubic));
    }
    // One round lasts 2 × (0.2 + 0.2) + 0.36 = 1.16 seconds and repeats until Reset kills it.
    _animationSequence->AppendInterval(RestSeconds)->SetLoops(Engine::Tween::Endless);
}

void MergeTip::Offer(MoveTip tip) {
    if (tip.MatchLength < _maxMatchLength) return;
    _maxMatchLength = tip.MatchLength;
    _tips.Add(tip);
}

void MergeTip::AddMoveTip(Vector2Int center, const Face& origin, Vector2Int offset) {
    const Vector2Int target = center + offset;
    if (!_game->Board()->CheckIndexValid(target)) {
        // Only a straight move over the edge counts as a throw; a diagonal one gives no tip.
        if (offset.x == 0 || offset.y == 0) AddMoveAwayTip(center, offset);
        return;
    }
    // A swap needs a movable partner, and swapping two matching items would change nothing.
    if (!HoldsMovableItem(*_game->Board()->Item(target)) || TestMergeMatch(target, origin)) return;

    int length = GetMoveLinearMatchLength(target, origin, offset);
    if (_game->SkillSet()->GetGlobalFieldValue(SkillField::QuadMatches) > 0 &&
        CheckHasQuadMatch(target, origin, offset)) {
        // A square counts as 4, so it beats a line of 3 but leaves a line of 5 at 5.
        length = Math::Max(length, SquareLength);
    }
    Offer({center, offset, length});
}

// Throwing the item away lets the one above it drop into its cell.
void MergeTip::AddMoveAwayTip(Vector2Int center, Vector2Int offset) {
    const Board& board = *_game->Board();
    // An item in the top row has none above it to drop, so it gives no tip.
    const Vector2Int above = center + Vector2Int::Up;
    if (!board.CheckIndexValid(above) || !HoldsMovableItem(*board.Item(center))) return;
    const Face thrown = board.Item(center)->GetComponent<IMerge>();
    const Face dropping = board.Item(above)->GetComponent<IMerge>();
    if (!thrown || !thrown->DropSuggestEnabled() || !dropping || !dropping->CanMerge()) return;

    const auto run = [&](Vector2Int from, Vector2Int direction) {
        return RunLength(from, direction, dropping, DropRunLimit);
    };
    // The dropping item counts as 1 in its new cell. Its column falls with it, so the upward run
    // starts beyond its old cell, while the row and the cells below stay put. Two matches to the
    // right and none to the left give 1 + 2 = 3.
    const int length = 1 + Math::Max(run(center, Vector2Int::Right) + run(center, Vector2Int::Left),
                                     run(above, Vector2Int::Up) + run(center, Vector2Int::Down));
    if (length >= ShortestLine) Offer({center, offset, length});
}

int MergeTip::GetMoveLinearMatchLength(Vector2Int target, const Face& origin, Vector2Int offset) const {
    const auto run = [&](Vector2Int direction) {
        // The way back leads to the source cell, where the item still stands and would match
        // itself.
        return direction == -offset ? 0 : RunLength(target, direction, origin, MoveRunLimit);
    };
    return 1 + Math::Max(run(Vector2Int::Right) + run(Vector2Int::Left), run(Vector2Int::Up) + run(Vector2Int::Down));
}

bool MergeTip::CheckHasQuadMatch(Vector2Int target, const Face& origin, Vector2Int offset) const {
    return std::ranges::any_of(DiagonalOffsets, [&](Vector2Int corner) {
        // For a move to the right, corners with x = -1 are left out: their square would take in
        // the source cell.
        const bool facesAwayFromSource = corner.x * offset.x >= 0 && corner.y * offset.y >= 0;
        return facesAwayFromSource && TestMergeMatch(target + Vector2Int(corner.x, 0), origin) &&
               TestMergeMatch(target + Vector2Int(0, corner.y), origin) && TestMergeMatch(target + corner, origin);
    });
}

// Cells off the board fail TestMergeMatch, so a run ends at the edge; five matches with a limit of
// 3 give 3.
int MergeTip::RunLength(Vector2Int from, Vector2Int direction, const Face& origin, int limit) const {
    int length = 0;
    while (length < limit && TestMergeMatch(from + direction * (length + 1), origin)) ++length;
    return length;
}

bool MergeTip::TestMergeMatch(Vector2Int index, const Face& origin) const {
    const Board& board = *_game->Board();
    return board.CheckIndexValid(index) &&
           MergeExtension::CheckMatch(origin, board.Item(index)->GetComponent<IMerge>());
}

}  // namespace App::GamePlay
