// Turns the pointer on the player's own board into drags, holds and taps.
#pragma once

#include "battle/board/TileItem.h"
#include "engine/ui/PointerEvents.h"

namespace App::GamePlay {

/// Sits on the object of the battle scene that catches the pointer.
class TouchInputReader : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler,
                         public IPointerClickHandler {
public:
    static constexpr int InvalidPointer = -2;
    static const List<Vector2> FourDirections;
    static const List<Vector2> OctDirections;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Vector2 GetWorldPosition(Vector2 screenPosition) const;
    /// Where the selected item is drawn for a pointer at `worldPosition`. False when it has not moved at all.
    bool GetMovedPosition(Vector2 worldPosition, Vector2& position) const;
    /// The neighbour that an item drawn at `position` is headed for, which may lie off the board; or its own cell.
    Vector2Int GetDragTargetIndex(Vector2 position) const;
    void ClearSelection();
    void ReturnSelectedTile();

    /// For tutorials. When set, these say which cell may be picked up and which may be moved to.
    Callback<bool(Vector2Int)> OnPointerDownCondition;
    Callback<bool(Vector2Int)> OnPointerUpCondition;
    /// A hold has destroyed an item.
    Action<> OnDestroyTile;
    /// Switches hold-to-destroy off.
    bool CloseDestroyTile = false;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The selection belongs to its cell: a hold acts on whatever item is there now.
    bool HasSelection() const;
    /// The selected item is still in the life it was selected in, so its picture is its own.
    bool SelectedPictureIsCurrent() const;
    bool ContinueGesture(const PointerEvent& event);
    void ShowHoldEffect();
    void HideHoldEffect();
    void DestroyHeldItem();

    Ref<Camera> _camera;
    Vector2Int _selectedIndex;
    Ref<Tiles::TileItem> _selectedItem;
    int _selectedLife = 0;
    Vector2 _selectedItemPositionCache;
    Vector2 _selectStartOffset;
    int _selectingPointer = InvalidPointer;
    bool _dragged = false;
    float _holdTimer = 0;
    Ref<GameObject> _destroyEffect;
};

}  // namespace App::GamePlay
