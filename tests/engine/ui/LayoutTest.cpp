// Layout groups and fitters.
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

using LayoutTest = UiTest;

// Checks where layout groups and fitters put objects and how large they make them. Each test
// builds a small tree, lets `Step` or a forced rebuild run the layout, and reads positions
// relative to the parent's middle. The expected numbers follow from sizes, spacing and padding, so
// changing one of these inputs means working them out again.
Vector2 MiddleOf(const Ref<GameObject>& object) {
    return object->GetTransform()->LocalPosition();
}

Vector2 SizeOf(const Ref<GameObject>& object) {
    return object->GetRectTransform()->Size();
}

TEST_F(LayoutTest, ARowFollowsItsChildrenAndSettings) {
    const auto row = Node({600, 100});
    const auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->Spacing = 20;
    const auto left = Node({100, 50}, {}, row);
    const auto right = Node({200, 50}, {}, row);
    Step();
    // The children and the gap take 100 + 20 + 200 = 320, centred from -160 to 160. The left one's
    // middle is then -110 and the right one's 60.
    EXPECT_EQ(MiddleOf(left), Vector2(-110, 0));
    EXPECT_EQ(MiddleOf(right), Vector2(60, 0));

    // An inactive child gives up its width and its spacing too, so the other is centred alone.
    left->SetActive(false);
    Step();
    EXPECT_EQ(MiddleOf(right), Vector2(0, 0));

    left->SetActive(true);
    // The child is active again, so it is this flag that keeps it out of the row.
    left->AddComponent<LayoutElement>()->IgnoreLayout = true;
    group->Alignment = ChildAlignment::UpperLeft;
    group->Padding = {.Left = 10, .Top = 5};
    Step();
    // From the left edge, -300 + 10 + 100 = -190; from the top edge, 50 - 5 - 25 = 20.
    EXPECT_EQ(MiddleOf(right), Vector2(-190, 20));
}

TEST_F(LayoutTest, ControlledChildrenShareSurplusAndShortage) {
    const auto row = Node({500, 100});
    row->AddComponent<HorizontalLayoutGroup>()->ControlWidth = true;
    const auto rigid = Node({}, {}, row)->AddComponent<LayoutElement>();
    const auto elastic = Node({}, {}, row)->AddComponent<LayoutElement>();
    rigid->MinWidth = 100;
    elastic->PreferredWidth = 200;
    elastic->FlexibleWidth = 1;
    // At 500 the surplus over 100 + 200 goes to the flexible child, which gets 400. At 200 the
    // rigid child keeps its minimum and the other shrinks to 100.
    for (const float width : {500.0f, 200.0f}) {
        row->GetRectTransform()->SetSizeDelta({width, 100});
        Step();
        EXPECT_EQ(SizeOf(rigid->GetGameObject()).x, 100);
        EXPECT_EQ(SizeOf(elastic->GetGameObject()).x, width - 100);
    }
}

TEST_F(LayoutTest, NestedFittersSettleInOneRebuild) {
    const auto column = Node({400, 0});
    column->AddComponent<VerticalLayoutGroup>()->Spacing = 10;
    column->AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;
    const auto section = Node({340, 0}, {}, column);
    const auto grid = section->AddComponent<GridLayoutGroup>();
    grid->CellSize = {100, 50};
    grid->Spacing = {20, 10};
    section->AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;
    Ref<GameObject> last;
    for (int i = 0; i < 4; ++i) last = Node({}, {}, section);
    const auto label = Node({400, 0}, {}, column)->AddComponent<Text>();
    label->GetGameObject()->AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;

    // The inner fitter must settle before the outer one measures it. The grid fits three cells
    // across 340, so four need two rows: 50 + 10 + 50 = 110. The column's spacing of 10 and an
    // empty label make 120.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform());
    EXPECT_EQ(SizeOf(column).y, 120);
    EXPECT_EQ(MiddleOf(last), Vector2(-120, -30));

    grid->AlignLastRow = true;
    label->SetText("A text that needs a good few lines at this width");
    Step();
    // The lone cell of the second row moves from the first column to the middle and keeps its
    // height.
    EXPECT_EQ(MiddleOf(last), Vector2(0, -30));
    EXPECT_GT(SizeOf(column).y, 120 + 2 * label->FontSize());
    // The label grew by wrapping into lines, not by changing its font size.
    EXPECT_EQ(label->GetTextInfo().FontSize, label->FontSize());
}

}  // namespace
