// What the recycling list, grid and grouped grid have in common.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

enum class Axis { Horizontal, Vertical };

/// Which of a grid's cell size and its count per line is given; the other follows from the viewport.
enum class ItemAdpter { FixedSize, FixedCount };

/// Equal cells in lines. Places are measured from the upper left corner, with y growing downwards.
struct ItemInfo {
    /// The direction of a line; the view scrolls along the other axis.
    Axis StartAxis = Axis::Horizontal;
    int ConstraintCount = 1;
    Vector2 ItemSize{50, 50};
    Vector2 Spacing;
    RectOffset Padding;

    /// The index into a vector of the direction of a line, and of the direction in which lines follow each other.
    int Along() const { return StartAxis == Axis::Horizontal ? 0 : 1; }
    int Across() const { return 1 - Along(); }

    void FitInto(Vector2 viewport, ItemAdpter adapter);
    int LineCount(int itemCount) const { return (itemCount + ConstraintCount - 1) / ConstraintCount; }
    Vector2 PlaceOf(int index) const;
    /// Padding included.
    Vector2 SizeFor(int itemCount) const;
};

/// A scroll view whose cells are placed by code, from the content's pivot, which the template puts at its upper left.
class CellScrollView : public ScrollView {
protected:
    /// Has `OnScrolled` called at each move of the content from now on.
    void ListenToScrolling();
    /// Anchors the content at the viewport's upper left corner, where it starts, and scrolls along `axis` only.
    void HangContent(Axis axis);
    virtual void OnScrolled(Vector2 normalizedPosition) = 0;

    /// The viewport's rectangle in the content's own space, with y growing downwards.
    Rect VisibleArea() const;
    /// The pointer's movement along the scroll axis.
    float DragOffset(const PointerEvent& event) const { return Horizontal ? event.Delta.x : event.Delta.y; }
    void ScrollToStart();

    Ref<RectTransform> CreateCell(const Ref<GameObject>& cellTemplate) const;
    /// Pins the cell's own `corner` to the same corner of the content.
    static void PinCell(RectTransform& cell, Vector2 corner, Vector2 size);

    static constexpr Vector2 UpperLeft{0, 1};
};

}  // namespace App::UI::Utility
