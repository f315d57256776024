// A recycling grid of equal cells that fills them one after another.
#pragma once

#include "ui/common/lists/CellScrollView.h"

namespace App::UI::Utility {

class IGridViewController {
public:
    virtual ~IGridViewController() = default;

    virtual Ref<GameObject> GetItemTemplate() = 0;
    /// The grid waits for the routine before it fills the next cell.
    virtual Routine OnItemShown(Ref<RectTransform> item, int index) = 0;
    virtual int GetItemCount() = 0;
    virtual void OnDrag(float offset) = 0;
    virtual void OnEndDrag() = 0;
};

class IGridViewDelegator {
public:
    virtual ~IGridViewDelegator() = default;

    virtual void VisibleRangeChanged(int startIndex, int endIndex) = 0;
};

/// Only the lines around the viewport's centre have cells.
class UIGridView : public CellScrollView {
public:
    using ScrollEndedEvent = ListenerList<>;

    Ref<IGridViewDelegator> Delegator;
    /// Of the last layout.
    float ContentWidth = 0;
    float ContentHeight = 0;

    const Ref<IGridViewController>& Controller() const { return _controller; }
    /// Another controller destroys all cells and reloads.
    void SetController(Ref<IGridViewController> controller);

    // A new size or padding takes effect at the next reload.
    Vector2 ItemSize() const { return _itemSize; }
    void SetItemSize(Vector2 size) { _itemSize = size; }
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    Vector2 Spacing() const { return _spacing; }

    /// One slot for each item; empty where it has no cell.
    const List<Ref<RectTransform>>& VisibleItems() const { return _visibleItems; }
    /// Raised once for each drag that pulls the content past its bottom.
    ScrollEndedEvent& OnScrollToBottom() { return _onScrollToBottom; }

    void ReloadContent(bool resetPosition = false);
    void MoveToItem(int index);
    Vector2 GetItemPosition(int index) const;
    void RefreshItemByIndex(int index);
    /// Empty when the item has no cell.
    Ref<GameObject> GetItemByIndex(int index) const;
    bool IsStickBottom() const;
    bool IsStickTop() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScrolled(Vector2 normalizedPosition) override;

private:
    void ParamCalculation();
    /// The cell settings as they stand.
    ItemInfo Layout() const { return {_startAxis, _constraintCount, _itemSize, _spacing, _padding}; }
    void UpdateContentSize();
    void UpdateItems(bool force);
    void StartLoading();
    Routine LoadItems();
    Ref<RectTransform> PlaceCell(int index);
    /// The cell goes to the spare queue of `templateName`, and stays active and in place until it is reused.
    void ReleaseItem(int index, const std::string& templateName);
    void ReleaseRange(const std::string& templateName);
    int CountVisibleLines(Vector2 itemSize) const;
    void DestroyAllItems();
    void CheckScrolledToBottom(Vector2 normalizedPosition);

    ScrollEndedEvent _onScrollToBottom;
    ItemAdpter _itemAdapter = ItemAdpter::FixedSize;
    Axis _startAxis = Axis::Horizontal;
    int _constraintCount = 1;
    Vector2 _itemSize{50, 50};
    Vector2 _spacing;
    RectOffset _padding;
    float _diffDistanceToBottom = 10;

    Ref<IGridViewController> _controller;
    Ref<GameObject> _templateCache;
    std::string _currentTemplateName;
    List<Ref<RectTransform>> _visibleItems;
    /// The spare cells, by the name of their template.
    Map<std::string, List<Ref<RectTransform>>> _itemQueueMap;
    List<int> _items2Load;
    Ref<RunningRoutine> _loading;
    /// Lines that the viewport shows, counted at creation, and again for smaller cells in the viewport of then.
    int _maxVisibleLineCount = 0;
    Vector2 _viewportSizeAtCreation;
    /// The layout that the content was last sized for.
    int _itemCountCache = -1;
    int _constraintCountCache = 0;
    Vector2 _itemSizeCache;
    int _maxLineCount = 0;
    int _centerLineIndex = -1;
    int _startIndex = -1;
    int _endIndex = -1;
    bool _checkToBottom = false;
    Vector2 _lastContentSize;
};

}  // namespace App::UI::Utility
