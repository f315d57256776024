/*
 * Works out where equal cells lie in lines and how large the content around them is, and gives
 * scrolling views the means to use it. `FitInto` has to run before places and sizes are asked for,
 * because it settles the count per line and the cell size that both use. Layout counts y downwards
 * while transforms count it upwards, so `VisibleArea` flips the sign.
 */
#include "ui/common/lists/CellScrollView.h"

namespace App::UI::Utility {

namespace {

Vector2 TotalOf(const RectOffset& padding) {
    return Vector2(padding.Horizontal(), padding.Vertical());
}

}  // namespace

void ItemInfo::FitInto(Vector2 viewport, ItemAdpter adapter) {
    const int along = Along();
    // The last cell of a line needs no spacing after it, so one spacing is added to the room
    // before dividing. Room 300, cells of 50 and spacing 10 give 310 / 60, so 5 cells. With a
    // fixed count of 5, each cell gets (300 - 40) / 5 = 52.
    const float room = (viewport - TotalOf(Padding))[along];
    if (adapter == ItemAdpter::FixedSize)
        ConstraintCount = Math::FloorToInt((room + Spacing[along]) / (ItemSize[along] + Spacing[along]));
    // A viewport narrower than one cell would give 0 per line, and every place would divide by it.
    ConstraintCount = std::max(ConstraintCount, 1);
    if (adapter == ItemAdpter::FixedCount)
        ItemSize[along] = (room - Spacing[along] * (ConstraintCount - 1)) / ConstraintCount;
}

Vector2 ItemInfo::PlaceOf(int index) const {
    Vector2 place(Padding.Left, Padding.Top);
    place[Along()] += (ItemSize + Spacing)[Along()] * (index % ConstraintCount);
    const int line = index / ConstraintCount;
    place[Across()] += (ItemSize + Spacing)[Across()] * line;
    return place;
}

Vector2 ItemInfo::SizeFor(int itemCount) const {
    Vector2 cells;
    // A full line is counted even when the items do not fill one.
    cells[Along()] = static_cast<float>(ConstraintCount);
    cells[Across()] = static_cast<float>(LineCount(itemCount));
    const Vector2 fill = ItemSize * cells + Spacing * (cells - Vector2(1, 1));
    return {fill.x + Padding.Left + Padding.Right, fill.y + Padding.Top + Padding.Bottom};
}

void CellScrollView::ListenToScrolling() {
    OnValueChanged.AddListener(BindWeak(this, &CellScrollView::OnScrolled));
}

void CellScrollView::HangContent(Axis axis) {
    Horizontal = axis == Axis::Horizontal;
    Vertical = !Horizontal;
    Content()->SetAnchorMin(UpperLeft);
    Content()->SetAnchorMax(UpperLeft);
    Content()->SetAnchoredPosition({});
}

Rect CellScrollView::VisibleArea() const {
    // Corner 1 is the upper left and corner 3 the lower right. For a view of 300 by 400 on content
    // scrolled down by 200, they become (0, -200) and (300, -600), which gives x 0, y 200, width
    // 300, height 400.
    const std::array<Vector3, 4> corners = Viewport()->WorldCorners();
    const Vector3 upperLeft = Content()->InverseTransformPoint(corners[1]);
    const Vector3 lowerRight = Content()->InverseTransformPoint(corners[3]);
    return {upperLeft.x, -upperLeft.y, lowerRight.x - upperLeft.x, upperLeft.y - lowerRight.y};
}

void CellScrollView::ScrollToStart() {
    // Normalized positions run from the bottom up and from left to right, so the start is 1
    // vertically but 0 horizontally.
    if (Vertical) SetVerticalNormalizedPosition(1);
    if (Horizontal) SetHorizontalNormalizedPosition(0);
}

Ref<RectTransform> CellScrollView::CreateCell(const Ref<GameObject>& cellTemplate) const {
    return Instantiate(cellTemplate, Content())->GetRectTransform();
}

void CellScrollView::PinCell(RectTransform& cell, Vector2 corner, Vector2 size) {
    // With both anchors on one point, the size delta is the cell's size itself.
    cell.SetAnchorMin(corner);
    cell.SetAnchorMax(corner);
    cell.SetPivot(corner);
    cell.SetSizeDelta(size);
}

}  // namespace App::UI::Utility
