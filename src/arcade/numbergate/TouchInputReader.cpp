/*
 * Maps pointer positions onto the board's plane and swaps the held tile with a neighbour once the
 * finger has moved far enough towards it. A drag is measured from the tile's current cell, and
 * FollowHero moves that origin on after a swap, so one drag can cross several cells, one per
 * event. Lifting the finger ends the selection.
 */
#include "arcade/numbergate/TouchInputReader.h"

#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/TileBoard.h"
#include "arcade/numbergate/TileHero.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr Vector2 FourDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void TouchInputReader::Init(const Ref<NumberGateGame>& game) {
    _game = game;
    const auto& root = game->Board()->BoardRoot();
    // Taken once, so Init has to come after Board::LoadAsync has set the root.
    _raycastPlane = {root->Rotation() * Vector3::Forward, root->Position()};
}

void TouchInputReader::ClearSelection() {
    _dragged = false;
    _selectingPointer = InvalidPointer;
    _draggingHero = nullptr;
}

Vector2 TouchInputReader::BoardPointOf(const PointerEvent& event) const {
    const Ray ray = _camera->ScreenPointToRay(event.Position);
    const auto distance = _raycastPlane.Raycast(ray);
    // A ray that misses the plane falls back to the camera's own conversion.
    const Vector3 point = distance ? ray.GetPoint(*distance) : _camera->ScreenToWorldPoint(event.Position);
    return _game->Board()->BoardRoot()->InverseTransformPoint(point);
}

// Below the threshold, about 0.17 of a cell, this is the held cell itself, which is no neighbour
// and so brings no swap. Beyond it, it is one step along the strongest axis: an offset of (0.5,
// 0.2) leads right. On a tie the earlier direction wins. The result can lie outside the grid.
Vector2Int TouchInputReader::DragTarget(Vector2 point) const {
    const Vector2 offset = point - _selectedItemPositionCache;
    if (offset.SqrMagnitude() < DragThreshold) return _selectedIndex;
    const Vector2 direction =
        std::ranges::max(FourDirections, {}, [&](Vector2 each) { return Vector2::Dot(each, offset); });
    return Board::Position2Index(_selectedItemPositionCache + direction);
}

void TouchInputReader::FollowHero() {
    _selectedIndex = {_draggingHero->X(), _draggingHero->Y()};
    _selectedItemPositionCache = _draggingHero->TargetPosition();
}

void TouchInputReader::OnPointerDown(const PointerEvent& event) {
    // While one finger holds a tile, a second one is ignored.
    if (!_game || !_game->Board() || _game->IsPaused() || _selectingPointer != InvalidPointer) return;
    _dragged = false;
    const Vector2Int cell = Board::Position2Index(BoardPointOf(event));
    if (!_game->Board()->IsStable(cell)) return;
    _draggingHero = _game->Board()->GetTile(cell.x, cell.y);
    _selectingPointer = event.PointerId;
    FollowHero();
}

void TouchInputReader::OnDrag(const PointerEvent& event) {
    if (event.PointerId != _selectingPointer || !_draggingHero) return;
    _dragged = true;
    const Vector2 point = BoardPointOf(event);
    const Vector2Int target = DragTarget(point);
    if (Board::IsValidGridPos(target) && Board::IsAdjacent(_selectedIndex, target)) {
        _game->Board()->AttemptSwap(_selectedIndex, target);
        FollowHero();
    }
    const Vector2 offset = point - _selectedItemPositionCache;
    if (!_draggingHero->View() || offset == Vector2{}) return;
    // The view follows the finger, but no further than one cell from its own place.
    _draggingHero->PlaceAt(_selectedItemPositionCache + Vector2::ClampMagnitude(offset, Board::TileSize));
}

void TouchInputReader::OnPointerUp(const PointerEvent& event) {
    if (event.PointerId != _selectingPointer) return;
    // Only one that still has a view: a hero changed under the finger has none, and the failure would keep the
    // selection, and every later touch out, for the rest of the game.
    if (_draggingHero && _draggingHero->View() && DragTarget(BoardPointOf(event)) == _selectedIndex)
        _draggingHero->PlaceAt(_selectedItemPositionCache);
    // With the selection gone, a tile left off its cell counts as moving and walks back.
    ClearSelection();
}

}  // namespace App::Arcade::NumberGate
