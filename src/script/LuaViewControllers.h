// Script components that fill the recycling view beside them. Scripts count items and groups from 1.
#pragma once

#include "script/LuaBehaviour.h"
#include "ui/common/lists/UIComplexListView.h"
#include "ui/common/lists/UIGridView.h"
#include "ui/common/lists/UIGroupView.h"
#include "ui/common/lists/UIPageView.h"

namespace LuaScript {

/// The script must define the getters and "OnItemShown".
class REQUIRES_COMPONENT(App::UI::Utility::UIComplexListView) LuaComplexListViewController
    : public LuaBehaviour,
      public App::UI::Utility::UIComplexListViewController {
public:
    // The functions that the script must define are called directly, here and below; the optional
    // ones go through Invoke.
    Ref<GameObject> GetItemTemplate() override { return _prefabGetter(); }
    // The view counts from 0: its item 0 is item 1 to the script.
    void OnItemShown(Ref<RectTransform> item, int index) override { _onItemShown(item, index + 1); }
    // The index is shifted just as in OnItemShown, so the script can look up an item's size and
    // its content under the same number. The axis passes through unchanged.
    float GetItemSize(Ref<RectTransform> item, int index, App::UI::Utility::UIComplexListView::Axis axis) override {
        return _sizeGetter(item, index + 1, axis);
    }
    void OnItemsLoadComplete() override { _onItemsLoadComplete.Invoke(); }
    void OnBeginDrag() override { _onBeginDrag.Invoke(); }
    // An offset is a distance and not an index, so it is not shifted.
    void OnDrag(float offset) override { _onDrag.Invoke(offset); }
    /// This index alone reaches the script counted from 0.
    void OnEndDrag(float pressTime, int centerIndex) override { _onEndDrag.Invoke(pressTime, centerIndex); }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    // These fields are empty until OnAwake has run, which is why the view gets its controller no
    // earlier than OnStart.
    Callback<Ref<GameObject>()> _prefabGetter;
    Action<Ref<RectTransform>, int> _onItemShown;
    Callback<float(Ref<RectTransform>, int, App::UI::Utility::UIComplexListView::Axis)> _sizeGetter;
    Action<> _onItemsLoadComplete;
    Action<> _onBeginDrag;
    Action<float> _onDrag;
    Action<float, int> _onEndDrag;
};

/// Without "OnItemShown" each cell is filled by its own `LuaListItem`. Fills one cell a frame.
class REQUIRES_COMPONENT(App::UI::Utility::UIGridView) LuaGridViewController
    : public LuaBehaviour,
      public App::UI::Utility::IGridViewController,
      public App::UI::Utility::IGridViewDelegator {
public:
    Ref<GameObject> GetItemTemplate() override { return _prefabGetter(); }
    // Takes the item by value because this is a coroutine: a reference could dangle once the
    // routine has been suspended.
    Routine OnItemShown(Ref<RectTransform> item, int index) override;
    // A count is the same whether items are numbered from 0 or from 1, so it is returned as the
    // script gives it.
    int GetItemCount() override { return _countGetter(); }
    void OnDrag(float offset) override { _onDrag.Invoke(offset); }
    void OnEndDrag() override { _onEndDrag.Invoke(); }
    // Both ends are shifted, so a range of 0 to 5 reaches the script as 1 to 6.
    void VisibleRangeChanged(int startIndex, int endIndex) override {
        _visibleRangeChangedEvent.Invoke(startIndex + 1, endIndex + 1);
    }
    /// For the template to wire to the grid's event.
    void OnScrollToBottom() { _scrollToBottomEvent.Invoke(); }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    Callback<Ref<GameObject>()> _prefabGetter;
    // May stay empty. ShowItem tests it for each cell and turns to the cell's own component when
    // it is.
    Action<Ref<RectTransform>, int> _onItemShown;
    Callback<int()> _countGetter;
    Action<> _scrollToBottomEvent;
    Action<int, int> _visibleRangeChangedEvent;
    Action<float> _onDrag;
    Action<> _onEndDrag;
};

/// The script must define all six functions.
class REQUIRES_COMPONENT(App::UI::Utility::UIGroupView) LuaGroupViewController
    : public LuaBehaviour,
      public App::UI::Utility::IGroupViewController {
public:
    int GetGroupCount() override { return _groupCountGetter(); }
    Ref<GameObject> GetTitleTemplate() override { return _titlePrefabGetter(); }
    void OnTitleShown(Ref<RectTransform> title, int groupIndex) override { _titleShown(title, groupIndex + 1); }
    Ref<GameObject> GetItemTemplate() override { return _prefabGetter(); }
    // Both indexes are shifted: item 0 of group 2 reaches the script as group 3, item 1.
    void OnItemShown(Ref<RectTransform> item, int groupIndex, int itemIndex) override {
        _onItemShown(item, groupIndex + 1, itemIndex + 1);
    }
    // The group index is shifted on the way in, while the count comes back as it is. For the
    // view's group 0 the script is asked about group 1.
    int GetItemCount(int groupIndex) override { return _countGetter(groupIndex + 1); }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    Callback<Ref<GameObject>()> _titlePrefabGetter;
    Callback<int()> _groupCountGetter;
    Action<Ref<RectTransform>, int> _titleShown;
    Callback<Ref<GameObject>()> _prefabGetter;
    // Takes the group's number before the item's; both are plain integers, so a swap would still
    // compile.
    Action<Ref<RectTransform>, int, int> _onItemShown;
    Callback<int(int)> _countGetter;
};

/// Without "OnItemShown" each page is filled by its own `LuaListItem`.
class REQUIRES_COMPONENT(UIPageView) LuaPageViewController : public LuaBehaviour, public IPageViewController {
public:
    int GetItemCount() override { return _countGetter(); }
    Ref<GameObject> GetItemTemplate() override { return _prefabGetter(); }
    // Shares ShowItem with the grid, but fills the page within the call, where the grid's version
    // is a routine that waits a frame.
    void OnItemShown(Ref<RectTransform> element, int index) override;
    void OnDrag() override { _onDrag.Invoke(); }
    void OnDragEnd() override { _onDragEnd.Invoke(); }
    // Selecting the view's page 0 reports 1, which matches the number that OnItemShown gave for
    // that page.
    void OnElementSelect(int index) override { _onElementSelect.Invoke(index + 1); }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    Callback<Ref<GameObject>()> _prefabGetter;
    // May stay empty, in which case ShowItem fills the page through its own component.
    Action<Ref<RectTransform>, int> _onItemShown;
    Callback<int()> _countGetter;
    Action<> _onDrag;
    Action<> _onDragEnd;
    Action<int> _onElementSelect;
};

}  // namespace LuaScript
