// What canvases draw: meshes, effects, masks and groups.
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

using GraphicTest = UiTest;

// Checks the geometry and render state that canvas elements produce after a simulated frame. The
// tests build objects with the fixture's helpers, change one property, then compare rebuild
// counters, mesh contents or the list that `Draw` returns. The area helper adds up the triangles
// of a mesh, so one expected number can serve different image types and fill methods.
float AreaOf(const MeshData& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
        // The cross product of two edges has twice the triangle's area as its length. A 200 x 100
        // quad gives two triangles of 10000 each, 20000 in all.
        area += Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)).Magnitude() / 2;
    }
    return area;
}

TEST_F(GraphicTest, OnlyAChangeRebuildsAMeshOrALayout) {
    const auto row = Node({600, 100});
    row->AddComponent<HorizontalLayoutGroup>()->ControlWidth = true;
    const auto label = Node({100, 100}, {}, row)->AddComponent<Text>();
    label->SetText("Gold");
    Box({50, 50}, {}, row);
    const auto rebuildsOfNextFrame = [this] {
        // The counters are never reset here, so a frame's work is the difference between two
        // readings that enclose both the step and the draw.
        const int before = Graphic::RebuildCount() + LayoutRebuilder::RebuildCount();
        Step();
        Draw();
        return Graphic::RebuildCount() + LayoutRebuilder::RebuildCount() - before;
    };
    // Three is one mesh for the label, one for the box and one layout pass for the row.
    EXPECT_EQ(rebuildsOfNextFrame(), 3);

    // Setting an equal text, fading and moving must all leave mesh and layout as they are. The
    // longer text below costs two: its own mesh and the row's layout.
    label->SetText("Gold");
    label->SetAlpha(0.5f);
    row->GetRectTransform()->SetAnchoredPosition({30, 30});
    EXPECT_EQ(rebuildsOfNextFrame(), 0);

    label->SetText("More gold");
    EXPECT_EQ(rebuildsOfNextFrame(), 2);
}

TEST_F(GraphicTest, EveryFillMethodCoversItsShare) {
    const auto image = Box({200, 100})->GetComponent<Image>();
    image->SetSprite(Sprite::FromFile(R"(<svg width="30" height="30" data-border="10"/>)"));
    for (const ImageType type : {ImageType::Simple, ImageType::Sliced, ImageType::Tiled}) {
        // Walks the enum by number, so `CounterClockwise` has to stay its last value, with no gaps
        // before it.
        for (int method = 0; method <= static_cast<int>(FillMethod::CounterClockwise); ++method) {
            for (const float amount : {0.0f, 0.25f, 0.625f, 1.0f}) {
                image->SetType(type);
                image->SetFillMethod(static_cast<FillMethod>(method));
                image->SetFillAmount(amount);
                // For example, 0.625 of 200 x 100 must cover 12500, whatever pieces the border
                // cuts the image into.
                EXPECT_NEAR(AreaOf(image->CurrentMesh()), 20000 * amount, 1) << method << " at " << amount;
            }
        }
    }
}

TEST_F(GraphicTest, AShadowLiesBehindAndGoesWithItsComponent) {
    const auto object = Box({100, 100});
    // Draws once without the shadow, so that adding the component has to renew a mesh that already
    // exists.
    Draw();
    const auto shadow = object->AddComponent<Shadow>();
    const MeshData mesh = Draw().First().Mesh;
    // Triangles are drawn in index order, so the shadow comes first: its corner lies 6 below the
    // box's own at (-50, -50). The last index belongs to the white box itself.
    EXPECT_EQ(mesh.Vertices[mesh.Indices.front()].Position, Vector3(-50, -56));
    EXPECT_EQ(mesh.Vertices[mesh.Indices.back()].Color, Color32(Color::White));

    shadow->SetEnabled(false);
    EXPECT_EQ(Draw().First().Mesh.VertexCount(), 4);
}

TEST_F(GraphicTest, MasksAndGroupsHoldOnlyForTheirDescendants) {
    Ref<GameObject> parent;
    for (int i = 0; i < 2; ++i) {
        parent = Box({100, 100}, {}, parent);
        parent->AddComponent<Mask>()->ShowMaskGraphic = false;
        parent->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    }
    parent->AddComponent<RectMask>();
    const auto inner = Box({300, 300}, {}, parent);
    Box({10, 10}, {400, 0}, parent);
    Box({10, 10});

    // The hidden mask graphics write no colour, which leaves the inner box and the last box; the
    // one at x = 400 lies outside the rectangle mask.
    const auto drawn = Draw().Where([](const DrawnMesh& mesh) { return mesh.State.Stencil.WritesColor; });
    ASSERT_EQ(drawn.Count(), 2);
    // Two nested masks set one stencil bit each, 1 + 2 = 3, and the two groups multiply to 0.5 *
    // 0.5 = 0.25.
    EXPECT_EQ(drawn[0].State.Stencil.Reference, 3);
    EXPECT_EQ(drawn[0].State.Stencil.Compare, StencilCompare::Equal);
    EXPECT_EQ(drawn[0].State.Clip, Rect(450, 450, 100, 100));
    EXPECT_EQ(drawn[0].State.Tint.a, 0.25f);
    EXPECT_EQ(inner->GetComponent<Image>()->StencilDepth(), 2);
    EXPECT_EQ(drawn[1].State.Stencil, StencilState{});
    EXPECT_FALSE(drawn[1].State.Clip);
    EXPECT_EQ(drawn[1].State.Tint.a, 1);
}

TEST_F(GraphicTest, RichTextFindsLinksAndLetsItsVerticesBeMoved) {
    const auto label = Node({800, 100}, {0, 200})->AddComponent<RichText>();
    label->SetText("plain text <link=terms>linked text</link>");
    EXPECT_EQ(label->FindLink(OnScreen({60, 200})), 0);
    EXPECT_EQ(label->FindLink(OnScreen({-100, 200})), -1);

    // The handler receives the text info by reference, so what it writes into the vertices is what
    // gets drawn.
    label->OnPreRenderText += [](TextInfo& info) { info.Meshes[0].Mesh.Vertices[0].Position = {7, 8}; };
    label->ForceMeshUpdate();
    EXPECT_EQ(Draw().First().Mesh.Vertices[0].Position, Vector3(7, 8));
}

}  // namespace
