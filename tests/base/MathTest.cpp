// Roundings, geometry, colours, curves and random numbers.
#include <gtest/gtest.h>

#include <limits>

#include "base/Color.h"
#include "base/Curve.h"
#include "base/Matrix.h"
#include "base/Random.h"

using namespace Base;

namespace {

// Compares within 0.001, as rotations and matrices round. The first argument is evaluated again
// for the failure message, so it should have no side effects.
#define EXPECT_CLOSE(a, b) EXPECT_LT(Vector3::Distance(a, b), 1e-3f) << Vector3(a).ToString()

// Halves round to the even neighbour, while ToInt cuts towards zero. A plain C++ cast is undefined
// for infinities, NAN and 2^31, so these all give IntMin.
TEST(Math, ConversionsToIntegersAreDefinedForEveryInput) {
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Math::ToInt(-1.9f), -1);
    for (const float value : {Math::Infinity, -Math::Infinity, NAN, 2147483648.0f})
        EXPECT_EQ(Math::ToInt(value), Math::IntMin);
    EXPECT_THROW(Math::Divide(1, 0), ArgumentError);
    // The plain remainder of these two overflows in C++. Modulo takes the sign of the divisor: -1
    // by 5 gives 4, where % gives -1.
    EXPECT_EQ(Math::Remainder(Math::IntMin, -1), 0);
    EXPECT_EQ(Math::Modulo(-1, 5), 4);
}

// At speed 50 one frame of 0.02 s would cover the whole distance of 1, so the damping has to stop
// the value at the target. The 200 frames make 4 s, over 13 smoothing times, enough to settle.
TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 50;
    for (int frame = 0; frame < 200; ++frame) {
        value = Math::SmoothDamp(value, 1, velocity, 0.3f, Math::Infinity, 0.02f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST(Geometry, RotationsTurnCounterClockwiseAndReadBack) {
    EXPECT_CLOSE(Quaternion::Euler(0, 0, 90) * Vector3::Right, Vector3::Up);
    EXPECT_CLOSE(Quaternion::Euler(0, 0, -30).EulerAngles(), Vector3(0, 0, 330));
    // Angles read back between 0 and 360. The set includes the pitch of 90 degrees, where two axes
    // fall together and the angles are no longer unique.
    for (const Vector3 angles : {Vector3(10, 200, 300), Vector3(0, 180, 0), Vector3(90, 40, 0), Vector3(300, 5, 180)}) {
        EXPECT_CLOSE(Quaternion::Euler(angles).EulerAngles(), angles);
    }
    // Opposite directions have no unique axis between them. The turn must be about z, which keeps
    // flat things flat.
    EXPECT_CLOSE(Quaternion::FromToRotation(Vector3::Right, Vector3::Left).EulerAngles(), Vector3(0, 0, 180));
    EXPECT_CLOSE(Quaternion::LookRotation(Vector3::Forward, Vector3::Left).EulerAngles(), Vector3(0, 0, 90));
    // The shorter way from 350 to 30 leads through 0, so the middle is 10 and not 190.
    EXPECT_CLOSE(Quaternion::Slerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 30), 0.5f).EulerAngles(),
                 Vector3(0, 0, 10));
    // Length is blended along with direction: halfway between 1 and 3 is 2, at 45 degrees, which
    // is (1, 1) times the root of 2.
    EXPECT_CLOSE(Vector3::Slerp({1, 0}, {0, 3}, 0.5f), Vector3(1, 1) * Math::Sqrt(2));
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up, Vector2::Right), -90);
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized().x, 0);
}

TEST(Geometry, MatricesComposeAndInvert) {
    const Matrix4 place = Matrix4::TRS({5, 6, 7}, Quaternion::Euler(0, 0, 90), {2, 3, 1});
    // Scale comes first, then rotation, then the move: (1, 1) becomes (2, 3), turned (-3, 2), and
    // moved by (5, 6) it is (2, 8).
    EXPECT_CLOSE(place.MultiplyPoint({1, 1, 0}), Vector3(2, 8, 7));
    EXPECT_CLOSE(place.Inverse().MultiplyPoint({2, 8, 7}), Vector3(1, 1, 0));
    EXPECT_CLOSE((place * Matrix4::Translate({1, 1, 0})).Position(), Vector3(2, 8, 7));
    // A scale of 0 has no inverse on that axis, so the result is 0 there instead of infinity.
    EXPECT_CLOSE(Matrix4::Scale({2, 2, 0}).Inverse().MultiplyPoint({4, 6, 1}), Vector3(2, 3, 0));
    // The view looks along negative z, so -5 is the far plane and maps to depth 1.
    EXPECT_CLOSE(Matrix4::Ortho(0, 10, 0, 20, 1, 5).MultiplyPoint({10, 0, -5}), Vector3(1, -1, 1));
    // With 90 degrees and an aspect of 2, the view at distance 1 reaches 1 up and 2 sideways. At
    // the far distance of 10 that grows to 10 and 20.
    const Matrix4 lens = Matrix4::Perspective(90, 2, 1, 10);
    EXPECT_CLOSE(lens.MultiplyPoint({2, 1, -1}), Vector3(1, 1, -1));
    EXPECT_CLOSE(lens.Inverse().MultiplyPoint({1, 1, 1}), Vector3(20, 10, -10));
}

TEST(Color, ReadsHtmlAndConvertsThroughHsv) {
    EXPECT_EQ(Color::ParseHtml("#26d518").ToHtmlRgba(), "26D518FF");
    // In the short form each digit is doubled, so 8 becomes 88.
    EXPECT_EQ(Color::ParseHtml("#f008").ToHtmlRgba(), "FF000088");
    for (const char* bad : {"", "#", "#12345", "#1234567", "#12345g", "123456", "#-12345"})
        EXPECT_FALSE(Color::TryParseHtml(bad)) << bad;
    // Grey has no hue of its own and must still survive the way there and back.
    for (const char* html : {"26D518", "FF0080", "1020F0", "808080"}) {
        float hue, saturation, value;
        Color::RgbToHsv(Color::ParseHtml(std::string("#") + html), hue, saturation, value);
        EXPECT_EQ(Color::HsvToRgb(hue, saturation, value).ToHtmlRgb(), html);
    }
}

TEST(Color, ChannelsRoundToTheNearestByteAndClamp) {
    struct Case {
        float channel;
        int byte;
    };
    // The channel is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.49 gives 124.95 and
    // so 125. Values outside 0 to 1 are clamped, and NaN becomes 0.
    for (auto [channel, byte] :
         {Case{0, 0}, Case{1, 255}, Case{0.5f, 128}, Case{0.2f, 51}, Case{0.49f, 125}, Case{1 / 255.0f, 1},
          Case{0.4999f / 255, 0}, Case{-1, 0}, Case{7, 255}, Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(Color32::ToByte(channel), byte) << channel;
    static_assert(Color32(Color{0.5f, 0, 1, 1}) == Color32(128, 0, 255, 255));
}

TEST(Color, GradientsAndCurvesHoldTheirEnds) {
    Gradient gradient{{{Color::Black, 0.2f}, {Color::White, 0.6f}}, {{0, 0}, {1, 1}}};
    // 0.3 lies a quarter of the way from 0.2 to 0.6, and a quarter of 255 rounds to 64, which is
    // hex 40. In Fixed mode the same point takes the colour of the next key.
    EXPECT_EQ(gradient.Evaluate(0.3f).ToHtmlRgb(), "404040");
    EXPECT_EQ(gradient.Evaluate(2), Color::White);
    gradient.Mode = GradientMode::Fixed;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::White);
    // The ease is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
}

// While pinned, seeding returns to the pinned start whatever number it is given. Generators made
// with RandomGenerator draw apart from the shared stream: two are made before the second round of
// draws, and it still matches the first. Each new one starts differently.
TEST(Random, APinnedSeedRepeatsWhateverElseIsDrawn) {
    const auto draws = [] { return List<int>(20).Select([](int) { return Random::Range(0, 1000); }); };
    Random::Pin(7);
    const List<int> first = draws();
    const int privateDraw = RandomGenerator().Next();
    Random::Seed(99);
    EXPECT_EQ(RandomGenerator().Next(), privateDraw);
    EXPECT_NE(RandomGenerator().Next(), privateDraw);
    EXPECT_EQ(draws(), first);
    Random::Unpin();
    Random::Seed(99);
    EXPECT_NE(draws(), first);
}

TEST(Random, RangesKeepTheirBounds) {
    // A source stuck at the top of its range shows the upper bounds: whole numbers exclude theirs,
    // floats include it. The widest range must also work, though its size does not fit an int.
    Random::SetSource([] { return 1.0; });
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(Math::IntMin, Math::IntMax), Math::IntMax - 1);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5);
    EXPECT_GT(Random::Int64(), 0);
    // The source is shared by all tests, so it is taken away again.
    Random::SetSource(nullptr);
}

}  // namespace
