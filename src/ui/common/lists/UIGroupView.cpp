/*
 * Shows groups, each a title and a grid of items, with cells for what meets the viewport.
 * ReloadContent reads the counts from the controller, LayOutGroups turns them into spans along the
 * scroll axis, and each scroll step compares those spans with the visible area. UpdateTitles and
 * UpdateItems first queue the cells that have left the view, so that the same pass can reuse them,
 * then place the missing ones and let the controller fill them. Items are numbered across all
 * groups, and Locate translates such a number into a group and an index within it.
 */
#include "ui/common/lists/UIGroupView.h"

namespace App::UI::Utility {

namespace {

constexpr Vector2 TopCentre{0.5f, 1};
constexpr Vector2 LeftMiddle{0, 0.5f};

}  // namespace

void UIGroupView::Awake() {
    ListenToScrolling();
    HangContent(Stacked() ? Axis::Vertical : Axis::Horizontal);
}

void UIGroupView::SetController(Ref<IGroupViewController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    _templateCache = _controller->GetItemTemplate();
    const Ref<GameObject> titleTemplate = _controller->GetTitleTemplate();
    // Mends titles of another template being handed to a new controller that could not fill them.
    if (titleTemplate != _titleTemplateCache) {
        for (int group = 0; group < _visibleTitle.Count(); ++group) QueueCell(_visibleTitle, group, _titleQueue);
        for (const auto& title : std::exchange(_titleQueue, {})) Destroy(title->GetGameObject());
    }
    _titleTemplateCache = titleTemplate;
    // Item cells are destroyed even if the new controller uses the same template, whereas titles
    // of an unchanged template are carried over to it.
    DestroyAllItems();
    ReloadContent(false);
}

void UIGroupView::ReloadContent(bool resetPosition) {
    if (!_controller) return;
    DestroyAllItems();
    _itemInfo.FitInto(Viewport()->Size(), _itemAdapter);
    if (resetPosition) ScrollToStart();

    _groupCountCache = _controller->GetGroupCount();
    _itemCountDict.Clear();
    _totalItemCountCache = 0;
    // The counts are read once here and kept, because the layout, Locate and ItemRange must agree
    // on them until the next reload.
    for (int group = 0; group < _groupCountCache; ++group) {
        const int count = _controller->GetItemCount(group);
        _itemCountDict.Set(group, count);
        _totalItemCountCache += count;
    }
    // Titles stay active while they wait: the ones still in view are taken back without a blink.
    for (const auto& title : _visibleTitle) {
        if (title) _titleQueue.Add(title);
    }
    _visibleTitle = List<Ref<RectTransform>>(_groupCountCache);
    LayOutGroups();
    _visibleItems = List<Ref<RectTransform>>(_totalItemCountCache);
    // Needs the spans and both slot lists to be ready; the position it is given is not used.
    // Whatever is left in the queues afterwards found no use and is switched off.
    OnScrolled({});
    for (const auto* queue : {&_titleQueue, &_itemQueue}) {
        for (const auto& cell : *queue) cell->GetGameObject()->SetActive(false);
    }
}

void UIGroupView::LayOutGroups() {
    const RectOffset padding = _groupInfo.Padding;
    const Vector2 title = _groupInfo.TitleSize;
    _groupPosInfos.Clear();
    _titlePosInfos.Clear();
    Vector2 content(padding.Horizontal(), padding.Vertical());
    // Along the scroll axis, y upwards from the content's top or x rightwards from its left.
    float start = Stacked() ? -static_cast<float>(padding.Top) : static_cast<float>(padding.Left);
    // A group's span includes its title. Stacked, with top padding 10, a title of 30, items 200
    // high and spacing 20, the first title spans -10 to -40, its group -10 to -240, and the next
    // group starts at -260.
    for (int group = 0; group < _groupCountCache; ++group) {
        Vector2 size = _itemInfo.SizeFor(_itemCountDict[group]);
        if (group > 0) start += Stacked() ? -_groupInfo.Spacing.y : _groupInfo.Spacing.x;
        if (Stacked()) {
            size.y += title.y;
            _titlePosInfos.Add({start, start - title.y, title});
            _groupPosInfos.Add({start, start - size.y, size});
            content = {size.x, content.y + size.y + (group > 0 ? _groupInfo.Spacing.y : 0)};
        } else {
            size.x += title.x;
            _titlePosInfos.Add({start, start + title.x, title});
            _groupPosInfos.Add({start, start + size.x, size});
            content = {content.x + size.x + (group > 0 ? _groupInfo.Spacing.x : 0), size.y};
        }
        start = _groupPosInfos.Last().End;
    }
    Content()->SetSizeDelta(content);
}

std::pair<int, int> UIGroupView::Locate(int itemIndex) const {
    int local = itemIndex;
    // Takes off each group's count until the rest fits. With counts of 4, 0 and 3, item 5 leaves 1
    // after the first group, passes the empty one and lands at index 1 of group 2. An index past
    // the last item throws.
    for (int group = 0; group < _groupCountCache; ++group) {
        const int count = _itemCountDict[group];
        if (local < count) return {group, local};
        local -= count;
    }
    throw IndexError(Format("Item {0} lies in no group", itemIndex));
}

Vector2 UIGroupView::GetItemPosition(int itemIndex) const {
    const auto [group, local] = Locate(itemIndex);
    const Vector2 place = _itemInfo.PlaceOf(local);
    const float start = _groupPosInfos[group].Start;
    // The title pushes the grid along the scroll axis: in a stacked group that starts at -260 with
    // a title 30 high, an item placed 50 down in its grid stands at y -340.
    return Stacked() ? Vector2(place.x, start - _groupInfo.TitleSize.y - place.y)
                     : Vector2(start + _groupInfo.TitleSize.x + place.x, -place.y);
}

UIGroupView::PosInfo UIGroupView::ItemSpan(int itemIndex) const {
    const Vector2 position = GetItemPosition(itemIndex);
    const Vector2 size = _itemInfo.ItemSize;
    return Stacked() ? PosInfo{position.y, position.y - size.y, size} : PosInfo{position.x, position.x + size.x, size};
}

bool UIGroupView::Shows(const PosInfo& span) const {
    const Rect area = VisibleArea();
    // The visible area's y runs downwards and the spans' upwards, so an area from 100 to 500
    // becomes -500 to -100.
    const float low = Stacked() ? -(area.y + area.height) : area.x;
    const float high = Stacked() ? -area.y : area.x + area.width;
    // Stacked spans have Start above End, so each span is sorted before the comparison. Touching
    // the edge counts as shown.
    return std::max(std::min(span.Start, span.End), low) <= std::min(std::max(span.Start, span.End), high);
}

void UIGroupView::OnScrolled(Vector2) {
    UpdateTitles();
    UpdateItems();
}

void UIGroupView::UpdateTitles() {
    List<int> wanted;
    for (int group = 0; group < _titlePosInfos.Count(); ++group) {
        if (Shows(_titlePosInfos[group])) wanted.Add(group);
    }
    for (int group = 0; group < _visibleTitle.Count(); ++group) {
        if (_visibleTitle[group] && !wanted.Contains(group)) {
            QueueCell(_visibleTitle, group, _titleQueue);
        }
    }
    for (const int group : wanted) {
        if (_visibleTitle[group]) continue;
        const Ref<RectTransform> title =
            TakeCell(_titleQueue, _titleTemplateCache, Stacked() ? TopCentre : LeftMiddle, _groupInfo.TitleSize);
        _visibleTitle[group] = title;
        title->GetGameObject()->SetActive(true);
        const float start = _titlePosInfos[group].Start;
        title->SetAnchoredPosition(Stacked() ? Vector2(0, start) : Vector2(start, 0));
        _controller->OnTitleShown(title, group);
    }
}

/// From the first item in view to the last. With no item in view, item 0 stands for the range.
std::pair<int, int> UIGroupView::ItemRange() const {
    List<int> groups;
    List<int> firstItems;
    // The count is added before the group number moves on, and for groups out of view as well, so
    // `first` stays the number of items in the groups before: 0, 4 and 4 for counts of 4, 0 and 3.
    for (int group = 0, first = 0; group < _groupCountCache; first += _itemCountDict[group], ++group) {
        if (!Shows(_groupPosInfos[group])) continue;
        groups.Add(group);
        firstItems.Add(first);
    }
    // Walks the groups in view from one end and stops at the first item that shows; empty groups
    // are passed over.
    const auto search = [&](bool fromEnd) {
        for (int g = 0; g < groups.Count(); ++g) {
            const int at = fromEnd ? groups.Count() - 1 - g : g;
            const int count = _itemCountDict[groups[at]];
            for (int k = 0; k < count; ++k) {
                const int index = firstItems[at] + (fromEnd ? count - 1 - k : k);
                if (Shows(ItemSpan(index))) return index;
            }
        }
        return 0;
    };
    return {search(false), search(true)};
}

void UIGroupView::UpdateItems() {
    const auto [first, last] = ItemRange();
    for (int index = 0; index < _visibleItems.Count(); ++index) {
        if (_visibleItems[index] && (index < first || index > last)) QueueCell(_visibleItems, index, _itemQueue);
    }
    // With no items the range is still 0 to 0, and the loop below would reach for a slot that does
    // not exist.
    if (_totalItemCountCache == 0) return;
    for (int index = first; index <= last; ++index) {
        // A cell that stays in view is left as it is and not handed to the controller again.
        if (_visibleItems[index]) continue;
        const Ref<RectTransform> cell = TakeCell(_itemQueue, _templateCache, UpperLeft, _itemInfo.ItemSize);
        _visibleItems[index] = cell;
        cell->GetGameObject()->SetActive(true);
        cell->SetAnchoredPosition(GetItemPosition(index));
        cell->GetGameObject()->SetName(ToText(index));
        const auto [group, local] = Locate(index);
        _controller->OnItemShown(cell, group, local);
    }
}

void UIGroupView::DestroyAllItems() {
    for (int index = 0; index < _visibleItems.Count(); ++index) {
        if (_visibleItems[index]) QueueCell(_visibleItems, index, _itemQueue);
    }
    for (const auto& cell : std::exchange(_itemQueue, {})) Destroy(cell->GetGameObject());
}

Ref<RectTransform> UIGroupView::TakeCell(List<Ref<RectTransform>>& queue, const Ref<GameObject>& cellTemplate,
                                         Vector2 corner, Vector2 size) const {
    // A spare keeps the pin and size it was created with. For items this holds because
    // ReloadContent destroys them before the cell size is fitted again.
    if (!queue.IsEmpty()) return queue.TakeFirst();
    const Ref<RectTransform> cell = CreateCell(cellTemplate);
    PinCell(*cell, corner, size);
    return cell;
}

void UIGroupView::QueueCell(List<Ref<RectTransform>>& slots, int slot, List<Ref<RectTransform>>& queue) {
    const Ref<RectTransform> cell = std::exchange(slots[slot], nullptr);
    cell->GetGameObject()->SetActive(false);
    queue.Add(cell);
}

}  // namespace App::UI::Utility
