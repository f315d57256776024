// What ends up on the screen: order, masks, looks and batching.
#include "engine/host/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// One world unit wide; only its top half is filled when `half`.
Ref<Sprite> Square(bool half = false) {
    // SVG counts y downwards from the top, so a rectangle of height 50 covers the upper half of
    // the picture.
    return Sprite::FromFile(std::string(R"(<svg width="100" height="100"><rect fill="#fff" width="100" height=")") +
                            (half ? "50" : "100") + R"("/></svg>)");
}

/// A screen of 4 x 4 world units around the origin.
class RenderTest : public EngineTest {
protected:
    // Orthographic size is half the visible height, so 200 pixels show 4 units: 50 pixels a unit,
    // with the origin at pixel (100, 100).
    RenderTest() {
        Screen::SetSize(200, 200);
        _camera = Add<Camera>({0, 0, -10});
        _camera->OrthographicSize = 2;
    }
    // The screen size is global and would otherwise leak into the tests that run later.
    ~RenderTest() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }

    template <class T>
    static Ref<T> Add(Vector3 position = {}, const Ref<Transform>& parent = nullptr) {
        // The scene keeps the object alive, so callers may ignore the returned handle.
        const Ref<GameObject> object = GameObject::Create("Object", parent);
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<T>();
    }

    static Ref<SpriteRenderer> AddSquare(Color color, Vector3 position = {}, const Ref<Transform>& parent = nullptr) {
        const auto renderer = Add<SpriteRenderer>(position, parent);
        // The sprite is plain white, so the renderer's color appears unchanged on the screen.
        renderer->SetSprite(Square());
        renderer->SetColor(color);
        return renderer;
    }

    std::string ColorAt(Vector2 world) {
        // The window opens at the first color check and is then reused; tests that look at no
        // pixels do without one.
        if (!_window) _window.emplace(WindowMode::Offscreen);
        const Ref<Texture> shot = _window->Screenshot();
        const Vector2Int at = Vector2Int::FloorToInt(_camera->WorldToScreenPoint(world));
        // Screen y grows upwards while pixel rows start at the top, hence the flip. In a 200 x 200
        // shot the origin is at (100, 100), which is row 99 and byte (99 * 200 + 100) * 4 = 79600.
        const auto pixel = shot->Pixels().subspan(((shot->Height() - 1 - at.y) * shot->Width() + at.x) * 4);
        return Color(Color32(pixel[0], pixel[1], pixel[2])).ToHtmlRgb();
    }

    Ref<Camera> _camera;
    std::optional<Window> _window;
};

TEST_F(RenderTest, LayersComeBeforeOrdersAndAGroupTakesOnePlace) {
    const auto red = AddSquare(Color::Red), green = AddSquare(Color::Green);
    red->SetSortingOrder(5);
    EXPECT_EQ(ColorAt({}), "FF0000");
    // Board lies below the default layer, so red's order of 5 no longer helps it against green's
    // 0.
    red->SetSortingLayerName("Board");
    EXPECT_EQ(ColorAt({}), "00FF00");

    const auto group = Add<SortingGroup>();
    // The order of 100 counts only within the group. Outside, the group stands at -1 as a whole,
    // below green but still above red's lower layer.
    AddSquare(Color::Blue, {}, group->GetTransform())->SetSortingOrder(100);
    group->SetSortingOrder(-1);
    EXPECT_EQ(ColorAt({}), "00FF00");
    green->SetEnabled(false);
    EXPECT_EQ(ColorAt({}), "0000FF");
}

TEST_F(RenderTest, AMaskCutsOnlySpritesOfItsRange) {
    const auto square = AddSquare(Color::Red);
    square->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    square->SetSortingOrder(-3);
    const auto mask = Add<SpriteMask>();
    mask->SetSprite(Square(true));
    // The mask's picture is filled only above y = 0, so one probe falls inside it and the other
    // outside.
    EXPECT_EQ(ColorAt({0, 0.25f}), "FF0000");
    EXPECT_EQ(ColorAt({0, -0.25f}), "000000");

    square->MaskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(ColorAt({0, 0.25f}), "000000");
    mask->IsCustomRangeActive = true;
    // The back bound is exclusive: a sprite of order -3 is out of the range, so the mask no longer
    // hides it.
    mask->BackSortingOrder = -3;
    EXPECT_EQ(ColorAt({0, 0.25f}), "FF0000");
}

TEST_F(RenderTest, EachShaderGivesItsLook) {
    const auto square = AddSquare(Color::Red);
    const auto use = [&](const char* shader) {
        square->SetMaterial(New<Material>(Shader::Find(shader)));
        // GetMaterial hands out the renderer's own copy, so properties must be set on this result
        // and not on the material passed in.
        return square->GetMaterial();
    };
    use("UI/SpriteGrayscale");
    // Red weighs 0.299 in the grey value: 0.299 * 255 is about 76, or 4C.
    EXPECT_EQ(ColorAt({}), "4C4C4C");
    use("Sprites/Progress")->SetFloat("_Progress", 0.3f);
    // The square spans -0.5 to 0.5, so a progress of 0.3 fills it up to x = -0.2, between the two
    // probes.
    EXPECT_EQ(ColorAt({-0.25f, 0}), "FF0000");
    EXPECT_EQ(ColorAt({-0.15f, 0}), "000000");
    use("Skeleton/TintBlack")->SetColor("_Black", {0.2f, 0.2f, 0.2f});
    // The dark tint lifts the channels that were zero to 0.2 * 255 = 51, or 33, and leaves full
    // red as it is.
    EXPECT_EQ(ColorAt({}), "FF3333");
    use("Sprites/Outline")->SetFloat("_OutlineWidth", 0.2f);
    // The probe is 0.1 beyond the square's edge. The width alone draws nothing there; the keyword
    // has to be on as well.
    EXPECT_EQ(ColorAt({0.6f, 0}), "000000");
    square->GetMaterial()->EnableKeyword("_OUTLINEENABLED");
    EXPECT_EQ(ColorAt({0.6f, 0}), "FFFFFF");
    use("Sprites/Additive");
    // Blue goes underneath, because the additive red needs something already drawn to add itself
    // to.
    AddSquare(Color::Blue)->SetSortingOrder(-1);
    EXPECT_EQ(ColorAt({}), "FF00FF");
}

TEST_F(RenderTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = New<Material>(Shader::Find("Sprites/Progress"));
    const auto bar = AddSquare(Color::Red);
    bar->SetMaterial(shared);
    bar->GetMaterial()->SetFloat("_Progress", 0.5f);
    // A second GetMaterial must return the same copy, or the value just set would be lost.
    EXPECT_EQ(bar->GetMaterial()->GetFloat("_Progress"), 0.5f);
    EXPECT_EQ(shared->GetFloat("_Progress"), 1);
}

TEST_F(RenderTest, AThousandSpritesWithTextAndMaterialsAreOneDrawCall) {
    const auto grey = New<Material>(Shader::Find("UI/SpriteGrayscale"));
    for (int i = 0; i < 1000; ++i) {
        // Alternating materials and interspersed text would break a batch at nearly every sprite
        // if either forced a new draw call.
        AddSquare(Color::White)->SetMaterial(i % 2 ? grey : nullptr);
        if (i % 100 == 0) Add<WorldText>()->SetText("城 x" + std::to_string(i));
    }
    Batcher frame;
    frame.BuildFrame();
    ASSERT_EQ(frame.Batches.size(), 1u);
    // A thousand quads of six indices make 6000, so anything above that shows the text is in the
    // same batch.
    EXPECT_GT(frame.Batches[0].IndexCount, 6000);
}

TEST_F(RenderTest, AFullPageIsRepackedOnceItsPicturesAreIdle) {
    Texture late(1000, 1000);
    TexturePages pages;
    pages.BeginFrame();
    // Sixteen pictures leave the shared page no room for another. Each texture dies at the end of
    // its statement, but its place is not freed at once.
    for (int i = 0; i < 16; ++i) pages.Locate(*New<Texture>(1000, 1000));
    EXPECT_NE(pages.Locate(late).Page, TexturePages::SharedPage);
    // After two frames in which nobody asked for the old pictures, their space may be reused and
    // the late one moves in.
    for (int frame = 0; frame < 2; ++frame) pages.BeginFrame();
    EXPECT_EQ(pages.Locate(late).Page, TexturePages::SharedPage);
    EXPECT_EQ(pages.DroppedPages.size(), 1u);
}

TEST_F(RenderTest, CameraConversionsAreInversesUnderEveryProjection) {
    // At 50 pixels a unit, (1, -1) lies 50 right of and 50 below the centre (100, 100). The third
    // number is the distance from the camera at z = -10.
    EXPECT_EQ(_camera->WorldToScreenPoint({1, -1, 0}), Vector3(150, 50, 10));
    _camera->GetTransform()->SetEulerAngles({20, 0, 10});
    for (const bool orthographic : {true, false}) {
        _camera->Orthographic = orthographic;
        // A projection set by hand stays until it is reset; without this the second round would
        // build on the matrix of the first.
        _camera->ResetProjectionMatrix();
        _camera->SetProjectionMatrix(Matrix4::Translate({0, 0.5f, 0}) * _camera->ProjectionMatrix());
        const Vector3 point{1, -2, 0}, onScreen = _camera->WorldToScreenPoint(point);
        EXPECT_LT(Vector3::Distance(_camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = _camera->ScreenPointToRay(onScreen);
        // The point has z = 0 and so lies in this plane, which means the ray has to meet the plane
        // exactly there.
        const auto distance = Plane{Vector3::Back, {}}.Raycast(ray);
        if (!distance) FAIL() << "the ray misses the plane";
        EXPECT_LT(Vector3::Distance(ray.GetPoint(*distance), point), 1e-3f);
    }
}

TEST_F(RenderTest, AWideWindowHoldsAnUprightScreenInItsMiddle) {
    // The screen keeps the full height of 1600 and takes a width of 900 from the middle of the
    // window.
    Screen::FitWindow(2000, 1600);
    EXPECT_EQ(Screen::Width(), 900);
    // Window points are fractions measured from the top, screen points are pixels from the bottom:
    // 1600 * (1 - 0.25) = 1200.
    EXPECT_EQ(Screen::FromWindowPoint({0.5f, 0.25f}), Vector2(450, 1200));
}

TEST_F(RenderTest, ParticlesAreEmittedOnTimeAndDie) {
    const auto sparks = Add<ParticleSystem>();
    sparks->Rate = 10;
    sparks->Bursts = {{0, 5}};
    // Equal bounds give every particle a life of exactly two seconds, which makes the counts below
    // predictable.
    sparks->StartLifetime = {2, 2};
    Step();
    EXPECT_EQ(sparks->ParticleCount(), 5);
    StepSeconds(1.5f);
    // The burst gives 5 and one second of emission 10 more; nothing has died yet.
    EXPECT_NEAR(sparks->ParticleCount(), 15, 1);
    // The last particles appear at about 1 s and live until 3 s, so at 3.1 s none are left and the
    // system has stopped.
    StepSeconds(1.6f);
    EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(RenderTest, ATrailFollowsItsObjectAndFades) {
    const auto trail = Add<TrailRenderer>({-1, 0});
    // This frame records the starting point; without it the trail would have nothing to stretch
    // from after the move.
    Step();
    trail->GetTransform()->SetPosition({1, 0});
    Step();
    EXPECT_EQ(ColorAt({}), "FFFFFF");
    StepSeconds(1);
    EXPECT_EQ(ColorAt({}), "000000");
}

TEST(Sprite, TakesItsSettingsFromTheSvgAndRefusesBadOnes) {
    const auto sprite = Sprite::FromFile(
        R"(<svg stroke-width="3" viewBox="0 0 80 40" data-pivot="0.5 0" data-pixels-per-unit="40" data-border="4"/>)");
    // 80 x 40 at 40 pixels a unit is 2 x 1 units, and the pivot at the middle of the bottom edge
    // puts the left side at -1.
    EXPECT_EQ(sprite->Bounds(), Rect(-1, 0, 2, 1));
    EXPECT_EQ(sprite->Border(), Vector4(4, 4, 4, 4));
    // In turn: no SVG at all, no size, two border values, borders of 5 + 5 in a width of 8, and an
    // enormous width.
    for (const char* bad : {"text", "<svg/>", R"(<svg width="8" height="8" data-border="1 2"/>)",
                            R"(<svg width="8" height="8" data-border="5"/>)", R"(<svg width="1e9" height="8"/>)"}) {
        EXPECT_THROW(Sprite::FromFile(bad), Error) << bad;
    }
}

TEST(Texture, SurvivesAPngRoundTripAndIgnoresADamagedFile) {
    const Ref<Texture> original = Square(true)->GetTexture();
    const std::string png = original->EncodeToPng();
    Texture copy(2, 2);
    // The first 40 bytes are not a whole PNG. A failed load must return false and leave the old
    // picture in place.
    EXPECT_FALSE(copy.LoadImage(png.substr(0, 40)));
    EXPECT_EQ(copy.Width(), 2);
    ASSERT_TRUE(copy.LoadImage(png));
    EXPECT_TRUE(std::ranges::equal(copy.Pixels(), original->Pixels()));
}

}  // namespace
