/*
 * Shows long lists with cells for just the lines in view, reusing the cells that scroll out. The
 * item count fixes the content's length, the content's position gives the scrolled distance, and
 * that distance gives the range of items that ShowVisibleItems supplies with cells. This is redone
 * after the scroll view has moved in LateUpdate and whenever the items are reset. Init must have
 * run before cells appear; until then ResetItems just records the count. ItemStore holds the
 * models and passes its new count to the list after each change made through its methods.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Instantiate.h"

namespace Engine {

void CellHolder::Init(const Ref<GameObject>& cellTemplate, const Ref<Transform>& parent, int itemIndex) {
    ItemIndex = itemIndex;
    Root = Instantiate(cellTemplate, parent)->GetRectTransform();
    // Activated explicitly, so that the cell shows even when the template is inactive.
    Root->GetGameObject()->SetActive(true);
    CollectViews();
}

void RecyclingList::Init() {
    if (_initialized) return;
    if (!ItemTemplate || !Content())
        throw InvalidOperationError("the list " + Name() + " needs an item template and a content");
    // Exactly one axis may scroll, since the arithmetic below relies on a single main axis.
    Vertical = !Horizontal;

    const Ref<GameObject> spares = GameObject::CreateUi("SpareCells", GetTransform());
    // An inactive parent hides the spare cells without touching their own active state.
    spares->SetActive(false);
    _spareCellParent = spares->GetTransform();
    if (!ItemTemplate->IsDormant()) {
        // Measured before the move, because stretched anchors would give another size under the
        // new parent. Joining the anchors in one point then makes the size delta the whole size.
        const Vector2 size = CellSize();
        const Ref<RectTransform> cell = ItemTemplate->GetRectTransform();
        cell->SetParent(_spareCellParent, false);
        cell->SetAnchorMax(cell->AnchorMin());
        cell->SetSizeDelta(size);
    }

    // With anchors and pivot at the upper left, the anchored position is directly the scroll
    // offset that ScrolledDistance reads.
    Content()->SetAnchorMin(Vector2::Up);
    Content()->SetAnchorMax(Vector2::Up);
    Content()->SetPivot(Vector2::Up);
    Content()->SetAnchoredPosition({});
    // Set before Refresh, which would otherwise return without showing anything.
    _initialized = true;
    Refresh();
}

void RecyclingList::ResetItems(int count, bool keepVelocity) {
    _itemCount = count;
    if (!_initialized) return;
    if (!keepVelocity) StopMovement();
    const Vector2 sizeBefore = Content()->Size();
    ResizeContent();
    // Setting the same distance again clamps it, so a shortened list does not stay scrolled past
    // its end. During a drag the position is left to the drag.
    if (Content()->Size() != sizeBefore && !IsDragging()) ScrollToDistance(ScrolledDistance());
    ShowVisibleItems(true);
}

void RecyclingList::ScrollTo(int index) {
    Init();
    StopMovement();
    const int line = index / CellsPerLine();
    ScrollToDistance(static_cast<float>(line) * LinePitch());
    ShowVisibleItems(false);
}

void RecyclingList::LateUpdate() {
    // Comes before the base class moves the content, whose limits depend on these sizes. Choosing
    // the cells comes after it, for the final position.
    if (_initialized && Viewport()->Size() != _arrangedViewSize) ResizeContent();
    ScrollView::LateUpdate();
    if (_initialized) ShowVisibleItems(false);
}

// At least 1, because ShowVisibleItems divides by it.
float RecyclingList::LinePitch() const {
    return Math::Max((CellSize() + Spacing)[MainAxis()], 1.0f);
}

// The content moves left or up as the list advances, hence the sign on x alone.
float RecyclingList::ScrolledDistance() const {
    return Horizontal ? -Content()->AnchoredPosition().x : Content()->AnchoredPosition().y;
}

void RecyclingList::ScrollToDistance(float distance) {
    const float hidden = (Content()->Size() - Viewport()->Size())[MainAxis()];
    distance = Math::Clamp(distance, 0.0f, Math::Max(hidden, 0.0f));
    Content()->SetAnchoredPosition(Horizontal ? Vector2{-distance, 0} : Vector2{0, distance});
}

void RecyclingList::ResizeContent() {
    const int axis = MainAxis();
    // Rounds up: 10 items at 3 per line make 4 lines. The length is then 4 pitches less the
    // spacing after the last line.
    const int lines = (_itemCount + CellsPerLine() - 1) / CellsPerLine();
    Vector2 size = _arrangedViewSize = Viewport()->Size();
    size[axis] = static_cast<float>(Padding.Along(axis)) +
                 (lines > 0 ? static_cast<float>(lines) * LinePitch() - Spacing[axis] : 0);
    Content()->SetSizeDelta(size);
    // A new viewport size can change both the cells per line and their centring, so cells already
    // shown must move too.
    for (const Ref<CellHolder>& cell : _visibleCells) PlaceCell(*cell);
}

void RecyclingList::ShowVisibleItems(bool refill) {
    const int axis = MainAxis();
    const float head = ScrolledDistance() - static_cast<float>(Padding.Leading(axis));
    const float tail = head + Viewport()->Size()[axis];
    const int first =
        Math::Clamp(Math::FloorToInt((head + Spacing[axis]) / LinePitch()) * CellsPerLine(), 0, _itemCount);
    const int end = Math::Clamp(Math::CeilToInt(tail / LinePitch()) * CellsPerLine(), first, _itemCount);
    const bool sameItems =
        _visibleCells.Count() == end - first && (first == end || _visibleCells.First()->ItemIndex == first);
    if (sameItems && !refill) return;

    List<Ref<CellHolder>> shown(end - first);
    for (const Ref<CellHolder>& cell : _visibleCells) {
        // Cells still in range keep their item and move to its slot; with `first` at 2, the cell
        // of item 4 goes to slot 2. The others become spares.
        if (shown.HasIndex(cell->ItemIndex - first)) {
            shown[cell->ItemIndex - first] = cell;
        } else {
            _spareCells.Add(cell);
        }
    }
    List<Ref<CellHolder>> unfilled;
    for (int i = 0; i < shown.Count(); ++i) {
        const bool isNew = !shown[i];
        if (isNew) shown[i] = TakeCell(first + i);
        if (isNew || refill) unfilled.Add(shown[i]);
        shown[i]->Root->SetSiblingIndex(i);
    }
    _visibleCells = std::move(shown);
    // Done after the new cells are taken, so a cell reused at once is not moved to the spare
    // parent and back.
    for (const Ref<CellHolder>& cell : _spareCells) {
        if (cell->Root->Parent() != _spareCellParent) cell->Root->SetParent(_spareCellParent, false);
    }
    // Last, and checked each time: filling a cell may change the items.
    for (const Ref<CellHolder>& cell : unfilled) {
        if (cell->ItemIndex < _itemCount) UpdateViewsHolder(cell);
    }
}

Ref<CellHolder> RecyclingList::TakeCell(int itemIndex) {
    Ref<CellHolder> cell = _spareCells.IsEmpty() ? CreateViewsHolder(itemIndex) : _spareCells.TakeLast();
    cell->ItemIndex = itemIndex;
    if (cell->Root->Parent() != Content()) cell->Root->SetParent(Content(), false);
    PlaceCell(*cell);
    return cell;
}

void RecyclingList::PlaceCell(const CellHolder& cell) const {
    const int along = MainAxis();
    const int across = 1 - along;
    const int perLine = CellsPerLine();
    const Vector2 size = CellSize();
    const float pitchAcross = size[across] + Spacing[across];
    // What the line leaves free, shared equally between both sides. A view of 320 with three cells
    // of 100 and spacing 5 leaves 10, so the first cell starts at 5.
    const float spare = Viewport()->Size()[across] - static_cast<float>(Padding.Along(across)) -
                        (static_cast<float>(perLine) * pitchAcross - Spacing[across]);

    Vector2 corner = Vector2Int{Padding.Left, Padding.Top};
    const int line = cell.ItemIndex / perLine;
    corner[along] += static_cast<float>(line) * LinePitch();
    corner[across] += spare / 2 + static_cast<float>(cell.ItemIndex % perLine) * pitchAcross;

    RectTransform& rect = *cell.Root;
    rect.SetAnchorMin(Vector2::Up);
    rect.SetAnchorMax(Vector2::Up);
    rect.SetSizeDelta(size);
    // `corner` counts downwards from the upper left, while anchored positions count upwards and
    // refer to the pivot. A corner of (10, 20) with size (100, 40) and a central pivot gives (60,
    // -40).
    rect.SetAnchoredPosition(Vector2{corner.x, -corner.y - size.y} + size * rect.Pivot());
}

int RecyclingGrid::CellsPerLine() const {
    if (MaxCellsPerLine > 0) return MaxCellsPerLine;
    const int across = 1 - MainAxis();
    // One spacing is added because the last cell needs none after it: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110, so 3. The result is at least 1, as callers divide by it.
    const float room = Viewport()->Size()[across] - static_cast<float>(Padding.Along(across)) + Spacing[across];
    return Math::Max(Math::FloorToInt(room / (CellSize()[across] + Spacing[across])), 1);
}

ItemStore::ItemStore(const Ref<RecyclingList>& list, bool keepVelocity) : _list(list), _keepVelocity(keepVelocity) {
    // The list must not go on asking for the items of an earlier store.
    NotifyListChangedExternally();
}

void ItemStore::ResetItems(List<Ref<Object>> items) {
    Items = std::move(items);
    NotifyListChangedExternally();
}

void ItemStore::InsertItems(int index, const List<Ref<Object>>& items) {
    // Inserting at `index + i` keeps the order of `items`, and the list is told once, after the
    // last.
    for (int i = 0, count = items.Count(); i < count; ++i) Items.Insert(index + i, items[i]);
    NotifyListChangedExternally();
}

void ItemStore::RemoveItems(int index, int count) {
    Items.RemoveRange(index, count);
    NotifyListChangedExternally();
}

void ItemStore::NotifyListChangedExternally() {
    // The reference is weak, so a store may outlive its list and then tells no one.
    if (_list) _list->ResetItems(Count(), _keepVelocity);
}

}  // namespace Engine
