/*
 * Connects script functions to the list, grid, group and page views. On awake each controller
 * fetches its functions by name into fields, and on start it hands itself to the view beside it,
 * which calls back through the overrides. Those overrides read the fields, so the fetch has to
 * come before the view gets its controller.
 */
#include "script/LuaViewControllers.h"

#include "script/LuaListItem.h"

namespace LuaScript {

using namespace App::UI::Utility;

namespace {

// The index arrives counted from 0 and leaves counted from 1, so the first cell reaches the script
// as 1. Without a script function the item itself must carry a LuaListItem.
void ShowItem(const Action<Ref<RectTransform>, int>& onItemShown, const Ref<RectTransform>& item, int index) {
    if (onItemShown) return onItemShown(item, index + 1);
    item->GetComponent<LuaListItem>()->SetIndex(index + 1, "SetIndex");
}

}  // namespace

void LuaComplexListViewController::OnAwake() {
    GetOnce(_prefabGetter, "GetItemPrefab");
    GetOnce(_onItemShown, "OnItemShown");
    GetOnce(_sizeGetter, "GetItemSize");
    GetOnce(_onItemsLoadComplete, "OnItemsLoadComplete");
    GetOnce(_onBeginDrag, "OnBeginDrag");
    GetOnce(_onDrag, "OnDrag");
    GetOnce(_onEndDrag, "OnEndDrag");
}

void LuaComplexListViewController::OnStart() {
    GetComponent<UIComplexListView>()->SetController(this);
}

void LuaGridViewController::OnAwake() {
    GetOnce(_prefabGetter, "GetItemPrefab");
    GetOnce(_onItemShown, "OnItemShown");
    GetOnce(_countGetter, "GetItemCount");
    GetOnce(_scrollToBottomEvent, "OnScrollToBottom");
    GetOnce(_visibleRangeChangedEvent, "VisibleRangeChanged");
    GetOnce(_onDrag, "OnDrag");
    GetOnce(_onEndDrag, "OnEndDrag");
}

void LuaGridViewController::OnStart() {
    const auto grid = GetComponent<UIGridView>();
    grid->SetController(this);
    // The grid takes this one object in two roles, as its controller and as its delegator.
    grid->Delegator = this;
}

Routine LuaGridViewController::OnItemShown(Ref<RectTransform> item, int index) {
    // The cell is filled before the wait, so the frame's pause comes after each cell and not ahead
    // of the first.
    ShowItem(_onItemShown, item, index);
    co_yield Wait::Frame();
}

void LuaGroupViewController::OnAwake() {
    GetOnce(_titlePrefabGetter, "GetTitlePrefab");
    GetOnce(_groupCountGetter, "GetGroupCount");
    GetOnce(_titleShown, "OnTitleShown");
    GetOnce(_prefabGetter, "GetItemPrefab");
    GetOnce(_onItemShown, "OnItemShown");
    GetOnce(_countGetter, "GetItemCount");
}

void LuaGroupViewController::OnStart() {
    GetComponent<UIGroupView>()->SetController(this);
}

void LuaPageViewController::OnAwake() {
    GetOnce(_prefabGetter, "GetItemPrefab");
    GetOnce(_onItemShown, "OnItemShown");
    GetOnce(_countGetter, "GetItemCount");
    GetOnce(_onDrag, "OnDrag");
    GetOnce(_onDragEnd, "OnDragEnd");
    GetOnce(_onElementSelect, "OnElementSelect");
}

void LuaPageViewController::OnStart() {
    GetComponent<UIPageView>()->SetController(this);
}

void LuaPageViewController::OnItemShown(Ref<RectTransform> element, int index) {
    ShowItem(_onItemShown, element, index);
}

}  // namespace LuaScript
