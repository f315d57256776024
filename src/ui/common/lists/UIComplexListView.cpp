#include "ui/common/lists/UIComplexListView.h"

namespace App::UI::Utility {

namespace {

constexpr float SizeTolerance = 0.001f;

}  // namespace

void UIComplexListView::SetController(Ref<UIComplexListViewController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    _templateCache = _controller->GetItemTemplate();
    ClearAllItems(true);
}

void UIComplexListView::AddNewItem() {
    Append();
    RefreshContentSize(false, false);
}

void UIComplexListView::AddMultipleNewItems(int count) {
    for (int i = 0; i < count; ++i) Append();
    RefreshContentSize(false, false);
    _controller->OnItemsLoadComplete();
}

// An item is measured by loading it, wherever it lies.
void UIComplexListView::Append() {
    const int index = _infoCache.Count();
    LoadItem(index);
    if (!IsVisible(index)) UnloadItem(index);
}

void UIComplexListView::ClearAllItems(bool destroyCachedItems) {
    for (const int index : _visibleItems.Keys()) UnloadItem(index);
    while (destroyCachedItems && !_itemStack.IsEmpty()) Destroy(_itemStack.TakeLast()->GetGameObject());
    _infoCache.Clear();
    RefreshContentSize(true, false);
}

void UIComplexListView::TurnToIndex(int index) {
    if (!_infoCache.HasIndex(index)) return;
    const PosInfo item = _infoCache[index], view = VisibleSpan();
    if (item.Pos >= view.Pos && item.End() <= view.End()) return;
    const Vector2 position = Content()->AnchoredPosition();
    const float shift = item.End() - view.Size;
    Content()->SetAnchoredPosition(_axis == Axis::Vertical ? Vector2(position.x, shift) : Vector2(-shift, position.y));
}

void UIComplexListView::RefreshItemSize(int index, float newSize, bool turnToEnd) {
    if (!_infoCache.HasIndex(index) || (newSize < 0 && !_visibleItems.ContainsKey(index))) return;
    Resize(index, newSize < 0 ? _controller->GetItemSize(_visibleItems[index], index, _axis) : newSize, turnToEnd);
}

void UIComplexListView::Resize(int index, float size, bool turnToEnd) {
    const float growth = size - _infoCache[index].Size;
    if (std::abs(growth) <= SizeTolerance) return;
    _infoCache[index].Size = size;
    for (int later = index + 1; later < _infoCache.Count(); ++later) _infoCache[later].Pos += growth;
    RefreshContentSize(false, turnToEnd);
    for (const auto& [shown, cell] : _visibleItems) Place(shown);
}

void UIComplexListView::LoadItem(int index) {
    if (index > _infoCache.Count()) throw InvalidOperationError("Index of complex list new item is not sequential");
    if (!_visibleItems.ContainsKey(index))
        _visibleItems.Add(index, _itemStack.IsEmpty() ? CreateCell(_templateCache) : _itemStack.TakeLast());
    const Ref<RectTransform> cell = _visibleItems[index];
    cell->GetGameObject()->SetActive(true);
    _controller->OnItemShown(cell, index);
    LayoutRebuilder::ForceRebuildLayoutImmediate(cell);

    const float size = _controller->GetItemSize(cell, index, _axis);
    if (_infoCache.HasIndex(index)) {
        Resize(index, size, false);
    } else {
        const float leading = _axis == Axis::Vertical ? _padding.Top : _padding.Left;
        _infoCache.Add({size, _infoCache.IsEmpty() ? leading : _infoCache.Last().End() + _spacing});
    }
    Place(index);
}

void UIComplexListView::UnloadItem(int index) {
    const Ref<RectTransform> cell = _visibleItems[index];
    _visibleItems.Remove(index);
    _itemStack.Add(cell);
    cell->GetGameObject()->SetActive(false);
}

void UIComplexListView::Place(int index) const {
    const float pos = _infoCache[index].Pos;
    _visibleItems[index]->SetLocalPosition(_axis == Axis::Vertical ? Vector3(_padding.Left, -pos, 0)
                                                                   : Vector3(pos, -_padding.Top, 0));
}

void UIComplexListView::RefreshContentSize(bool reset, bool turnToEnd) {
    const bool vertical = _axis == Axis::Vertical;
    const float end = _infoCache.IsEmpty() ? (vertical ? _padding.Top : _padding.Left) : _infoCache.Last().End();
    Content()->SetSizeAlong(static_cast<RectTransform::Axis>(_axis),
                            end + (vertical ? _padding.Bottom : _padding.Right));
    if (turnToEnd || TurnToEnd) SetVerticalNormalizedPosition(0);
    if (reset) Content()->SetAnchoredPosition({});
}

UIComplexListView::PosInfo UIComplexListView::VisibleSpan() const {
    const Rect area = VisibleArea();
    return _axis == Axis::Vertical ? PosInfo{area.height, area.y} : PosInfo{area.width, area.x};
}

bool UIComplexListView::IsVisible(int index) const {
    const PosInfo view = VisibleSpan();
    return _infoCache.HasIndex(index) && view.End() > _infoCache[index].Pos && view.Pos < _infoCache[index].End();
}

void UIComplexListView::OnScrolled(Vector2) {
    for (const int index : _visibleItems.Keys()) {
        if (!IsVisible(index)) UnloadItem(index);
    }
    const float head = VisibleSpan().Pos;
    const auto first = std::partition_point(_infoCache.begin(), _infoCache.end(),
                                            [head](const PosInfo& item) { return item.End() <= head; });
    for (int index = first - _infoCache.begin(); IsVisible(index); ++index) {
        if (!_visibleItems.ContainsKey(index)) LoadItem(index);
    }
}

int UIComplexListView::FindCenterItem() const {
    const auto centreOf = [](PosInfo span) { return span.Pos + span.Size * 0.5f; };
    List<int> shown = _visibleItems.Keys();
    shown.Sort();
    // Of two that are equally near, the one towards the nearer end of the list wins.
    if (shown.First() > _infoCache.Count() / 2) shown.Reverse();
    shown.SortBy([&](int index) { return std::abs(centreOf(_infoCache[index]) - centreOf(VisibleSpan())); });
    return shown.First();
}

void UIComplexListView::Update() {
    if (_startPressTimer) _pressTimer += Time::DeltaTime();
}

void UIComplexListView::OnBeginDrag(const PointerEvent& event) {
    _pressTimer = 0;
    _startPressTimer = true;
    if (_controller) _controller->OnBeginDrag();
    ScrollView::OnBeginDrag(event);
}

void UIComplexListView::OnDrag(const PointerEvent& event) {
    if (_controller) _controller->OnDrag(DragOffset(event));
    ScrollView::OnDrag(event);
}

void UIComplexListView::OnEndDrag(const PointerEvent& event) {
    _startPressTimer = false;
    if (!_visibleItems.IsEmpty()) _controller->OnEndDrag(_pressTimer, FindCenterItem());
    ScrollView::OnEndDrag(event);
}

}  // namespace App::UI::Utility
