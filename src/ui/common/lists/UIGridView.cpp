#include "ui/common/lists/UIGridView.h"

namespace App::UI::Utility {

void UIGridView::Awake() {
    SetUp(_startAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal);
}

void UIGridView::OnEnable() {
    ScrollView::OnEnable();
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
    DestroyAllItems();
    ReloadContent(false);
}

void UIGridView::ReloadContent(bool resetPosition) {
    if (!_controller) return;
    ParamCalculation();
    if (resetPosition) ScrollToStart();
    ReleaseRange();

    _templateCache = _controller->GetItemTemplate();
    _currentTemplateName = _templateCache->Name();
    _visibleItems = List<Ref<RectTransform>>(std::max(_controller->GetItemCount(), 0));
    UpdateContentSize();
    UpdateItems(true);
}

void UIGridView::ParamCalculation() {
    _layout = {_startAxis, _constraintCount, _itemSize, _spacing, _padding};
    _layout.FitInto(Viewport()->Size(), _itemAdapter);
    _constraintCount = _layout.ConstraintCount;
    _itemSize = _layout.ItemSize;
}

void UIGridView::UpdateContentSize() {
    const Vector2 size = _layout.SizeFor(_visibleItems.Count());
    Content()->SetSizeDelta(size);
    ContentWidth = size.x;
    ContentHeight = size.y;
}

Vector2 UIGridView::GetItemPosition(int index) const {
    const Vector2 place = _layout.PlaceOf(index);
    return {place.x, -place.y};
}

void UIGridView::OnScrolled(Vector2 normalizedPosition) {
    if (!_controller) return;
    UpdateItems(false);
    CheckScrolledToBottom(normalizedPosition);
}

void UIGridView::UpdateItems(bool force) {
    const int across = _layout.Across();
    const float pitch = (_layout.ItemSize + _layout.Spacing)[across];
    const int line = Math::ToInt((VisibleArea().Center() - _layout.PlaceOf(0))[across] / pitch);
    if (std::exchange(_centerLineIndex, line) == line && !force) return;

    const int half = Math::CeilToInt(std::ceil(Viewport()->Size()[across] / pitch) * 0.5f);
    const int start = std::max(0, _layout.ConstraintCount * (line - half));
    const int end = std::min(_layout.ConstraintCount * (line + half + 1), _visibleItems.Count()) - 1;
    for (int index = _startIndex; index <= _endIndex; ++index) {
        if (index < start || index > end) ReleaseItem(index);
    }
    _startIndex = start;
    _endIndex = end;

    _items2Load.Clear();
    for (int index = start; index <= end; ++index) _items2Load.Add(index);
    StartLoading();
    if (Delegator) Delegator->VisibleRangeChanged(start, end);
}

void UIGridView::StartLoading() {
    if (IsActiveAndEnabled() && (!_loading || _loading->IsDone())) _loading = StartRoutine(LoadItems());
}

Routine UIGridView::LoadItems() {
    while (!_items2Load.IsEmpty()) {
        const int index = _items2Load.TakeFirst();
        if (_visibleItems.HasIndex(index) && !_visibleItems[index])
            co_yield _controller->OnItemShown(PlaceCell(index), index);
    }
}

Ref<RectTransform> UIGridView::PlaceCell(int index) {
    auto& spares = _itemQueueMap.GetOrAdd(_currentTemplateName);
    const Ref<RectTransform> cell = spares.IsEmpty() ? CreateCell(_templateCache) : spares.TakeFirst();
    cell->GetGameObject()->SetName(ToText(index));
    PinCell(*cell, UpperLeft, _layout.ItemSize);
    cell->SetAnchoredPosition(GetItemPosition(index));
    _visibleItems[index] = cell;
    cell->GetGameObject()->SetActive(true);
    return cell;
}

void UIGridView::ReleaseItem(int index) {
    if (!GetItemByIndex(index)) return;
    const Ref<RectTransform> cell = std::exchange(_visibleItems[index], nullptr);
    _itemQueueMap.GetOrAdd(_currentTemplateName).Add(cell);
    // Left in place, it would show its old item under the next cell that is put there.
    cell->GetGameObject()->SetActive(false);
}

void UIGridView::ReleaseRange() {
    for (int index = _startIndex; index <= _endIndex; ++index) ReleaseItem(index);
}

void UIGridView::DestroyAllItems() {
    ReleaseRange();
    for (const auto& [name, spares] : std::exchange(_itemQueueMap, {})) {
        for (const auto& cell : spares) Destroy(cell->GetGameObject());
    }
}

void UIGridView::MoveToItem(int index) {
    if (_visibleItems.IsEmpty()) return;
    const int across = _layout.Across();
    const float share = static_cast<float>(index) / _visibleItems.Count();
    const float lead = Viewport()->Size()[across] * (0.5f - share) + _layout.ItemSize[across] * 0.5f;
    const float progress = Math::Clamp01((_layout.PlaceOf(index)[across] - lead) / Content()->Size()[across]);
    Vertical ? SetVerticalNormalizedPosition(1 - progress) : SetHorizontalNormalizedPosition(progress);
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
    if (std::exchange(_lastContentSize, size) != size) _checkToBottom = true;
    const int across = _layout.Across();
    const bool atEnd = NormalizedPosition()[across] <= _diffDistanceToBottom / size[across];
    if (!_checkToBottom || !atEnd || normalizedPosition.y >= 0) return;
    _checkToBottom = false;
    _onScrollToBottom.Invoke();
}

void UIGridView::OnBeginDrag(const PointerEvent& event) {
    _checkToBottom = true;
    ScrollView::OnBeginDrag(event);
}

void UIGridView::OnDrag(const PointerEvent& event) {
    if (_controller) _controller->OnDrag(DragOffset(event));
    ScrollView::OnDrag(event);
}

void UIGridView::OnEndDrag(const PointerEvent& event) {
    if (_controller) _controller->OnEndDrag();
    ScrollView::OnEndDrag(event);
}

}  // namespace App::UI::Utility
