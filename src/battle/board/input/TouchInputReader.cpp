// Turns the pointer on the player's own board into drags, holds and taps.
#include "battle/board/input/TouchInputReader.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/input/ItemDestroyer.h"
#include "battle/board/input/TileItemHighlighter.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/skills/SkillSet.h"
#include "engine/render/Camera.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay {

using BoardSupport::ViewConst;
using Tiles::TileSlot;

namespace {

// Follows one pointer from press to release and turns it into a move, a removal by holding, or a
// return to the cell. OnPointerDown records the item, its cell and the pointer; OnDrag moves the
// picture within a limited reach, and OnPointerUp derives the target cell from that same limited
// position. Update counts the hold until a drag begins. ClearSelection ends the gesture but leaves
// _dragged set, so that a click that follows a drag is ignored; a click without one outlines the
// items to merge with.
constexpr float Diagonal = 0.70710677f;
// Compared with a squared length, so the zone reaches about 0.17 world units from the cell's
// position.
constexpr float SquaredDeadZone = 0.03f;
constexpr float HoldEffectSeconds = 1;

/// Empty while no battle is loaded.
Ref<Game> OwnGame() {
    const Ref<Game>& game = GameManager::Instance()->SelfGame();
    return game && game->Loaded() && game->Root() ? game : nullptr;
}

Ref<Game> PlayerGame() {
    return GameManager::Instance()->SelfGame();
}

bool CanMoveDiagonally() {
    return OwnGame()->SkillSet()->GetGlobalFieldValue(SkillField::DiagonallyMove) > 0;
}

}  // namespace

const List<Vector2> TouchInputReader::FourDirections{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The diagonals have length 1 like the others, so that dot products compare direction alone. For a
// pull of (1, 0.2), right scores 1 and the diagonal 0.85; an unscaled (1, 1) would score 1.2 and
// win.
const List<Vector2> TouchInputReader::OctDirections{{1, 0},
                                                    {-1, 0},
                                                    {0, 1},
                                                    {0, -1},
                                                    {Diagonal, Diagonal},
                                                    {Diagonal, -Diagonal},
                                                    {-Diagonal, Diagonal},
                                                    {-Diagonal, -Diagonal}};

void TouchInputReader::Awake() {
    _camera = Camera::Main();
}

void TouchInputReader::OnPointerDown(const PointerEvent& event) {
    const Ref<Game> game = OwnGame();
    // While one pointer holds an item, a press by another is ignored, as is any press before the
    // running operation has finished.
    if (!game || !game->OperationFinished() || HasSelection()) return;
    // Reset before the tests below, so that a press that selects nothing can still count as a
    // click.
    _dragged = false;

    const Vector2 pointer = GetWorldPosition(event.Position);
    Vector2Int index;
    if (!game->Board()->IsPositionOnBoard(pointer, index)) return;
    if (OnPointerDownCondition && !OnPointerDownCondition(index)) return;
    const Ref<TileSlot> slot = game->Board()->Item(index);
    if (!slot->Interactable() || slot->Vacant()) return;

    _selectedItem = slot->Item();
    _selectedLife = _selectedItem->Life();
    _selectedIndex = index;
    _selectingPointer = event.PointerId;
    _selectedItemPositionCache = slot->Position();
    // Keeps the picture from jumping to the finger. For a cell at (2, 3) pressed at (2.25, 3) the
    // offset is (-0.25, 0), and a pointer at (2.5, 3) then puts the picture at (2.25, 3).
    _selectStartOffset = _selectedItemPositionCache - pointer;
    game->MergeTip()->Reset();
}

bool TouchInputReader::HasSelection() const {
    return _selectingPointer != InvalidPointer;
}

bool TouchInputReader::SelectedPictureIsCurrent() const {
    // A pooled item may be the same object in a new life, so holding the reference is not enough
    // to know it is still the one picked up.
    return _selectedItem && _selectedItem->Life() == _selectedLife && _selectedItem->GetTransform();
}

// Any drag or release ends the tip and the hold; only the selecting pointer gets further.
bool TouchInputReader::ContinueGesture(const PointerEvent& event) {
    if (const Ref<Game> game = OwnGame()) game->MergeTip()->Reset();
    // Done before the selection is checked: a removal by holding has already cleared it, and the
    // release must still hide the effect.
    HideHoldEffect();
    // Mends an error at every pointer event: a battle left while a finger holds an item has no board any more.
    return HasSelection() && OwnGame() && event.PointerId == _selectingPointer;
}

void TouchInputReader::OnDrag(const PointerEvent& event) {
    if (!ContinueGesture(event)) return;
    // Set even when the picture does not move. It stops the hold count and the click that may
    // follow.
    _dragged = true;
    Vector2 position;
    // Mends a stray picture: a selected item that went back to its pool may be drawn elsewhere by now.
    if (GetMovedPosition(GetWorldPosition(event.Position), position) && SelectedPictureIsCurrent())
        _selectedItem->GetTransform()->SetPosition(position);
}

void TouchInputReader::OnPointerUp(const PointerEvent& event) {
    if (!ContinueGesture(event)) return;
    Vector2 position;
    const bool moved = GetMovedPosition(GetWorldPosition(event.Position), position);
    const Vector2Int target = moved ? GetDragTargetIndex(position) : _selectedIndex;
    // A release near the start and a refused target both put the picture back, and no move is
    // requested.
    if (target == _selectedIndex || (OnPointerUpCondition && !OnPointerUpCondition(target))) {
        ReturnSelectedTile();
        return;
    }
    const Ref<Game> game = OwnGame();
    game->Filler()->CalculateWeightSign = true;
    game->MoveTile(_selectedIndex, target);
    // The picture is left where the drag put it, so that the move can start from there.
    ClearSelection();
}

void TouchInputReader::OnPointerClick(const PointerEvent& event) {
    const Ref<Game> game = PlayerGame();
    if (!game->OperationFinished() || _dragged) return;
    Vector2Int index;
    if (!game->Board()->IsPositionOnBoard(GetWorldPosition(event.Position), index)) return;

    // The old outlines go first, so a tap on an item that cannot merge simply removes them.
    game->Highlighter()->ClearAllHighlight();
    const auto face = game->Board()->Item(index)->GetComponent<Tiles::Module::IMerge>();
    if (face && face->CanMerge()) game->Highlighter()->HighlightAllMergeable(face);
}

void TouchInputReader::Update() {
    const Ref<Game> game = OwnGame();
    // Mends an error at every frame: a battle left while a finger holds an item has no board any more.
    if (_dragged || CloseDestroyTile || !HasSelection() || !game) return;
    const Ref<TileSlot> slot = game->Board()->Item(_selectedIndex);
    // Looked up anew at each frame, because the item may have left the cell while the finger
    // stayed down.
    if (slot->Vacant() || !slot->Item()->CanDestroyDirectly()) return;

    _holdTimer += Time::DeltaTime();
    const float duration = ViewConst()->Hold2DestroyDuration;
    // The effect covers the last second: with a duration of 2.5 it shows after 1.5 seconds, and
    // the item goes after 2.5.
    if (_holdTimer > duration - HoldEffectSeconds) ShowHoldEffect();
    if (_holdTimer > duration) DestroyHeldItem();
}

void TouchInputReader::ShowHoldEffect() {
    // Created on first use and afterwards only shown, hidden and moved.
    if (!_destroyEffect) _destroyEffect = Instantiate(ViewConst()->Hold2DestroyEffect->Load<GameObject>());
    _destroyEffect->GetTransform()->SetPosition(_selectedItemPositionCache);
    _destroyEffect->SetActive(true);
}

void TouchInputReader::HideHoldEffect() {
    if (_destroyEffect) _destroyEffect->SetActive(false);
}

void TouchInputReader::DestroyHeldItem() {
    const Ref<Game> game = OwnGame();
    const Vector2Int index = _selectedIndex;
    // Ends the gesture first, so that the next Update does not remove a second item and further
    // drags of this pointer are ignored.
    ClearSelection();
    const auto hero = game->Board()->Item(index)->GetComponent<Tiles::Module::TileItemHero>();
    // The talent is drawn only for heroes; other items go straight to the plain removal.
    if (hero && game->Destroyer()->DrawCoinTalent()) {
        // Free of any operator, so that the player may go on touching the board meanwhile.
        game->DestroyAsyncJob()->AddItem(hero->Owner());
        hero->ChangeToCoin(index);
        game->DestroyAndCreateViewAndSolveAsync(game->CancellationToken()).Forget();
    } else {
        game->DestroyTile(index);
        OnDestroyTile.Invoke();
    }
}

Vector2 TouchInputReader::GetWorldPosition(Vector2 screenPosition) const {
    return _camera->ScreenToWorldPoint(screenPosition);
}

bool TouchInputReader::GetMovedPosition(Vector2 worldPosition, Vector2& position) const {
    const Board& board = *OwnGame()->Board();
    position = worldPosition + _selectStartOffset;
    const Vector2 pull = position - _selectedItemPositionCache;
    const float distance = pull.Magnitude();
    // Within one tile's width the picture follows freely. A distance of zero also leaves here,
    // reported as no movement, so the division below has a positive divisor.
    if (distance <= board.TileSize().x) return distance > 0;

    // Shortens the pull to one tile's width and keeps its direction: with a width of 2, a pull of
    // (3, 4) has length 5 and becomes (1.2, 1.6).
    position = _selectedItemPositionCache + pull * board.TileSize().x / distance;
    Vector2Int cell;
    // One width along a diagonal stops short of the neighbour's centre: with tiles of 1 by 1 it
    // reaches about (0.71, 0.71), not (1, 1). Taking the centre of the cell reached closes that
    // gap.
    if (CanMoveDiagonally() && board.IsPositionOnBoard(position, cell)) position = board.Index2Position(cell);
    return true;
}

Vector2Int TouchInputReader::GetDragTargetIndex(Vector2 position) const {
    const Vector2 pull = position - _selectedItemPositionCache;
    if (pull.SqrMagnitude() < SquaredDeadZone) return _selectedIndex;

    const Board& board = *OwnGame()->Board();
    // The direction with the largest dot product lies closest to the pull. For (0.9, 0.4), right
    // scores 0.9 and the diagonal about 0.92, so the diagonal wins only where diagonal moves are
    // allowed.
    const Vector2 direction = EnumerableExtend::MaxObject(CanMoveDiagonally() ? OctDirections : FourDirections,
                                                          [&](Vector2 way) { return Vector2::Dot(way, pull); });
    // Scaled for each axis, as tiles may be wider than high. A diagonal step covers about 0.71 of
    // a tile each way, which is past the border at one half and so falls in the diagonal
    // neighbour. The cell may lie off the board, which is how an item is thrown out.
    const Vector2 step{direction.x * board.TileSize().x, direction.y * board.TileSize().y};
    return board.Position2Index(_selectedItemPositionCache + step);
}

void TouchInputReader::ClearSelection() {
    _selectedItem = nullptr;
    _selectingPointer = InvalidPointer;
    // Each selection starts its hold from zero, so time from an earlier press does not count.
    _holdTimer = 0;
    PlayerGame()->MergeTip()->Reset();
}

void TouchInputReader::ReturnSelectedTile() {
    // Mends a stray picture: a selected item that went back to its pool may be drawn elsewhere by now.
    if (HasSelection() && SelectedPictureIsCurrent())
        _selectedItem->GetTransform()->SetPosition(_selectedItemPositionCache);
    ClearSelection();
}

}  // namespace App::GamePlay
