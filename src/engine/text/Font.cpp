// Reads font files with FreeType.
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <filesystem>

#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr const char* FontFolder = "/usr/share/fonts";
// FreeType gives these lengths in 64ths of a pixel.
constexpr int SubPixels = 64;
// Embedded bitmaps are refused because `Paint` works on the outline. Without hinting, outlines are
// not bent to the pixel grid.
constexpr int LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

using Library = std::shared_ptr<FT_LibraryRec_>;

Library SharedLibrary() {
    // If starting fails, the exception leaves the static unset, and the next call tries again.
    static const Library shared = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw Error("cannot start the font library");
        return Library(library, FT_Done_FreeType);
    }();
    return shared;
}

// A collection holds several faces in one file. The first after face 0 whose family name ends in "
// SC" is taken; without one, or in a file with a single face, face 0 is used. Later faces that
// cannot be opened are passed over.
FT_Face OpenFace(FT_Library library, const std::string& path) {
    FT_Face first = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &first)) throw FormatError(path + " is no font");
    for (FT_Long index = 1; index < first->num_faces; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), index, &face)) continue;
        if (face->family_name && std::string_view(face->family_name).ends_with(" SC")) {
            FT_Done_Face(first);
            return face;
        }
        FT_Done_Face(face);
    }
    return first;
}

Ref<Font> FirstInstalled(std::initializer_list<std::string_view> fileNames) {
    const List<std::string> paths = Font::InstalledPaths();
    for (const std::string_view name : fileNames) {
        // The leading slash makes a name match the whole file name: "/DejaVuSans-Bold.ttf" does
        // not fit a file called "MyDejaVuSans-Bold.ttf". Earlier names win, wherever their files
        // lie.
        const std::string path = paths.Find([&](const std::string& candidate) { return candidate.ends_with(name); });
        if (!path.empty()) return New<Font>(path);
    }
    return nullptr;
}

const Ref<Font>& DeviceCjkFont() {
    // A search that finds nothing is remembered too, so a font installed later goes unnoticed
    // until the program restarts.
    static const Ref<Font> font = FirstInstalled({"/NotoSansCJK-Bold.ttc", "/wqy-microhei.ttc"});
    return font;
}

float Ems(FT_Pos length) {
    return float(length) / (SubPixels * GlyphAtlas::EmSize);
}

}  // namespace

/// Shared with the painters of glyphs that have not been drawn yet.
struct Font::Face {
    explicit Face(const std::string& path) : Outlines(OpenFace(Owner.get(), path), FT_Done_Face) {
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(Outlines.get(), 0, GlyphAtlas::EmSize);
    }

    void Paint(char32_t character, int left, int bottom, int width, int height, std::uint8_t* coverage) const {
        if (FT_Load_Char(Outlines.get(), character, LoadFlags)) return;
        FT_Bitmap bitmap{};
        bitmap.rows = unsigned(height);
        bitmap.width = unsigned(width);
        // A positive pitch puts the top row first in `coverage`.
        bitmap.pitch = width;
        bitmap.buffer = coverage;
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        // Moves the lower left corner of the box to the origin, where the bitmap begins. A `left`
        // of -5 shifts the outline right by 320 units, which is 5 pixels. The shift does not add
        // up, since each call loads the character afresh.
        FT_Outline_Translate(&Outlines->glyph->outline, FT_Pos(-left) * SubPixels, FT_Pos(-bottom) * SubPixels);
        FT_Outline_Get_Bitmap(Owner.get(), &Outlines->glyph->outline, &bitmap);
    }

    // Must stay above `Outlines`, which needs the library when it is opened and is closed before
    // the library is released.
    Library Owner = SharedLibrary();
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> Outlines;
    std::unordered_map<char32_t, Glyph> Glyphs;
};

Font::Font(const std::string& path) {
    // Fonts of one file share their glyphs, so that loading one again takes no more room in the atlas.
    static std::unordered_map<std::string, std::shared_ptr<Face>> faces;
    // The map keeps each face until the program ends. If opening fails, an empty entry remains and
    // the next attempt with that path tries again.
    std::shared_ptr<Face>& face = faces[path];
    if (!face) face = std::make_shared<Face>(path);
    _face = face;
    SetName(std::filesystem::path(path).stem());
}

Font::~Font() = default;

Ref<Font> Font::Default() {
    static const Ref<Font> latin = FirstInstalled({"/Mplus1-ExtraBold.otf", "/DejaVuSans-Bold.ttf"});
    if (!latin && !DeviceCjkFont()) throw Error("no usable font is installed: install fonts-mplus and fonts-noto-cjk");
    return latin ? latin : DeviceCjkFont();
}

List<std::string> Font::InstalledPaths() {
    std::vector<std::string> paths;
    std::error_code unreadable;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // If the folder itself cannot be opened, the error goes to `unreadable` and the list stays
    // empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FontFolder, options, unreadable)) {
        const std::string ending = entry.path().extension();
        if (ending == ".ttf" || ending == ".otf" || ending == ".ttc") paths.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice in `FirstInstalled` repeatable.
    std::ranges::sort(paths);
    return List<std::string>::From(paths);
}

// Below U+2E80 the font's own glyph comes first; from there on, the fallbacks and the device's CJK
// font go before it. So 'A' (U+0041) comes from this font if it has one, but U+4E2D only if none
// of the others does. If no font has the character, `OwnGlyph` gives this face's glyph for missing
// characters. Fallbacks are asked only for their own glyphs, so fonts that name each other cause
// no endless recursion.
const Glyph& Font::GetGlyph(char32_t character) {
    // A Latin face may carry Japanese forms of some ideographs, which would not match the rest of a Chinese line.
    constexpr char32_t FirstCjk = 0x2E80;
    const bool isOwn = HasCharacter(character);
    if (isOwn && character < FirstCjk) return OwnGlyph(character);
    for (const Ref<Font>& fallback : Fallbacks) {
        if (fallback && fallback->HasCharacter(character)) return fallback->OwnGlyph(character);
    }
    const Ref<Font>& cjk = DeviceCjkFont();
    return cjk && cjk->HasCharacter(character) ? cjk->OwnGlyph(character) : OwnGlyph(character);
}

bool Font::HasCharacter(char32_t character) const {
    // Index 0 stands for a character the face does not map.
    return FT_Get_Char_Index(_face->Outlines.get(), character) != 0;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const FT_Face face = _face->Outlines.get();
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED, &kerning);
    return Ems(kerning.x);
}

const Glyph& Font::OwnGlyph(char32_t character) {
    // References to entries of an `unordered_map` survive its growth, so the returned glyph stays
    // valid. After a failed load the blank entry remains and is not tried again.
    const auto [entry, isNew] = _face->Glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew || FT_Load_Char(_face->Outlines.get(), character, LoadFlags)) return glyph;
    const FT_Glyph_Metrics& metrics = _face->Outlines->glyph->metrics;
    glyph.Advance = Ems(metrics.horiAdvance);
    // A blank such as the space has an advance but takes no room in the atlas.
    if (metrics.width == 0) return glyph;

    constexpr int Margin = GlyphAtlas::Spread + 1;
    constexpr float Em = GlyphAtlas::EmSize;
    // The division cuts toward zero, so a bearing of -100 gives -1 although the outline starts at
    // -1.56. The extra pixel in `Margin` makes up for that, and the last `+ 1` in the sizes covers
    // the fraction cut from them.
    const int left = int(metrics.horiBearingX / SubPixels) - Margin;
    const int bottom = int((metrics.horiBearingY - metrics.height) / SubPixels) - Margin;
    const int width = int(metrics.width / SubPixels) + 2 * Margin + 1;
    const int height = int(metrics.height / SubPixels) + 2 * Margin + 1;
    glyph.Bounds = {float(left) / Em, float(bottom) / Em, float(width) / Em, float(height) / Em};
    // The painter may run later, so it holds the face and copies of the numbers, not the font.
    GlyphAtlas::Reserve(glyph, width, height, [=, face = _face](std::uint8_t* coverage) {
        face->Paint(character, left, bottom, width, height, coverage);
    });
    return glyph;
}

}  // namespace Engine
