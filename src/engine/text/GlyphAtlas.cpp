// Glyph pages and the distance transform.
#include "engine/text/GlyphAtlas.h"

#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Gives glyphs room on shared square pages, and turns their coverage into distance fields only
// when a page's pixels are asked for. Reserve finds the space and fills in the page and texture
// rectangle at once, so a caller can use both before anything is painted. The page keeps the
// painter; reading its pixels runs each waiting painter, converts the block and copies it into
// place.
constexpr int PageSide = 2048;

/// For every pixel, the distance to the nearest edge on the side of the seeds. `offsets` says how far beyond its
/// centre a seed's edge lies, and is infinite for other pixels. Two sweeps hand each pixel's nearest seed on.
std::vector<float> DistanceToSeeds(const std::vector<float>& offsets, int width, int height) {
    struct Step {
        int X, Y;
    };
    constexpr Step Behind[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<float> distances = offsets;
    std::vector<Step> seeds(offsets.size(), Step{0, 0});
    float* distance = distances.data();
    Step* toSeed = seeds.data();
    // The neighbours are mirrored with the direction, so those looked at come earlier in the same
    // sweep. Handing on the way to the seed, not a sum of lengths, keeps distances straight:
    // beside a full pixel it is 1 - 0.5 = 0.5.
    for (const int sign : {1, -1, 1}) {
        for (int count = 0; count < width * height; ++count) {
            const int at = sign > 0 ? count : width * height - 1 - count;
            const int x = at % width, y = at / width;
            if (distance[at] <= 0) continue;
            for (const Step& step : Behind) {
                const int otherX = x + sign * step.X, otherY = y + sign * step.Y;
                if (otherX < 0 || otherY < 0 || otherX >= width || otherY >= height) continue;
                const int other = otherY * width + otherX;
                // Beyond this the field is clamped anyway. It also skips neighbours that have no
                // seed yet, whose distance is infinite.
                if (distance[other] > GlyphAtlas::Spread) continue;
                const Step way{toSeed[other].X + sign * step.X, toSeed[other].Y + sign * step.Y};
                const float length =
                    std::sqrt(float(way.X * way.X + way.Y * way.Y)) + offsets[at + way.Y * width + way.X];
                if (length >= distance[at]) continue;
                distance[at] = length;
                toSeed[at] = way;
            }
        }
    }
    return distances;
}

void CoverageToField(std::vector<std::uint8_t>& pixels, int width, int height) {
    constexpr float None = std::numeric_limits<float>::infinity();
    std::vector<float> ink(pixels.size()), paper(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float depth = float(pixels[i]) / 255 - 0.5f;
        // A partly covered pixel seeds both maps, since the edge runs through it.
        ink[i] = pixels[i] > 0 ? -depth : None;
        paper[i] = pixels[i] < 255 ? depth : None;
    }
    ink = DistanceToSeeds(ink, width, height);
    paper = DistanceToSeeds(paper, width, height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Negative inside. A full pixel beside an empty one gets -0.5, which is stored as (0.5 +
        // 0.5 / 22) * 255 = 133. Where no edge is near, the infinity clamps to 0 or 255.
        const float outside = pixels[i] < 128 ? ink[i] : -paper[i];
        pixels[i] =
            std::uint8_t(std::lround(std::clamp(GlyphAtlas::ValueAt(outside / GlyphAtlas::EmSize), 0.0f, 1.0f) * 255));
    }
}

class GlyphPage : public Texture {
public:
    GlyphPage() : Texture(PageSide, PageSide, TextureFormat::DistanceField) {}

    bool TryReserve(Glyph& glyph, int width, int height, const GlyphAtlas::Painter& painter) {
        // The spare column and row keep texture filtering from mixing in the next glyph.
        const auto spot = _packer.Place(width + 1, height + 1);
        if (!spot) return false;
        constexpr float Side = PageSide;
        glyph.Page = this;
        // Pixel rows go from the top down, while v goes up, so the rectangle starts at the glyph's
        // last row.
        glyph.Uv = {float(spot->X) / Side, 1 - float(spot->Y + height) / Side, float(width) / Side,
                    float(height) / Side};
        _unpainted.push_back({*spot, width, height, painter});
        _pixels = EditPixels().data();
        return true;
    }

    std::span<const std::uint8_t> Pixels() override {
        // The list is emptied before painting, so that each glyph is painted only once.
        for (const Unpainted& glyph : std::exchange(_unpainted, {})) Paint(glyph);
        return Texture::Pixels();
    }

private:
    struct Unpainted {
        ShelfPacker::Spot Spot;
        int Width;
        int Height;
        GlyphAtlas::Painter Painter;
    };

    void Paint(const Unpainted& glyph) {
        std::vector<std::uint8_t> block(std::size_t(glyph.Width) * glyph.Height);
        glyph.Painter(block.data());
        CoverageToField(block, glyph.Width, glyph.Height);
        for (int y = 0; y < glyph.Height; ++y) {
            std::copy_n(&block[std::size_t(y) * glyph.Width], glyph.Width,
                        _pixels + (glyph.Spot.Y + y) * PageSide + glyph.Spot.X);
        }
    }

    ShelfPacker _packer{PageSide};
    std::vector<Unpainted> _unpainted;
    std::uint8_t* _pixels = nullptr;
};

}  // namespace

void GlyphAtlas::Reserve(Glyph& glyph, int width, int height, Painter painter) {
    // Only the newest page is tried. The list keeps the pages alive for the raw pointers that
    // glyphs hold.
    static List<Ref<GlyphPage>> pages;
    if (!pages.IsEmpty() && pages.Last()->TryReserve(glyph, width, height, painter)) return;
    pages.Add(New<GlyphPage>());
    pages.Last()->TryReserve(glyph, width, height, painter);
}

}  // namespace Engine
