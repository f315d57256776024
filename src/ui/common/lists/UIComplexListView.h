// A recycling list whose items each have a length of their own, as in a chat.
#pragma once

#include "ui/common/lists/CellScrollView.h"

namespace App::UI::Utility {

class UIComplexListViewController;

/// Grows only at its end. Only the items in the viewport have a cell.
class UIComplexListView : public CellScrollView {
public:
    /// The axis along which the items follow one another, with the numbers of the scroll view's.
    enum class Axis { Horizontal, Vertical };

    /// Where an item lies along the axis.
    struct PosInfo {
        float Size = 0;
        float Pos = 0;

        float End() const { return Pos + Size; }
    };

    /// Each change of the content's size scrolls to the bottom.
    bool TurnToEnd = true;

    const Ref<UIComplexListViewController>& Controller() const { return _controller; }
    /// Another controller empties the list.
    void SetController(Ref<UIComplexListViewController> controller);

    void AddNewItem();
    void AddMultipleNewItems(int count);
    void ClearAllItems(bool destroyCachedItems = false);
    /// Scrolls until the item is fully visible.
    void TurnToIndex(int index);
    /// A negative `newSize` has the item's cell measured again.
    void RefreshItemSize(int index, float newSize = -1, bool turnToEnd = false);
    /// Items that are placed do not move.
    void UpdatePaddingTop(int value) { _padding.Top = value; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override { ListenToScrolling(); }
    void Update() override;
    void OnScrolled(Vector2 normalizedPosition) override;

private:
    /// The stretch of the axis that the viewport shows.
    PosInfo VisibleSpan() const;
    bool IsVisible(int index) const;
    void AddNewItem(int index, bool refreshContentSize);
    Ref<RectTransform> LoadItem(int index);
    /// The cell goes to the spare stack, and stays active and in place until it is reused.
    void DropItem(int index);
    void ScrollForward();
    void ScrollBackward();
    void Place(const Ref<RectTransform>& cell, int index) const;
    void RepositionVisibleItems() const;
    void Resize(int index, float size, bool turnToEnd);
    void RefreshContentSize(bool reset, bool turnToEnd);
    int FindCenterItem() const;

    Axis _axis = Axis::Vertical;
    float _spacing = 0;
    RectOffset _padding;
    int _startIndex = 0;

    Ref<UIComplexListViewController> _controller;
    Ref<GameObject> _templateCache;
    List<Ref<RectTransform>> _itemStack;
    List<PosInfo> _infoCache;
    Map<int, Ref<RectTransform>> _visibleItems;
    List<Ref<RectTransform>> _allItems;
    int _count = 0;
    int _visibleItemHeadIndex = -1;
    int _visibleItemTailIndex = -1;
    float _scrollPosCache = 0;
    float _pressTimer = 0;
    bool _startPressTimer = false;
};

class UIComplexListViewController {
public:
    virtual ~UIComplexListViewController() = default;

    /// Its pivot is its upper left corner.
    virtual Ref<GameObject> GetItemTemplate() = 0;
    virtual void OnItemShown(Ref<RectTransform> item, int index) = 0;
    /// Asked after `OnItemShown`, with the cell laid out.
    virtual float GetItemSize(Ref<RectTransform> item, int index, UIComplexListView::Axis axis) = 0;
    virtual void OnItemsLoadComplete() = 0;
    virtual void OnBeginDrag() = 0;
    virtual void OnDrag(float offset) = 0;
    virtual void OnEndDrag(float pressTime, int centerIndex) = 0;
};

}  // namespace App::UI::Utility
