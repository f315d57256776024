/*
 * Shows a long run of items of unequal length with few cells. Each item is loaded into a cell once
 * to be measured, and its size and position stay in `_infoCache` even when its cell goes to
 * another item. Scrolling moves a head and a tail index over that cache, returns cells that left
 * the view to the spare stack and loads the items that came into it. The controller supplies the
 * template, fills the cells and measures them, so it must be set before items are added.
 */
#include "ui/common/lists/UIComplexListView.h"

namespace App::UI::Utility {

namespace {

constexpr float SizeTolerance = 0.001f;

}  // namespace

void UIComplexListView::SetController(Ref<UIComplexListViewController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    _templateCache = _controller->GetItemTemplate();
    // The old cells come from the former controller's template, so they are destroyed and not kept
    // as spares.
    ClearAllItems(true);
}

void UIComplexListView::AddNewItem() {
    AddNewItem(_count, true);
}

void UIComplexListView::AddMultipleNewItems(int count) {
    // On a list that holds items already, the new ones follow them.
    for (int i = 0; i < count; ++i) AddNewItem(_count, false);
    // The content is resized once for the whole batch, not for each item.
    RefreshContentSize(false, false);
    _controller->OnItemsLoadComplete();
}

// An item is measured by loading it, wherever it lies.
void UIComplexListView::AddNewItem(int index, bool refreshContentSize) {
    // Comes before the visibility test, which needs the position that loading stores.
    const Ref<RectTransform> cell = LoadItem(index);
    if (IsVisible(index)) {
        _visibleItems.Set(_count, cell);
        // The first visible item opens the range at the start index; later ones only move the
        // tail.
        _visibleItemHeadIndex = _visibleItemHeadIndex < 0 ? _startIndex : std::min(_visibleItemHeadIndex, _count);
        _visibleItemTailIndex = std::max(_visibleItemTailIndex, _count);
    } else {
        cell->GetGameObject()->SetActive(false);
        // The next item takes this cell again. A batch of 100 items added to an empty list whose
        // view shows 8 thus makes 9 cells.
        _itemStack.Add(cell);
    }
    ++_count;
    if (refreshContentSize) RefreshContentSize(false, false);
}

void UIComplexListView::ClearAllItems(bool destroyCachedItems) {
    // Emptied first and refilled from `_allItems`, which holds shown and spare cells alike, so
    // that each cell lands on the stack just once.
    _itemStack.Clear();
    _visibleItems.Clear();
    for (const auto& cell : _allItems) {
        cell->GetGameObject()->SetActive(false);
        if (destroyCachedItems) {
            Destroy(cell->GetGameObject());
        } else {
            _itemStack.Add(cell);
        }
    }
    if (destroyCachedItems) _allItems.Clear();
    _count = 0;
    // Reset before the content is resized, since that can move it and call `OnScrolled`. With both
    // at -1, the scroll methods return at once.
    _visibleItemHeadIndex = _visibleItemTailIndex = -1;
    _scrollPosCache = 0;
    _startIndex = 0;
    _infoCache.Clear();
    RefreshContentSize(true, false);
}

void UIComplexListView::TurnToIndex(int index) {
    if (!_infoCache.HasIndex(index)) return;
    const PosInfo item = _infoCache[index], view = VisibleSpan();
    if (item.Pos >= view.Pos && item.End() <= view.End()) return;
    const Vector2 position = Content()->AnchoredPosition();
    // Puts the item's end at the view's end, whichever side it came from. An item from 900 to 1000
    // in a view of 400 gives 600, so the view shows 600 to 1000. Vertical content moves up, which
    // is positive, and horizontal content moves left, which is negative.
    const float shift = item.End() - view.Size;
    Content()->SetAnchoredPosition(_axis == Axis::Vertical ? Vector2(position.x, shift) : Vector2(-shift, position.y));
}

void UIComplexListView::RefreshItemSize(int index, float newSize, bool turnToEnd) {
    // Measuring needs a cell, so a negative size does nothing for an item without one. A given
    // size works for any loaded item.
    if (!_infoCache.HasIndex(index) || (newSize < 0 && !_visibleItems.ContainsKey(index))) return;
    const float size = newSize < 0 ? _controller->GetItemSize(_visibleItems[index], index, _axis) : newSize;
    if (std::abs(size - _infoCache[index].Size) < SizeTolerance) return;
    Resize(index, size, turnToEnd);
}

void UIComplexListView::Resize(int index, float size, bool turnToEnd) {
    const float growth = size - _infoCache[index].Size;
    _infoCache[index].Size = size;
    // If the first item grows from 50 to 80, every later one moves by 30. This has to be done
    // before the content is resized, because a scroll caused by that reads these positions.
    for (int later = index + 1; later < _infoCache.Count(); ++later) _infoCache[later].Pos += growth;
    RefreshContentSize(false, turnToEnd);
    RepositionVisibleItems();
}

Ref<RectTransform> UIComplexListView::LoadItem(int index) {
    Ref<RectTransform> cell;
    if (const Ref<RectTransform>* shown = _visibleItems.Find(index)) {
        cell = *shown;
    } else if (!_itemStack.IsEmpty()) {
        cell = _itemStack.TakeLast();
    } else {
        cell = CreateCell(_templateCache);
        _allItems.Add(cell);
    }
    cell->GetGameObject()->SetActive(true);
    _controller->OnItemShown(cell, index);
    // Forces the layout now, because the size is read just below and depends on what the
    // controller has put into the cell.
    LayoutRebuilder::ForceRebuildLayoutImmediate(cell);

    if (index == _infoCache.Count()) {
        const float leading = _axis == Axis::Vertical ? _padding.Top : _padding.Left;
        const float size = _controller->GetItemSize(cell, index, _axis);
        // Each position builds on the item before it, so items can only be appended in order. With
        // leading padding 10, spacing 5 and sizes 40 and 60, the items start at 10 and 55.
        _infoCache.Add({size, _infoCache.IsEmpty() ? leading : _infoCache.Last().End() + _spacing});
    } else if (index > _infoCache.Count()) {
        throw InvalidOperationError("Index of complex list new item is not sequential");
    } else if (const float size = _controller->GetItemSize(cell, index, _axis);
               std::abs(size - _infoCache[index].Size) > SizeTolerance) {
        // An item may have changed while it had no cell; its new size then moves all that follow.
        Resize(index, size, false);
    }
    // Needed even after a resize: a cell that is just being loaded is not yet in `_visibleItems`,
    // so `RepositionVisibleItems` misses it.
    Place(cell, index);
    return cell;
}

void UIComplexListView::DropItem(int index) {
    // Past the last item the range restarts at 0 over items without cells; looking them up would throw at each scroll.
    if (const Ref<RectTransform>* cell = _visibleItems.Find(index)) _itemStack.Add(*cell);
    _visibleItems.Remove(index);
}

void UIComplexListView::Place(const Ref<RectTransform>& cell, int index) const {
    const float pos = _infoCache[index].Pos;
    // Positions grow downwards but local y grows upwards, hence the minus signs.
    cell->SetLocalPosition(_axis == Axis::Vertical ? Vector3(_padding.Left, -pos, 0) : Vector3(pos, -_padding.Top, 0));
}

void UIComplexListView::RepositionVisibleItems() const {
    for (const auto& [index, cell] : _visibleItems) Place(cell, index);
}

void UIComplexListView::RefreshContentSize(bool reset, bool turnToEnd) {
    const bool vertical = _axis == Axis::Vertical;
    // Items ending at 115 with trailing padding 10 give a length of 125. An empty list keeps just
    // its padding.
    const float end = _infoCache.IsEmpty() ? (vertical ? _padding.Top : _padding.Left) : _infoCache.Last().End();
    Content()->SetSizeAlong(static_cast<RectTransform::Axis>(_axis),
                            end + (vertical ? _padding.Bottom : _padding.Right));
    if (turnToEnd || TurnToEnd) SetVerticalNormalizedPosition(0);
    // Comes after the scroll to the end, so that a reset finishes at the start even while
    // `TurnToEnd` is set.
    if (reset) Content()->SetAnchoredPosition({});
}

UIComplexListView::PosInfo UIComplexListView::VisibleSpan() const {
    const Rect area = VisibleArea();
    return _axis == Axis::Vertical ? PosInfo{area.height, area.y} : PosInfo{area.width, area.x};
}

bool UIComplexListView::IsVisible(int index) const {
    const PosInfo view = VisibleSpan();
    // Touching is not enough: for a view from 100 to 500, an item from 60 to 100 is hidden and one
    // from 499 to 540 is visible.
    return _infoCache.HasIndex(index) && view.End() > _infoCache[index].Pos && view.Pos < _infoCache[index].End();
}

void UIComplexListView::OnScrolled(Vector2) {
    const PosInfo view = VisibleSpan();
    const float centre = view.Pos + view.Size * 0.5f;
    // The direction comes from the last known centre of the view; an unmoved centre counts as
    // backward.
    centre > _scrollPosCache ? ScrollForward() : ScrollBackward();
    _scrollPosCache = centre;
}

// Drops cells at the head, then loads items at the tail. After a jump past the whole range it
// looks for the first visible item and starts anew: with 0 to 7 shown and 40 now first in view,
// head becomes 40 and tail 39, an empty range that the last loop fills.
void UIComplexListView::ScrollForward() {
    int& head = _visibleItemHeadIndex;
    int& tail = _visibleItemTailIndex;
    if (tail < 0 || tail >= _count - 1) return;
    while (head <= tail && !IsVisible(head)) DropItem(head++);
    if (head > tail) {
        int first = head;
        while (first < _count && !IsVisible(first)) ++first;
        if (first >= _count) {
            head = 0;
            return;
        }
        head = first;
        tail = first - 1;
    }
    // Loading can change an item's size and move the later ones, so each test uses up-to-date
    // positions.
    while (tail + 1 < _count && IsVisible(tail + 1)) {
        const Ref<RectTransform> cell = LoadItem(tail + 1);
        _visibleItems.Set(++tail, cell);
    }
}

// The mirror of `ScrollForward`. With 40 to 47 shown and 12 now last in view, tail becomes 12 and
// head 13, and the last loop loads 12, 11 and so on.
void UIComplexListView::ScrollBackward() {
    int& head = _visibleItemHeadIndex;
    int& tail = _visibleItemTailIndex;
    if (head < 1) return;
    while (tail >= head && !IsVisible(tail)) DropItem(tail--);
    if (tail < head) {
        int last = tail;
        while (last >= 0 && !IsVisible(last)) --last;
        // Nothing before the range is in view. It stays empty, with tail just below head, and the
        // next backward scroll searches again.
        if (last < 0) return;
        tail = last;
        head = last + 1;
    }
    while (head - 1 >= 0 && IsVisible(head - 1)) {
        const Ref<RectTransform> cell = LoadItem(head - 1);
        _visibleItems.Set(--head, cell);
    }
}

int UIComplexListView::FindCenterItem() const {
    const PosInfo view = VisibleSpan();
    const float centre = view.Pos + view.Size * 0.5f;
    // Starts from the head in the first half of the list and otherwise from the tail.
    const bool forward = _visibleItemHeadIndex <= _infoCache.Count() / 2;
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = forward ? _visibleItemHeadIndex : _visibleItemTailIndex; _infoCache.HasIndex(index);
         index += forward ? 1 : -1) {
        const PosInfo& item = _infoCache[index];
        // Items lie in order, so the walk ends at the first one outside the view. If none is
        // inside, the result is 0.
        if (item.Pos > view.End() || item.End() < view.Pos) break;
        // In a view from 100 to 500 with item middles at 180, 290 and 420, the distances are 120,
        // 10 and 120, so the second item wins.
        const float distance = std::abs(item.Pos + item.Size * 0.5f - centre);
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void UIComplexListView::Update() {
    // Adds up the seconds from the start of a drag to its end, for the controller's `OnEndDrag`.
    if (_startPressTimer) _pressTimer += Time::DeltaTime();
}

void UIComplexListView::OnBeginDrag(const PointerEvent& event) {
    _pressTimer = 0;
    _startPressTimer = true;
    _controller->OnBeginDrag();
    ScrollView::OnBeginDrag(event);
}

void UIComplexListView::OnDrag(const PointerEvent& event) {
    _controller->OnDrag(DragOffset(event));
    ScrollView::OnDrag(event);
}

void UIComplexListView::OnEndDrag(const PointerEvent& event) {
    // The controller hears of the end only if the list has a visible range, which the search for
    // the centre starts from.
    if (_visibleItemHeadIndex >= 0 && _visibleItemHeadIndex < _infoCache.Count()) {
        _startPressTimer = false;
        _controller->OnEndDrag(_pressTimer, FindCenterItem());
    }
    // An empty list still ends the drag itself, which would otherwise leave the scroll view dragging.
    ScrollView::OnEndDrag(event);
}

}  // namespace App::UI::Utility
