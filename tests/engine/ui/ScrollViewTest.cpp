// Scroll views and recycling lists.
#include "engine/ui/RecyclingList.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

// Checks how scroll views answer pulls, flings and the wheel, and how a recycling grid reuses its
// cells. `MakeView` puts content of a given size into a box and scrolls it to the top, so tests
// start from a normalized position of 1. One unit of that scale is the content's size less the
// view's, which turns each pull into a number to compare with.
class ScrollTest : public UiTest {
public:
    /// A view of 400 x 400 at the top left of its content.
    template <class View = ScrollView>
    Ref<View> MakeView(Vector2 contentSize, const Ref<GameObject>& parent = nullptr) {
        const auto object = Box({400, 400}, {}, parent);
        const Ref<View> view = object->AddComponent<View>();
        view->SetContent(Node(contentSize, {}, object)->GetRectTransform());
        view->SetNormalizedPosition({0, 1});
        return view;
    }
};

TEST_F(ScrollTest, AFlingCoastsOnAndAPressStopsIt) {
    const auto view = MakeView({400, 4400});
    Pull({0, -100}, {0, 100});
    Release();
    const float released = view->VerticalNormalizedPosition();
    // The pull of 200 over a range of 4400 - 400 = 4000 moves the view by 0.05.
    EXPECT_NEAR(released, 0.95f, 0.01f);
    EXPECT_GT(view->Velocity().y, 500);

    StepSeconds(0.5f);
    // Coasting must cover at least another 0.05, which is 200 units, with no pointer down.
    EXPECT_LT(view->VerticalNormalizedPosition(), released - 0.05f);
    Tap({});
    EXPECT_EQ(view->Velocity(), Vector2::Zero);
}

TEST_F(ScrollTest, OverscrollGivesWayAndSpringsBackToRest) {
    const auto view = MakeView({400, 800});
    Pull({0, 150}, {0, -150});
    EXPECT_GT(view->VerticalNormalizedPosition(), 1.1f);
    // Following the pull fully would give 1 + 300 / 400 = 1.75, so the bounds show that the view
    // resists.
    EXPECT_LT(view->VerticalNormalizedPosition(), 1.5f);
    Release();
    StepSeconds(2);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4f);

    // Once back at rest, the view must stop announcing changes, not creep on in tiny steps.
    int notices = 0;
    view->OnValueChanged.AddListener([&](Vector2) { ++notices; });
    Step(10);
    EXPECT_EQ(notices, 0);

    view->Movement = ScrollMovement::Clamped;
    Pull({0, 150}, {0, -150});
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollTest, DragsAndTheWheelGoToTheViewThatMovesTheirWay) {
    const auto outer = MakeView({400, 800});
    const auto inner = MakeView({2000, 400}, outer->Content()->GetGameObject());
    inner->Horizontal = true;
    inner->Vertical = false;
    // Both pulls start over the inner view. This one runs 200 across and 10 up, so the inner view
    // takes it; the next runs mostly upwards and goes to the outer one.
    Pull({100, -100}, {-100, -90});
    Release();
    EXPECT_GT(inner->HorizontalNormalizedPosition(), 0.1f);
    EXPECT_FLOAT_EQ(outer->VerticalNormalizedPosition(), 1);

    Pull({0, -150}, {5, -50});
    Release();
    EXPECT_LT(outer->VerticalNormalizedPosition(), 0.8f);

    Input::Wheel({0, 50});
    StepSeconds(1);
    EXPECT_NEAR(outer->VerticalNormalizedPosition(), 1, 1e-4f);
}

// Counts the cells that are made and logs the item index at each filling, which tells reuse from
// creation.
class NumberGrid : public RecyclingGrid {
public:
    int Made = 0;
    List<int> Filled;

protected:
    Ref<CellHolder> CreateViewsHolder(int itemIndex) override {
        ++Made;
        const auto holder = New<CellHolder>();
        holder->Root = GameObject::CreateUi("Cell")->GetRectTransform();
        return holder;
    }
    void UpdateViewsHolder(const Ref<CellHolder>& holder) override { Filled.Add(holder->ItemIndex); }
};

TEST_F(ScrollTest, ARecyclingGridKeepsCellsOnlyForWhatShows) {
    const auto grid = MakeView<NumberGrid>({});
    grid->ItemTemplate = Node({180, 190});
    grid->Spacing = {10, 10};
    const auto store = New<ItemStore>(grid);
    // The items are empty references, as the grid here works with their indices alone.
    store->ResetItems(List<Ref<Object>>(1000));
    Step();
    // Two columns fit, as 180 + 10 + 180 = 370, and two rows, as 190 + 10 + 190 = 390.
    EXPECT_EQ(std::exchange(grid->Filled, {}), (List<int>{0, 1, 2, 3}));

    grid->ScrollTo(3);
    // The row of item 3 moves to the top. Items 2 and 3 keep their cells, and those of 0 and 1 are
    // filled anew for 4 and 5.
    EXPECT_EQ(std::exchange(grid->Filled, {}), (List<int>{4, 5}));
    // The 370 wide row is centred from -185, so its second column starts at 5. The cell's top, 10
    // + 190, is the view's upper edge at 200.
    EXPECT_EQ(RectUtility::BoundsIn(grid->VisibleCells()[1]->Root), Rect(OnScreen({5, 10}), {180, 190}));

    grid->ScrollTo(999);
    EXPECT_EQ(grid->VisibleCells().Last()->ItemIndex, 999);
    EXPECT_EQ(grid->Made, 4);

    store->RemoveItems(0, 997);
    EXPECT_EQ(grid->VisibleCells().First()->ItemIndex, 0);
    // Three items are left, so the fourth cell must no longer be a child of the content.
    EXPECT_EQ(grid->Content()->ChildCount(), 3);
}

}  // namespace
