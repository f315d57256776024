/*
 * Shows a long grid of equal cells by filling just the lines around the viewport's centre and
 * reusing cells that scroll away. Scrolling or a reload leads to UpdateItems, which works out the
 * wanted index range, releases the cells outside it and queues the range in _items2Load. The
 * LoadItems routine drains that queue one cell at a time, waiting for the controller to fill each.
 * Released cells wait in _itemQueueMap under their template's name, and are handed out again for a
 * template of that name.
 */
#include "ui/common/lists/UIGridView.h"

namespace App::UI::Utility {

void UIGridView::Awake() {
    ListenToScrolling();
    HangContent(_startAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal);
    _viewportSizeAtCreation = Viewport()->Size();
    _maxVisibleLineCount = CountVisibleLines(_itemSize);
}

void UIGridView::Start() {
    // The zero position cannot raise the event, which needs a y below zero. The call records the
    // content's size and arms the check if that differs.
    CheckScrolledToBottom({});
}

int UIGridView::CountVisibleLines(Vector2 itemSize) const {
    const int across = _startAxis == Axis::Horizontal ? 1 : 0;
    // Rounds up, so a line cut off by the viewport's edge counts too: a viewport of 400 over cells
    // of 50 with spacing 10 gives 6.67, hence 7.
    return Math::CeilToInt(_viewportSizeAtCreation[across] / (itemSize + _spacing)[across]);
}

void UIGridView::OnEnable() {
    ScrollView::OnEnable();
    // Indices still queued when OnDisable stopped the routine are kept, and a new routine takes
    // them up here.
    if (_items2Load.IsEmpty()) return;
    StartLoading();
    if (Delegator) Delegator->VisibleRangeChanged(_startIndex, _endIndex);
}

void UIGridView::OnDisable() {
    ScrollView::OnDisable();
    StopRoutine(_loading);
}

void UIGridView::SetController(Ref<IGridViewController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    _templateCache = _controller->GetItemTemplate();
    DestroyAllItems();
    ReloadContent(false);
}

void UIGridView::ReloadContent(bool resetPosition) {
    if (!_controller) return;
    ParamCalculation();
    if (resetPosition) ScrollToStart();

    const std::string oldTemplateName = _currentTemplateName;
    _templateCache = _controller->GetItemTemplate();
    const bool sameTemplate = oldTemplateName == _templateCache->Name();
    if (!sameTemplate) _items2Load.Clear();
    const int count = _controller->GetItemCount();
    const bool layoutChanged =
        count != _itemCountCache || _constraintCount != _constraintCountCache || _itemSize != _itemSizeCache;
    // With nothing changed, the slots and content size stay, and the cells just go back to the
    // queue to be filled anew. The first reload takes the other branch, as the cached count starts
    // at -1.
    if (sameTemplate && !layoutChanged) {
        ReleaseRange(_currentTemplateName);
    } else {
        _itemCountCache = count;
        _constraintCountCache = _constraintCount;
        _itemSizeCache = _itemSize;
        _maxLineCount = Layout().LineCount(count);
        // Must come before the new list replaces the slots, or the cells they hold would reach no
        // spare queue.
        ReleaseRange(oldTemplateName);
        _visibleItems = List<Ref<RectTransform>>(count);
        UpdateContentSize();
    }
    // Mends cells made smaller since creation leaving the lines past the count of creation blank.
    _maxVisibleLineCount = std::max(_maxVisibleLineCount, CountVisibleLines(_itemSize));
    _currentTemplateName = _templateCache->Name();
    UpdateItems(true);
    // Released cells stay active, so those still spare would remain visible at their old places.
    // PlaceCell switches a cell on again when it takes one.
    if (const auto* spares = _itemQueueMap.Find(oldTemplateName)) {
        for (const auto& cell : *spares) cell->GetGameObject()->SetActive(false);
    }
}

void UIGridView::ParamCalculation() {
    ItemInfo layout = Layout();
    layout.FitInto(Viewport()->Size(), _itemAdapter);
    _constraintCount = layout.ConstraintCount;
    _itemSize = layout.ItemSize;
}

void UIGridView::UpdateContentSize() {
    const Vector2 size = Layout().SizeFor(_visibleItems.Count());
    Content()->SetSizeDelta(size);
    ContentWidth = size.x;
    ContentHeight = size.y;
}

Vector2 UIGridView::GetItemPosition(int index) const {
    const Vector2 place = Layout().PlaceOf(index);
    return {place.x, -place.y};
}

void UIGridView::OnScrolled(Vector2 normalizedPosition) {
    UpdateItems(false);
    CheckScrolledToBottom(normalizedPosition);
}

void UIGridView::UpdateItems(bool force) {
    const ItemInfo layout = Layout();
    const int across = layout.Across();
    const float pitch = (layout.ItemSize + layout.Spacing)[across];
    const int line = Math::ToInt((VisibleArea().Center() - layout.PlaceOf(0))[across] / pitch);
    if (std::exchange(_centerLineIndex, line) == line && !force) return;

    const int half = Math::CeilToInt(_maxVisibleLineCount * 0.5f);
    const int start = std::max(0, _constraintCount * (line - half));
    const int end = std::min(_constraintCount * (line + half + 1), _visibleItems.Count()) - 1;
    for (int index = _startIndex; index <= _endIndex; ++index) {
        if (index < start || index > end) ReleaseItem(index, _currentTemplateName);
    }
    _startIndex = start;
    _endIndex = end;

    // A queue that still holds indices has a routine draining it or waits for OnEnable, so new
    // ones just join it.
    const bool idle = _items2Load.IsEmpty();
    for (int index = start; index <= end; ++index) _items2Load.Add(index);
    if (idle) StartLoading();
    if (Delegator) Delegator->VisibleRangeChanged(start, end);
}

void UIGridView::StartLoading() {
    if (IsActiveAndEnabled()) _loading = StartRoutine(LoadItems());
}

Routine UIGridView::LoadItems() {
    while (!_items2Load.IsEmpty()) {
        const int index = _items2Load.TakeFirst();
        // An index may be stale or queued twice by now. It is skipped if it has left the range,
        // lies past a shortened list or already has its cell.
        if (index >= _startIndex && index <= _endIndex && _visibleItems.HasIndex(index) && !_visibleItems[index])
            co_yield _controller->OnItemShown(PlaceCell(index), index);
    }
}

Ref<RectTransform> UIGridView::PlaceCell(int index) {
    auto& spares = _itemQueueMap.GetOrAdd(_currentTemplateName);
    const Ref<RectTransform> cell = spares.IsEmpty() ? CreateCell(_templateCache) : spares.TakeFirst();
    cell->GetGameObject()->SetName(ToText(index));
    // Pinned on each use, since a spare may date from a reload with another cell size.
    PinCell(*cell, UpperLeft, _itemSize);
    _visibleItems[index] = cell;
    cell->GetGameObject()->SetActive(true);
    cell->SetAnchoredPosition(GetItemPosition(index));
    return cell;
}

void UIGridView::ReleaseItem(int index, const std::string& templateName) {
    if (!GetItemByIndex(index)) return;
    _itemQueueMap.GetOrAdd(templateName).Add(std::exchange(_visibleItems[index], nullptr));
}

void UIGridView::ReleaseRange(const std::string& templateName) {
    for (int index = _startIndex; index <= _endIndex; ++index) ReleaseItem(index, templateName);
}

void UIGridView::DestroyAllItems() {
    ReleaseRange(_currentTemplateName);
    for (const auto& [name, spares] : std::exchange(_itemQueueMap, {})) {
        for (const auto& cell : spares) Destroy(cell->GetGameObject());
    }
}

void UIGridView::MoveToItem(int index) {
    // With no items the item's share of the grid below would divide by zero.
    if (_visibleItems.IsEmpty()) return;
    // The share decides how much of the viewport is added: half at the start, none in the middle,
    // nearly minus half at the end. For item 50 of 100 at y -2500, with cells 50 high and content
    // 5000, top is -2475 and the position 0.505.
    const float share = static_cast<float>(index) / static_cast<float>(_visibleItems.Count());
    const Vector2 place = GetItemPosition(index);
    const Vector2 view = Viewport()->Size();
    if (_startAxis == Axis::Horizontal) {
        const float top = place.y + view.y * (0.5f - share) + _itemSize.y * 0.5f;
        return SetVerticalNormalizedPosition(Math::Clamp01(top / ContentHeight + 1));
    }
    const float left = place.x - view.x * (0.5f - share) - _itemSize.x * 0.5f;
    SetHorizontalNormalizedPosition(Math::Clamp01(left / ContentWidth));
}

void UIGridView::RefreshItemByIndex(int index) {
    if (GetItemByIndex(index)) StartRoutine(_controller->OnItemShown(_visibleItems[index], index));
}

Ref<GameObject> UIGridView::GetItemByIndex(int index) const {
    return _visibleItems.HasIndex(index) && _visibleItems[index] ? _visibleItems[index]->GetGameObject() : nullptr;
}

bool UIGridView::IsStickBottom() const {
    return VerticalNormalizedPosition() <= 0 || Content()->Size().y < Viewport()->Size().y;
}

bool UIGridView::IsStickTop() const {
    return VerticalNormalizedPosition() >= 1 || Content()->Size().y < Viewport()->Size().y;
}

void UIGridView::CheckScrolledToBottom(Vector2 normalizedPosition) {
    const Vector2 size = Content()->Size();
    // A changed content size arms the event again, as a new drag does, so it can fire once more
    // after a reload adds items.
    if (std::exchange(_lastContentSize, size) != size) _checkToBottom = true;
    const int across = Layout().Across();
    const bool atEnd = NormalizedPosition()[across] <= _diffDistanceToBottom / size[across];
    if (!_checkToBottom || !atEnd || normalizedPosition.y >= 0) return;
    _onScrollToBottom.Invoke();
    _checkToBottom = false;
}

void UIGridView::OnBeginDrag(const PointerEvent& event) {
    _checkToBottom = true;
    ScrollView::OnBeginDrag(event);
}

void UIGridView::OnDrag(const PointerEvent& event) {
    _controller->OnDrag(DragOffset(event));
    ScrollView::OnDrag(event);
}

void UIGridView::OnEndDrag(const PointerEvent& event) {
    // Without a controller the throw would skip the drag's end and leave the scroll view dragging.
    if (_controller) _controller->OnEndDrag();
    ScrollView::OnEndDrag(event);
}

}  // namespace App::UI::Utility
