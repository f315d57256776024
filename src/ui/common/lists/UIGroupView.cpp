#include "ui/common/lists/UIGroupView.h"

namespace App::UI::Utility {

void UIGroupView::Awake() {
    SetUp(_itemInfo.StartAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal);
}

void UIGroupView::SetController(Ref<IGroupViewController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    _items.Template = _controller->GetItemTemplate();
    const Ref<GameObject> titleTemplate = _controller->GetTitleTemplate();
    // Titles are kept for reuse, but not those of another template, which the new controller could not fill.
    if (titleTemplate != _titles.Template) DestroyAll(_titles);
    _titles.Template = titleTemplate;
    ReloadContent(false);
}

void UIGroupView::ReloadContent(bool resetPosition) {
    if (!_controller) return;
    DestroyAll(_items);
    _itemInfo.FitInto(Viewport()->Size(), _itemAdapter);
    if (resetPosition) ScrollToStart();
    // Titles stay active while they wait: the ones still in view are taken back without a blink.
    Queue(_titles, {});
    LayOutGroups();
    OnScrolled({});
    for (const Cells* cells : {&_titles, &_items}) {
        for (const auto& cell : cells->Spare) cell->GetGameObject()->SetActive(false);
    }
}

void UIGroupView::LayOutGroups() {
    const int across = _itemInfo.Across();
    const RectOffset padding = _groupInfo.Padding;
    Vector2 content(padding.Horizontal(), padding.Vertical());
    _groupPosInfos.Clear();
    float start = Vector2(padding.Left, padding.Top)[across];
    for (int group = 0, groupCount = _controller->GetGroupCount(), firstItem = 0; group < groupCount; ++group) {
        const int itemCount = _controller->GetItemCount(group);
        content = _itemInfo.SizeFor(itemCount);
        const float end = start + _groupInfo.TitleSize[across] + content[across];
        _groupPosInfos.Add({start, end, firstItem, itemCount});
        content[across] = end + Vector2(padding.Right, padding.Bottom)[across];
        start = end + _groupInfo.Spacing[across];
        firstItem += itemCount;
    }
    Content()->SetSizeDelta(content);
}

int UIGroupView::GroupOf(int itemIndex) const {
    return _groupPosInfos.FindIndex(
        [itemIndex](const PosInfo& group) { return itemIndex < group.FirstItem + group.ItemCount; });
}

Vector2 UIGroupView::PlaceOf(const PosInfo& group, int localIndex) const {
    Vector2 place = _itemInfo.PlaceOf(localIndex);
    place[_itemInfo.Across()] += group.Start + _groupInfo.TitleSize[_itemInfo.Across()];
    return place;
}

Vector2 UIGroupView::GetItemPosition(int itemIndex) const {
    const PosInfo& group = _groupPosInfos[GroupOf(itemIndex)];
    const Vector2 place = PlaceOf(group, itemIndex - group.FirstItem);
    return {place.x, -place.y};
}

bool UIGroupView::Shows(float start, float end) const {
    const Rect area = VisibleArea();
    return Vertical ? end >= area.y && start <= area.y + area.height : end >= area.x && start <= area.x + area.width;
}

void UIGroupView::OnScrolled(Vector2) {
    UpdateTitles();
    UpdateItems();
}

void UIGroupView::UpdateTitles() {
    List<int> wanted;
    for (int group = 0; group < _groupPosInfos.Count(); ++group) {
        const float start = _groupPosInfos[group].Start;
        if (Shows(start, start + _groupInfo.TitleSize[_itemInfo.Across()])) wanted.Add(group);
    }
    KeepOnly(_titles, wanted);
    for (const int group : wanted) {
        if (_titles.Shown.ContainsKey(group)) continue;
        const float start = _groupPosInfos[group].Start;
        const Vector2 corner = Vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f);
        _controller->OnTitleShown(
            Take(_titles, group, corner, _groupInfo.TitleSize, Vertical ? Vector2(0, -start) : Vector2(start, 0)),
            group);
    }
}

bool UIGroupView::ItemShows(const PosInfo& group, int localIndex) const {
    const int across = _itemInfo.Across();
    const float start = PlaceOf(group, localIndex)[across];
    return Shows(start, start + _itemInfo.ItemSize[across]);
}

/// From the first item in view to the last. With no item in view, item 0 stands for the range.
std::pair<int, int> UIGroupView::ItemRange() const {
    List<int> groups;
    for (int group = 0; group < _groupPosInfos.Count(); ++group) {
        if (Shows(_groupPosInfos[group].Start, _groupPosInfos[group].End)) groups.Add(group);
    }
    const auto search = [&](bool fromEnd) {
        for (int g = 0; g < groups.Count(); ++g) {
            const PosInfo& info = _groupPosInfos[groups[fromEnd ? groups.Count() - 1 - g : g]];
            for (int k = 0; k < info.ItemCount; ++k) {
                const int local = fromEnd ? info.ItemCount - 1 - k : k;
                if (ItemShows(info, local)) return info.FirstItem + local;
            }
        }
        return 0;
    };
    return {search(false), search(true)};
}

void UIGroupView::UpdateItems() {
    List<int> wanted;
    const bool hasItems = _groupPosInfos.Any([](const PosInfo& group) { return group.ItemCount > 0; });
    if (hasItems) {
        const auto [first, last] = ItemRange();
        for (int index = first; index <= last; ++index) wanted.Add(index);
    }
    KeepOnly(_items, wanted);
    for (const int index : wanted) {
        if (_items.Shown.ContainsKey(index)) continue;
        const Ref<RectTransform> cell = Take(_items, index, UpperLeft, _itemInfo.ItemSize, GetItemPosition(index));
        cell->GetGameObject()->SetName(ToText(index));
        const int group = GroupOf(index);
        _controller->OnItemShown(cell, group, index - _groupPosInfos[group].FirstItem);
    }
}

Ref<RectTransform> UIGroupView::Take(Cells& cells, int index, Vector2 corner, Vector2 size, Vector2 position) {
    Ref<RectTransform> cell;
    if (cells.Spare.IsEmpty()) {
        cell = CreateCell(cells.Template);
        PinCell(*cell, corner, size);
    } else {
        cell = cells.Spare.TakeFirst();
    }
    cells.Shown.Add(index, cell);
    cell->GetGameObject()->SetActive(true);
    cell->SetAnchoredPosition(position);
    return cell;
}

List<Ref<RectTransform>> UIGroupView::Queue(Cells& cells, const List<int>& wanted) {
    List<int> indexes = cells.Shown.Keys();
    indexes.Sort();
    List<Ref<RectTransform>> queued;
    for (const int index : indexes) {
        if (wanted.Contains(index)) continue;
        queued.Add(cells.Shown[index]);
        cells.Shown.Remove(index);
    }
    cells.Spare.AddRange(queued);
    return queued;
}

void UIGroupView::KeepOnly(Cells& cells, const List<int>& wanted) {
    for (const auto& cell : Queue(cells, wanted)) cell->GetGameObject()->SetActive(false);
}

void UIGroupView::DestroyAll(Cells& cells) {
    KeepOnly(cells, {});
    for (const auto& cell : std::exchange(cells.Spare, {})) Destroy(cell->GetGameObject());
}

}  // namespace App::UI::Utility
