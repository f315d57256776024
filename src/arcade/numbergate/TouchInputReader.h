// Turns the player's drags into swaps. A held tile can be dragged on through several cells.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"

namespace App::Arcade::NumberGate {

// Holds one pointer and one tile at a time. OnPointerDown sets both and ClearSelection drops both;
// in between, a tile that finds itself to be the dragged hero leaves its position to the finger.
class TouchInputReader : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler,
                         public IPointerClickHandler {
public:
    // Stands for no finger holding a tile, which is when a new touch may pick one up.
    static constexpr int InvalidPointer = -2;
    /// A squared distance.
    static constexpr float DragThreshold = 0.03f;

    void Init(const Ref<NumberGateGame>& game);
    const Ref<TileHero>& DraggingHero() const { return _draggingHero; }
    // Also called by a tile that is removed while held.
    void ClearSelection();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// A tap does nothing.
    void OnPointerClick(const PointerEvent& event) override {}

protected:
    void Awake() override { _camera = Camera::Main(); }

private:
    Vector2 BoardPointOf(const PointerEvent& event) const;
    Vector2Int DragTarget(Vector2 point) const;
    void FollowHero();

    Weak<NumberGateGame> _game;
    Ref<Camera> _camera;
    Plane _raycastPlane;
    // The held tile's cell and, below, its resting place on the board. Both are stale once nothing
    // is held.
    Vector2Int _selectedIndex;
    Vector2 _selectedItemPositionCache;
    int _selectingPointer = InvalidPointer;
    bool _dragged = false;
    Ref<TileHero> _draggingHero;
};

}  // namespace App::Arcade::NumberGate
