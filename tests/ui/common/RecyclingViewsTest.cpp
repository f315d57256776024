/*
 * Drives the recycling list, grid, group and page views and checks which items hold a cell, where
 * it stands and how few cells serve many items. Show writes a small script, spawns a view of 500
 * by 400 around it and lets two frames pass; the tests then scroll, resize or reload and mostly
 * find cells by the names that the script gave them. Scripts count from 1 and the C++ calls from
 * 0, so index 7000 is "item 7001". Tests that need to see more than names replace the script with
 * a C++ controller.
 */
#include "engine/reflect/TypeOf.h"
#include "tests/support/Content.h"
#include "ui/common/lists/UIComplexListView.h"
#include "ui/common/lists/UIGridView.h"
#include "ui/common/lists/UIGroupView.h"
#include "ui/common/lists/UIPageView.h"

using namespace App::UI::Utility;

namespace {

/// The views are filled by a script, as in the game: it names each cell after the indexes that it is given.
class RecyclingViews : public ContentTest {
protected:
    /// The content's pivot is its upper left corner, as the views place their cells from there.
    template <class View>
    Ref<View> Show(const std::string& controller, const std::string& components, const std::string& counts,
                   const std::string& content = "rect: top-left 100 100") {
        // The counts are pasted in as a Lua table. When no group is passed, counts[group or 1]
        // takes the first entry, so "{100}" serves a grid. The indexes given to OnItemShown are
        // joined by dots: "item 4", or "item 2.1" for the first item of the second group.
        UseSampleContent({{"test/views/source.lua", "local counts = " + counts + R"(
            function GetItemPrefab() return Cell end
            GetTitlePrefab = GetItemPrefab
            function GetGroupCount() return #counts end
            function GetItemCount(group) return counts[group or 1] end
            function GetItemSize() return 40 end
            function OnTitleShown() end
            function OnItemShown(item, ...) item:GetGameObject():SetName("item " .. table.concat({...}, ".")) end)"}});
        _view = Spawn("rect: 500 400\n/Viewport: {/Content: {" + content +
                      "}}\n/Cell: {rect: top-left 100 40, active: false}\n" + components + "\n" + controller +
                      ": {luaScript: test/views/source.lua, injections: [[Cell, Cell]]}");
        Step(2);
        return _view->GetComponent<View>();
    }

    // Null when no cell carries the name, which the tests use to show that an item has no cell.
    Ref<RectTransform> Item(const std::string& name) {
        return Cast<RectTransform>(_view->GetTransform()->Find("Viewport/Content/item " + name));
    }
    int CellCount() { return _view->GetTransform()->Find("Viewport/Content")->ChildCount(); }

    Ref<GameObject> _view;
};

/// A list leaves its content as the template made it: here stretched across the top of the viewport.
const std::string StretchedContent = "rect: fill-top 0 100, pivot: [0, 1]";
/// The page view lays its pages out around the content's centre.
const std::string CentredContent = "rect: 100 100";

/// Notes each switch of its object, with the height it stood at then.
struct Watcher : Component {
    // The height is read during the switch itself, so the note tells whether a cell was switched
    // on before or after its move.
    void OnEnable() override { Notes += "on@" + ToText(GetRectTransform()->AnchoredPosition().y) + " "; }
    void OnDisable() override { Notes += "off "; }
    std::string Notes;

    static void On(const Ref<RectTransform>& cell) {
        // A cell can be shown many times, so the component is added once; clearing drops a note
        // written while it was being added.
        if (!cell->GetComponent<Watcher>()) cell->GetGameObject()->AddComponent<Watcher>()->Notes.clear();
    }
};

TEST_F(RecyclingViews, ALongListKeepsOneViewportOfCells) {
    const auto list = Show<UIComplexListView>(
        "LuaComplexListViewController", "UIComplexListView: {spacing: 10, padding: [0, 0, 20, 0], TurnToEnd: false}",
        "{}", StretchedContent);
    list->AddMultipleNewItems(2);
    list->AddMultipleNewItems(9998);
    // The template's anchors stand.
    EXPECT_EQ(list->Content()->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(list->Content()->AnchorMax(), Vector2(1, 1));
    // Item 4 has index 3: 20 of padding and three steps of 40 + 10 put it at -170. Growing index 1
    // from 40 to 70 then pushes it down by 30.
    EXPECT_EQ(Item("4")->LocalPosition().y, -170);
    list->RefreshItemSize(1, 70);
    EXPECT_EQ(Item("4")->LocalPosition().y, -200);

    list->TurnToIndex(7000);
    Step();
    // Eight steps of 50 fit into the view's 400. Index 7000 comes to stand at the lower end, so
    // items 6994 to 7001 are the ones in view.
    EXPECT_TRUE(Item("7001") && Item("6994"));
    EXPECT_LE(CellCount(), 10);
}

TEST_F(RecyclingViews, AReleasedListReportsTheItemNearestTheMiddleOfTheView) {
    struct Controller : Object, UIComplexListViewController {
        Ref<GameObject> Cell;
        List<int> Centres;
        Ref<GameObject> GetItemTemplate() override { return Cell; }
        void OnItemShown(Ref<RectTransform>, int) override {}
        float GetItemSize(Ref<RectTransform>, int, UIComplexListView::Axis) override { return 100; }
        void OnItemsLoadComplete() override {}
        void OnBeginDrag() override {}
        void OnDrag(float) override {}
        void OnEndDrag(float, int centerIndex) override { Centres.Add(centerIndex); }
    };
    const auto list = Show<UIComplexListView>("LuaComplexListViewController", "UIComplexListView: {TurnToEnd: false}",
                                              "{}", StretchedContent);
    const auto controller = New<Controller>();
    controller->Cell = _view->GetTransform()->Find("Cell")->GetGameObject();
    list->SetController(controller);
    list->AddMultipleNewItems(20);
    // Items 0 to 3 fill the 400 of the view; item 2 covers its middle after a scroll of 60.
    list->Content()->SetAnchoredPosition({0, 60});
    Step();
    list->OnBeginDrag({});
    list->OnEndDrag({});
    // The view spans 60 to 460 of the content, so its middle is 260, and item 2 covers 200 to 300.
    EXPECT_EQ(controller->Centres, List<int>{2});
}

TEST_F(RecyclingViews, AnEmptyListStillLetsGoOfADrag) {
    const auto list = Show<UIComplexListView>("LuaComplexListViewController", "UIComplexListView: {}", "{}");
    list->OnBeginDrag({});
    ASSERT_TRUE(list->IsDragging());
    // No item can be nearest the middle here, yet the release still has to clear the dragging
    // state.
    list->OnEndDrag({});
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(RecyclingViews, TheGridFillsTheLinesAroundItsCentreOneCellAFrame) {
    const auto grid =
        Show<UIGridView>("LuaGridViewController",
                         "UIGridView: {itemSize: [100, 120], spacing: [20, 10], padding: [10, 10, 5, 5]}", "{100}");
    EXPECT_EQ(grid->GetItemPosition(6), Vector2(250, -135));
    EXPECT_LE(CellCount(), 3);
    grid->Content()->SetAnchoredPosition({0, 5 + 5.5f * 130 - 200});
    StepSeconds(1);
    for (int index = 0; index < 100; ++index)
        EXPECT_EQ(grid->GetItemByIndex(index) != nullptr, index >= 12 && index <= 31) << index;
    EXPECT_EQ(CellCount(), 20);

    grid->MoveToItem(99);
    StepSeconds(1);
    EXPECT_TRUE(Item("100"));
}

TEST_F(RecyclingViews, TheGridFillsTheViewAgainOnceItsCellsAreMadeSmaller) {
    const auto grid =
        Show<UIGridView>("LuaGridViewController",
                         "UIGridView: {itemSize: [100, 120], spacing: [20, 10], padding: [10, 10, 5, 5]}", "{100}");
    // The width stays at 100, so there are still four columns; only the step between lines
    // shrinks, from 130 to 50.
    grid->SetItemSize({100, 40});
    grid->ReloadContent();
    StepSeconds(1);
    // Eight lines of 50 now fit the view; the four counted at creation would leave its top rows without cells.
    for (int index = 0; index < 100; ++index) EXPECT_EQ(grid->GetItemByIndex(index) != nullptr, index <= 31) << index;
}

TEST_F(RecyclingViews, AGridCellSwitchedOffByAReloadComesBackOnWhereItStoodAndOnlyThenMoves) {
    struct Controller : Object, IGridViewController {
        Ref<GameObject> Cell;
        Ref<GameObject> GetItemTemplate() override { return Cell; }
        Routine OnItemShown(Ref<RectTransform> item, int) override {
            Watcher::On(item);
            co_yield Wait::Frame();
        }
        int GetItemCount() override { return 100; }
        void OnDrag(float) override {}
        void OnEndDrag() override {}
    };
    const auto grid =
        Show<UIGridView>("LuaGridViewController",
                         "UIGridView: {itemSize: [100, 120], spacing: [20, 10], padding: [10, 10, 5, 5]}", "{100}");
    const auto controller = New<Controller>();
    controller->Cell = _view->GetTransform()->Find("Cell")->GetGameObject();
    grid->SetController(controller);
    grid->Content()->SetAnchoredPosition({0, 5 + 5.5f * 130 - 200});
    StepSeconds(1);
    const auto watchers = _view->GetTransform()->Find("Viewport/Content")->GetComponentsInChildren<Watcher>();
    // Drops the notes of the first fill and the scroll, so that those left come from the reload.
    for (const auto& watcher : watchers) watcher->Notes.clear();

    // Back at the top, the reload switches off the cells that wait, and the top lines take them again.
    grid->ReloadContent(true);
    StepSeconds(1);
    int reused = 0;
    for (const auto& watcher : watchers) {
        if (!watcher->Notes.starts_with("off on@")) continue;
        ++reused;
        EXPECT_LT(std::stof(watcher->Notes.substr(7)), -300) << watcher->Notes;
    }
    // Without a reused cell the loop above would have compared nothing.
    EXPECT_GT(reused, 0);
}

TEST_F(RecyclingViews, GroupsFollowEachOtherBelowTheirTitles) {
    const auto view = Show<UIGroupView>("LuaGroupViewController", R"(UIGroupView:
  groupInfo: {TitleSize: [480, 60], Spacing: [0, 20], Padding: [0, 0, 30, 0]}
  itemInfo: {ItemSize: [100, 100], Spacing: [10, 10]})",
                                        "{5, 3, 400}");
    // The first group starts below 30 of padding: a title of 60, two lines for its five items
    // (210) and a gap of 20 lead to 320. The second title takes 60 more, so its items start at
    // 380.
    EXPECT_EQ(Item("2.1")->AnchoredPosition(), Vector2(0, -380));
    // Spans run downwards from the content's top, as scripts read them.
    using Span = UIGroupView::PosInfo;
    const auto spans = [&](const char* field) {
        return Engine::TypeOf<UIGroupView>().FindField(field)->Of(*view).As<List<Span>>();
    };
    const Span group = spans("_groupPosInfos")[1], title = spans("_titlePosInfos")[1];
    // A group's span takes in its title: 60 + 100 for a single line. The width is that of a full
    // line, 4 * 100 + 3 * 10 = 430, although this group has only three items.
    EXPECT_EQ(std::tuple(group.Start, group.End, group.Size), std::tuple(-320.0f, -480.0f, Vector2(430, 160)));
    EXPECT_EQ(std::tuple(title.Start, title.End, title.Size), std::tuple(-320.0f, -380.0f, Vector2(480, 60)));
    view->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_TRUE(Item("3.400"));
    EXPECT_LE(CellCount(), 22);
}

TEST_F(RecyclingViews, ATitleThatFillsTheViewStillLeavesTheFirstItemACell) {
    Show<UIGroupView>("LuaGroupViewController", R"(UIGroupView:
  groupInfo: {TitleSize: [480, 500], Spacing: [0, 20], Padding: [0, 0, 30, 0]}
  itemInfo: {ItemSize: [100, 100], Spacing: [10, 10]})",
                      "{5, 3}");
    // The title reaches from 30 to 530, past the view's 400, so the first item lies wholly below
    // the view and still gets its cell.
    EXPECT_TRUE(Item("1.1"));
    EXPECT_FALSE(Item("1.2"));
}

TEST_F(RecyclingViews, GroupCellsAreSwitchedOnBeforeTheyMoveAndTitlesInViewStayOnThroughAReload) {
    struct Controller : Object, IGroupViewController {
        Ref<GameObject> Cell;
        List<Ref<RectTransform>> Titles;
        int GetGroupCount() override { return 3; }
        Ref<GameObject> GetTitleTemplate() override { return Cell; }
        void OnTitleShown(Ref<RectTransform> title, int) override {
            Watcher::On(title);
            Titles.Add(title);
        }
        Ref<GameObject> GetItemTemplate() override { return Cell; }
        void OnItemShown(Ref<RectTransform> item, int, int) override { Watcher::On(item); }
        int GetItemCount(int group) override { return List<int>{5, 3, 400}[group]; }
    };
    const auto view = Show<UIGroupView>("LuaGroupViewController", R"(UIGroupView:
  groupInfo: {TitleSize: [480, 60], Spacing: [0, 20], Padding: [0, 0, 30, 0]}
  itemInfo: {ItemSize: [100, 100], Spacing: [10, 10]})",
                                        "{}");
    const auto controller = New<Controller>();
    controller->Cell = _view->GetTransform()->Find("Cell")->GetGameObject();
    view->SetController(controller);
    // Hands out a cell's notes and leaves them empty, so that a later call shows only what has
    // happened since.
    const auto notes = [&](const std::string& path) {
        return std::exchange(_view->GetTransform()->Find("Viewport/Content/" + path)->GetComponent<Watcher>()->Notes,
                             {});
    };
    // The titles at 30 and 320 lie within the first 400; the third starts at 500. The reload
    // reports the same two again, which makes 4.
    ASSERT_EQ(controller->Titles.Count(), 2);

    view->ReloadContent(false);
    EXPECT_EQ(controller->Titles.Count(), 4);
    for (const auto& title : controller->Titles) EXPECT_EQ(title->GetComponent<Watcher>()->Notes, "");

    // The first line leaves the view and the third group's first line enters it, in the cells that the first left.
    view->Content()->SetAnchoredPosition({0, 200});
    Step();
    // -90 is where the first line stood, below 30 of padding and a title of 60. The third group's
    // first line belongs at -560, so the note was taken before the move.
    EXPECT_EQ(notes("8"), "off on@-90 ");
}

TEST_F(RecyclingViews, AReleasedPageViewSettlesOnTheNearestPage) {
    const auto pages = Show<UIPageView>(
        "LuaPageViewController", "ScrollView: {}\nUIPageView: {elementSize: [400, 300], elementSelectedSize: 0.5}",
        "{5}", CentredContent);
    const auto scroll = pages->GetComponent<ScrollView>();
    scroll->SetHorizontalNormalizedPosition(0.63f);
    pages->OnEndDrag({});
    StepSeconds(1);
    // Five pages lie 1 / 4 apart, so 0.63 * 4 = 2.52 is nearest to page 3, at 0.75. The selected
    // page is scaled by 1 + 0.5, and page 1, two pages away, holds no cell.
    EXPECT_EQ(pages->selectedIndex(), 3);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.75f, 1e-4);
    EXPECT_NEAR(pages->GetElement(3)->LocalScale().x, 1.5f, 1e-3);
    EXPECT_FALSE(pages->GetElement(1));

    pages->ScrollTo(0, true);
    StepSeconds(1);
    EXPECT_EQ(pages->selectedIndex(), 0);
    EXPECT_EQ(CellCount(), 3);

    // An animated scroll hands the scroll view a speed of its own, which a new drag does not take away.
    pages->ScrollTo(2, true);
    // The speed is negative because the content moves left to bring a later page in.
    EXPECT_FLOAT_EQ(scroll->Velocity().x, -8 * 1500);
    pages->OnBeginDrag({});
    StepSeconds(1);
    EXPECT_EQ(pages->selectedIndex(), 2);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(RecyclingViews, APageViewReloadedAtAPageShowsThePagesAroundIt) {
    const auto pages = Show<UIPageView>(
        "LuaPageViewController", "ScrollView: {}\nUIPageView: {elementSize: [400, 300], elementSelectedSize: 0.5}",
        "{5}", CentredContent);
    // A page's cell is still its page's while it is switched off.
    struct SlotWatcher : Component {
        // The flag also stays false if the cell is never switched off, so the test proves both the
        // switch and its order: the page gives up its cell only afterwards.
        void OnDisable() override { HeldWhenOff = View->GetElement(0) == GetRectTransform(); }
        Ref<UIPageView> View;
        bool HeldWhenOff = false;
    };
    const auto watcher = pages->GetElement(0)->GetGameObject()->AddComponent<SlotWatcher>();
    watcher->View = pages;
    pages->ReloadContent(2);
    // No frame passes between the reload and these checks: the selection, its scale and the
    // neighbouring pages have to be in place when the call returns.
    EXPECT_TRUE(watcher->HeldWhenOff);
    EXPECT_EQ(pages->selectedIndex(), 2);
    EXPECT_NEAR(pages->GetElement(2)->LocalScale().x, 1.5f, 1e-3);
    EXPECT_TRUE(pages->GetElement(1) && pages->GetElement(3));
    EXPECT_FALSE(pages->GetElement(0) || pages->GetElement(4));
}

}  // namespace
