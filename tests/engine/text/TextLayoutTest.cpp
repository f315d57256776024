// Line breaking, markup, fitting and hit tests of text.
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "base/Text.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Rebuilds each line from the laid-out characters, so it shows line breaks and blanks as placed,
// and no tags that were consumed.
std::vector<std::string> LinesOf(const TextInfo& info) {
    std::vector<std::string> lines(info.Lines.Count());
    for (const TextCharacter& one : info.Characters) Strings::AppendCodePoint(lines[one.LineNumber], one.Character);
    return lines;
}

std::vector<std::string> WrappedAt(std::string_view text, std::string_view widest) {
    // The box is as wide as the measured sample text, which keeps the tests independent of the
    // font's real widths.
    return LinesOf(TextLayout::Build(text, {}, {0, 0, TextLayout::Measure(widest, {}).x, 1000}));
}

Color32 ColorAt(const TextInfo& info, int index) {
    // Colors are kept per vertex, so the character leads to its mesh and from there to its first
    // vertex.
    return info.Meshes[info.Characters[index].MeshIndex].Mesh.Vertices[info.Characters[index].VertexIndex].Color;
}

TEST(TextLayout, BreaksAtBlanksBetweenIdeographsAndInsideOverlongWords) {
    // The blank after "the" stays on the first line although it sticks out of the box.
    EXPECT_THAT(WrappedAt("hold the tower", "hold the"), ElementsAre("hold the ", "tower"));
    EXPECT_THAT(WrappedAt("a\n\nb", "wide"), ElementsAre("a\n", "\n", "b"));
    // A closing full stop may not begin a line, so it takes the character before it along and
    // leaves 城 alone.
    EXPECT_THAT(WrappedAt("守住城堡。", "守住"), ElementsAre("守住", "城", "堡。"));
    // A word wider than the box is split wherever it is full.
    EXPECT_THAT(WrappedAt("00000", "00"), ElementsAre("00", "00", "0"));
}

TEST(TextLayout, ReadsNestedTagsAndShowsWhatIsNoTag) {
    // The two spellings of the color tag nest, and closing one returns to the color outside it. A
    // stray closing tag vanishes, an unknown tag and a lone bracket are shown as text, and the
    // invalid byte becomes a replacement character.
    const TextInfo info =
        TextLayout::Build("<color #ff0000>a<color=#00ff00>b</color>c</color>d 1<2 <x></size>\xff<", {}, {});
    EXPECT_THAT(LinesOf(info), ElementsAre("abcd 1<2 <x>\uFFFD<"));
    EXPECT_EQ(ColorAt(info, 1), Color32(Color::Green));
    EXPECT_EQ(ColorAt(info, 2), Color32(Color::Red));
    EXPECT_EQ(ColorAt(info, 3), Color32(Color::White));
    EXPECT_EQ(TextLayout::Measure("<size=72>ab</size>", {.FontSize = 36}), TextLayout::Measure("ab", {.FontSize = 72}));
}

TEST(TextLayout, ShrinksRatherThanSplitsAWordAndStopsAtTheLeastSize) {
    const TextStyle style{.FontSize = 60, .MinFontSize = 20};
    // The word is exactly this wide at size 40, so shrinking from 60 should stop close to that.
    const float width = TextLayout::Measure("Continue", {.FontSize = 40}).x;
    const TextInfo fitted = TextLayout::Build("Continue", style, {0, 0, width, 500});
    EXPECT_NEAR(fitted.FontSize, 40, 0.5f);
    EXPECT_EQ(fitted.Lines.Count(), 1);
    // Nothing fits this box, so the size ends at the minimum even though the text sticks out.
    EXPECT_EQ(TextLayout::Build("Continue", style, {0, 0, 10, 10}).FontSize, 20);
}

TEST(TextLayout, EllipsisStaysInsideTheBox) {
    const Rect box{0, 0, 200, 50};
    const TextInfo info = TextLayout::Build("A very long name indeed", {.Overflow = TextOverflow::Ellipsis}, box);
    EXPECT_THAT(LinesOf(info), ElementsAre(testing::MatchesRegex("A very.*\\.\\.\\.")));
    // The size includes the three dots, so room for them must be made by dropping letters.
    EXPECT_LE(info.Size.x, box.width);
}

TEST(TextLayout, FindsLinksAndCaretsAndPlacesSpritesInTheirOwnMesh) {
    const auto icon = Sprite::FromFile(R"(<svg width="20" height="20"/>)");
    const TextInfo info =
        TextLayout::Build("<sprite=0>see <link=\"terms\">this</link>", {.Sprites = {icon}}, {-300, -50, 600, 100});
    // One unit inside the character's left edge, at the middle height of the box. The sprite
    // counts as character 0, "see " as 1 to 4 and "this" as 5 to 8.
    const auto inside = [&](int index) { return Vector2(info.Characters[index].Left + 1, 0); };
    EXPECT_EQ(info.Meshes[info.Characters[0].MeshIndex].Texture, icon->GetTexture());
    EXPECT_EQ(info.FindLink(inside(2)), -1);
    ASSERT_EQ(info.FindLink(inside(6)), 0);
    EXPECT_EQ(info.Links[0].Id, "terms");
    EXPECT_EQ(info.Links[0].Text, "this");
    EXPECT_EQ(info.FindCaret(inside(6)), 6);
    // A point beyond the end gives the caret after the last character.
    EXPECT_EQ(info.FindCaret({1000, 0}), info.Characters.Count());
}

}  // namespace
