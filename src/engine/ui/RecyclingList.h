// Lists and grids of any length that keep cells only for the items in view.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

/// One cell of a recycling list. Subclasses keep the cell's components.
class CellHolder : public Object {
public:
    Ref<RectTransform> Root;
    /// The item that the cell shows now.
    int ItemIndex = -1;

    /// Makes the cell from `cellTemplate`, activates it and collects its views.
    void Init(const Ref<GameObject>& cellTemplate, const Ref<Transform>& parent, int itemIndex);
    virtual void CollectViews() {}
};

/// A scroll view along one axis whose cells all have the size of their template. It sizes and anchors its content,
/// whose children are exactly the cells in view.
class RecyclingList : public ScrollView {
public:
    /// A template, or a node of the screen, which is then hidden.
    Ref<GameObject> ItemTemplate;
    Vector2 Spacing;
    RectOffset Padding;

    /// Runs at the start, unless it was called before.
    void Init();
    bool IsInitialized() const { return _initialized; }
    bool IsHorizontal() const { return Horizontal; }
    bool IsVertical() const { return !Horizontal; }

    int ItemCount() const { return _itemCount; }
    /// Fills the cells in view anew, for this many items.
    void ResetItems(int count, bool keepVelocity = false);
    void Refresh() { ResetItems(_itemCount, true); }
    /// Brings the item to the start of the viewport, or as near as the content's end allows.
    void ScrollTo(int index);
    /// In item order.
    const List<Ref<CellHolder>>& VisibleCells() const { return _visibleCells; }

protected:
    virtual Ref<CellHolder> CreateViewsHolder(int itemIndex) = 0;
    /// Shows the item at the holder's `ItemIndex`.
    virtual void UpdateViewsHolder(const Ref<CellHolder>& holder) = 0;
    virtual int CellsPerLine() const { return 1; }

    Vector2 CellSize() const { return ItemTemplate->GetRectTransform()->Size(); }
    int MainAxis() const { return Horizontal ? 0 : 1; }

    void Start() override { Init(); }
    void LateUpdate() override;

private:
    float LinePitch() const;
    float ScrolledDistance() const;
    void ScrollToDistance(float distance);
    void ResizeContent();
    void ShowVisibleItems(bool refill);
    Ref<CellHolder> TakeCell(int itemIndex);
    void PlaceCell(const CellHolder& cell) const;

    bool _initialized = false;
    int _itemCount = 0;
    Vector2 _arrangedViewSize;
    List<Ref<CellHolder>> _visibleCells;
    List<Ref<CellHolder>> _spareCells;
    Ref<Transform> _spareCellParent;
};

/// Several cells to a row (or to a column, when it scrolls sideways), centred across the viewport.
class RecyclingGrid : public RecyclingList {
public:
    /// 0 is as many as fit.
    int MaxCellsPerLine = 0;

protected:
    int CellsPerLine() const override;
};

/// The models of a recycling list, which is told of every change. A model may be empty.
class ItemStore : public Object {
public:
    explicit ItemStore(const Ref<RecyclingList>& list, bool keepVelocity = true);

    /// After changing it directly, call `NotifyListChangedExternally`.
    List<Ref<Object>> Items;

    int Count() const { return Items.Count(); }
    void ResetItems(List<Ref<Object>> items);
    void InsertItems(int index, const List<Ref<Object>>& items);
    void InsertItemsAtEnd(const List<Ref<Object>>& items) { InsertItems(Count(), items); }
    void RemoveItems(int index, int count);
    void NotifyListChangedExternally();

private:
    Weak<RecyclingList> _list;
    bool _keepVelocity;
};

}  // namespace Engine
