/*
 * Checks graphic effects by reading back what they produce: the material in use, or the position,
 * colour and number of the mesh's vertices. A rect 100 wide spans -50 to 50 here. The effects
 * differ in when a change shows: the gradient's after SetVerticesDirty, the slanted label's after
 * a frame, and the radar's in the mesh read straight after its values are set.
 */
#include "ui/common/effects/GraphicEffects.h"

#include "engine/reflect/TypeOf.h"
#include "tests/support/Content.h"
#include "ui/common/effects/RadarChart.h"
#include "ui/common/effects/TextEffects.h"
#include "ui/common/effects/UIGrayscaleImage.h"

using namespace App::UI::Utility;

namespace {

using GraphicEffects = ContentTest;

TEST_F(GraphicEffects, AGreyImageGetsItsOwnMaterialBackAlsoAfterAReset) {
    const auto image =
        Spawn("rect: 100 100\nUIGrayscaleImage: {grayscale: true, amount: 0.9}")->GetComponent<UIGrayscaleImage>();
    Step();
    EXPECT_EQ(image->GetMaterial()->GetFloat("_EffectAmount"), 0.9f);
    // The reset comes while the image is still grey, so switching grey off has to end at the
    // default material even though the effect's own one was already given up.
    image->ResetMaterial();
    image->SetGrayscale(false);
    EXPECT_EQ(image->GetMaterial(), Material::Default());
}

TEST_F(GraphicEffects, MirroringBothWaysMakesFourCopies) {
    const auto image =
        Spawn("rect: 100 100\nImage: {}\nUIMirror: {horizontal: true, vertical: true}")->GetComponent<Image>();
    const MeshData& mesh = image->CurrentMesh();
    // A plain image is a quad of four vertices, so four copies give 16. Vertex 2 of the original
    // lands on the centre, as each copy covers a quarter; vertex 12 opens the last copy, mirrored
    // on both axes into the upper right corner.
    ASSERT_EQ(mesh.VertexCount(), 16);
    EXPECT_EQ(mesh.Vertices[2].Position, Vector3(0, 0, 0));
    EXPECT_EQ(mesh.Vertices[12].Position, Vector3(50, 50, 0));
}

TEST_F(GraphicEffects, GradientBandsFollowTheKeysInTheirOrderAndAFixedBandStartsWithTheNextColour) {
    const auto widget = Spawn("rect: 100 100\nUIGradient: {}")->GetComponent<UIGradient>();
    // Shifts x from -50..50 to 0..100, so each number reads as a percentage of the width.
    const auto xs = [&] {
        std::string shown;
        for (const Vertex& vertex : widget->CurrentMesh().Vertices)
            shown += Format("{0} ", std::lround(vertex.Position.x + 50));
        return shown;
    };
    const std::string empty = xs();
    // Colour keys at 0 and 0.7, alpha keys at 0 and 0.3: the times 0, 0.7, 0, 0.3 draw 0.7 before 0.3.
    widget->SetGradient(Gradient{{{Color::Red, 0}, {Color::Blue, 0.7f}}, {{1, 0}, {1, 0.3f}}, GradientMode::Blend});
    EXPECT_EQ(xs(), empty) << "setting a gradient only stores it";
    widget->SetVerticesDirty();
    // The repeated 0 adds no line and the end at 1 is added: four lines of two vertices, hence
    // three bands of six indices.
    EXPECT_EQ(xs(), "0 0 70 70 30 30 100 100 ");
    EXPECT_EQ(widget->CurrentMesh().Indices.size(), 3u * 6);

    widget->SetGradient(Gradient{{{Color::Red, 0}, {Color::Blue, 0.7f}}, {{1, 0}, {1, 0.3f}}, GradientMode::Fixed});
    widget->SetVerticesDirty();
    // Inner lines are doubled so that neighbouring bands can differ in colour at the same place:
    // vertices 2 and 3 end the first band at 70, 4 and 5 start the second there.
    EXPECT_EQ(xs(), "0 0 70 70 70 70 30 30 30 30 100 100 ");
    const auto& vertices = widget->CurrentMesh().Vertices;
    // 0.7 is followed by 0, so the band after it starts red; it ends at 0.3 in the gradient's colour there.
    EXPECT_EQ(vertices[2].Color, Color32(Color::Blue));
    EXPECT_EQ(vertices[4].Color, Color32(Color::Red));
    EXPECT_EQ(widget->CurrentMesh().Indices.size(), 3u * 6);
}

TEST_F(GraphicEffects, AScriptsGradientHoldsTheKeysThatFitAndIsOpaque) {
    const auto object = Spawn("rect: 100 100\nUIGradient: {}\nGradientController: {}");
    const auto controller = object->GetComponent<GradientController>();
    controller->InitGradient(2);
    controller->AddGradient(1, 0, 0, 0.2f, 0);
    controller->AddGradient(0, 0, 1, 0.2f, 1);
    // InitGradient made room for two keys, so this third one is left out.
    controller->AddGradient(0, 1, 0, 1, 0.5f);
    controller->CreateGradient();
    const auto& gradient = object->GetComponent<UIGradient>()->Gradient();
    if (!gradient) FAIL() << "the controller made no gradient";
    ASSERT_EQ(gradient->ColorKeys.Count(), 2);
    EXPECT_EQ(gradient->ColorKeys[1].Color, Color(0, 0, 1, 0.2f));
    EXPECT_EQ(gradient->Mode, GradientMode::Blend);
    EXPECT_EQ(gradient->Evaluate(0.5f).a, 1);
}

TEST_F(GraphicEffects, ASlantIsLaidAnewEveryFrameAlsoOnALabelAddedLater) {
    const auto object = Spawn("rect: 400 100\nTextVerticesTransfer: {}");
    Step();
    const auto label = object->AddComponent<RichText>();
    label->SetText("AB");
    // Works out the slope from one corner of the B: the height that the effect added, divided by
    // the corner's x. The bent corner has to be read first, because ForceMeshUpdate lays the text
    // out plain again; a second measurement therefore needs another Step.
    const auto slantOf = [&] {
        const TextInfo& info = label->GetTextInfo();
        const auto corner = [&] {
            return info.Meshes[info.Characters[1].MeshIndex].Mesh.Vertices[info.Characters[1].VertexIndex + 2].Position;
        };
        const Vector3 bent = corner();
        label->ForceMeshUpdate();
        const Vector3 plain = corner();
        return (bent.y - plain.y) / plain.x;
    };
    Step();
    EXPECT_NEAR(slantOf(), 0.2f, 1e-4);

    const auto transfer = object->GetComponent<TextVerticesTransfer>();
    Engine::TypeOf<TextVerticesTransfer>().FindField("_offset")->Of(*transfer).As<float>() = 0.5f;
    Step();
    EXPECT_NEAR(slantOf(), 0.5f, 1e-4);
}

TEST_F(GraphicEffects, ARadarOfZerosStaysFinite) {
    const auto chart = Spawn("rect: 300 200\nRadarChart: {normalizeValues: false}")->GetComponent<RadarChart>();
    chart->Initialize(3);
    chart->SetAttributeValue({{0, 0}, {1, 0}});
    // No comparison with NaN holds, so EXPECT_LE also fails on a vertex spoilt by a division of
    // zero by zero.
    for (const Vertex& vertex : chart->CurrentMesh().Vertices) EXPECT_LE(vertex.Position.Magnitude(), 91);
}

TEST_F(GraphicEffects, APositiveValueAgainstAMaximumOfZeroReachesTheRim) {
    const auto chart = Spawn("rect: 300 200\nRadarChart: {maxValue: 0}")->GetComponent<RadarChart>();
    chart->Initialize(3);
    chart->UpdateAttribute(0, 50);
    EXPECT_EQ(chart->Attributes()[0]->value, 1);

    // Unnormalised, the value is divided by the maximum when drawn: the first marker sits on the rim at (0, 90).
    const auto raw =
        Spawn("rect: 300 200\nRadarChart: {maxValue: 0, normalizeValues: false}")->GetComponent<RadarChart>();
    raw->Initialize(3);
    raw->Attributes()[0]->value = 0.5f;
    raw->UpdateAttribute(1, 0);
    const auto& vertices = raw->CurrentMesh().Vertices;
    // Looks for a marker's vertex 5 to the right of its centre at (0, 90). Searching all vertices
    // keeps the test independent of their order in the mesh.
    EXPECT_TRUE(std::ranges::any_of(vertices, [](const Vertex& vertex) {
        return Vector2::Distance({vertex.Position.x, vertex.Position.y}, {5, 90}) < 0.01f;
    }));
}

}  // namespace
