#include "ui/common/effects/GraphicEffects.h"

#include "tests/support/Content.h"
#include "ui/common/effects/RadarChart.h"
#include "ui/common/effects/UIGrayscaleImage.h"

using namespace App::UI::Utility;

namespace {

using GraphicEffects = ContentTest;

TEST_F(GraphicEffects, AGreyImageGetsItsOwnMaterialBackAlsoAfterAReset) {
    const auto image =
        Spawn("rect: 100 100\nUIGrayscaleImage: {grayscale: true, amount: 0.9}")->GetComponent<UIGrayscaleImage>();
    Step();
    EXPECT_EQ(image->GetMaterial()->GetFloat("_EffectAmount"), 0.9f);
    image->ResetMaterial();
    image->SetGrayscale(false);
    EXPECT_EQ(image->GetMaterial(), Material::Default());
}

TEST_F(GraphicEffects, MirroringBothWaysMakesFourCopies) {
    const auto image =
        Spawn("rect: 100 100\nImage: {}\nUIMirror: {horizontal: true, vertical: true}")->GetComponent<Image>();
    const MeshData& mesh = image->CurrentMesh();
    ASSERT_EQ(mesh.VertexCount(), 16);
    EXPECT_EQ(mesh.Vertices[2].Position, Vector3(0, 0, 0));
    EXPECT_EQ(mesh.Vertices[12].Position, Vector3(50, 50, 0));
}

TEST_F(GraphicEffects, GradientBandsRunForwardsWhateverTheOrderOfTheKeys) {
    const auto widget = Spawn("rect: 100 100\nUIGradient: {}")->GetComponent<UIGradient>();
    for (const GradientMode mode : {GradientMode::Blend, GradientMode::Fixed}) {
        widget->SetGradient(Gradient{{{Color::Red, 0}, {Color::Blue, 0.7f}}, {{1, 0}, {1, 0.3f}}, mode});
        const MeshData& mesh = widget->CurrentMesh();
        EXPECT_EQ(mesh.Indices.size(), 3u * 6);
        EXPECT_TRUE(std::ranges::is_sorted(mesh.Vertices, {}, [](const Vertex& vertex) { return vertex.Position.x; }));
    }
}

TEST_F(GraphicEffects, AScriptsGradientHoldsTheKeysThatFitAndIsOpaque) {
    const auto object = Spawn("rect: 100 100\nUIGradient: {}\nGradientController: {}");
    const auto controller = object->GetComponent<GradientController>();
    controller->InitGradient(2);
    controller->AddGradient(1, 0, 0, 0.2f, 0);
    controller->AddGradient(0, 0, 1, 0.2f, 1);
    controller->AddGradient(0, 1, 0, 1, 0.5f);
    controller->CreateGradient();
    const auto& gradient = object->GetComponent<UIGradient>()->Gradient();
    if (!gradient) FAIL() << "the controller made no gradient";
    ASSERT_EQ(gradient->ColorKeys.Count(), 2);
    EXPECT_EQ(gradient->ColorKeys[1].Color, Color(0, 0, 1, 0.2f));
    EXPECT_EQ(gradient->Mode, GradientMode::Blend);
    EXPECT_EQ(gradient->Evaluate(0.5f).a, 1);
}

TEST_F(GraphicEffects, ARadarOfZerosStaysFinite) {
    const auto chart = Spawn("rect: 300 200\nRadarChart: {normalizeValues: false}")->GetComponent<RadarChart>();
    chart->Initialize(3);
    chart->SetAttributeValue({{0, 0}, {1, 0}});
    for (const Vertex& vertex : chart->CurrentMesh().Vertices) EXPECT_LE(vertex.Position.Magnitude(), 91);
}

}  // namespace
