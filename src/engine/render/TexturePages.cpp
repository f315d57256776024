// Packs textures into pages as they are drawn.
#include "engine/render/TexturePages.h"

namespace Engine {
namespace {

// Compared with the picture's own sides, before padding is added.
constexpr int MaxSharedSide = 1100;
/// How long a page of its own is kept without being drawn.
constexpr int IdleFrames = 600;

// Leaves at least one Padding on both sides and rounds up to a multiple of it. With a Padding of
// 8, 100 becomes 120 and 105 becomes 128.
int Padded(int length) {
    constexpr int Step = TexturePages::Padding;
    return (length + 3 * Step - 1) / Step * Step;
}

}  // namespace

void TexturePages::BeginFrame() {
    // Must run before the frame number rises: entries drawn in the frame just ended still carry
    // the current number.
    const bool repack = _overflowed && IsWorthRepacking();
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        if (entry.Where.Page == SharedPage) return repack;
        // A repack drops the pages of their own too, so that pictures which overflowed can try the
        // shared page again. The shared page itself is never listed as dropped.
        if (!repack && _frame - entry.LastFrame < IdleFrames) return false;
        DroppedPages.push_back(entry.Where.Page);
        return true;
    });
    if (repack) {
        _packer = ShelfPacker(SharedSide);
        _overflowed = false;
    }
    ++_frame;
}

bool TexturePages::IsWorthRepacking() const {
    int idleArea = 0;
    for (const auto& [id, entry] : _entries) {
        if (entry.Where.Page == SharedPage && entry.LastFrame != _frame)
            idleArea += entry.Where.Width * entry.Where.Height;
    }
    // A quarter of the shared page is 4,194,304 pixels, padding included.
    return idleArea > SharedSide * SharedSide / 4;
}

TexturePages::Place TexturePages::Locate(Texture& texture) {
    const auto [found, isNew] = _entries.try_emplace(texture.Id());
    Entry& entry = found->second;
    if (isNew) entry.Where = Allocate(texture);
    // A new entry starts at revision -1, so its first call always queues an upload.
    if (std::exchange(entry.Revision, texture.Revision()) != texture.Revision()) {
        // Only the latest upload of a texture stays queued, since an earlier one may aim at a
        // place of another size.
        std::erase_if(Uploads, [&](const Upload& earlier) { return earlier.Source == &texture; });
        Uploads.push_back({&texture, entry.Where});
    }
    entry.LastFrame = _frame;
    return entry.Where;
}

TexturePages::Place TexturePages::Allocate(const Texture& texture) {
    const bool isPicture = texture.PixelFormat() == TextureFormat::Rgba;
    Place place;
    place.PageWidth = place.Width = isPicture ? Padded(texture.Width()) : texture.Width();
    place.PageHeight = place.Height = isPicture ? Padded(texture.Height()) : texture.Height();

    const bool mayShare = isPicture && std::max(texture.Width(), texture.Height()) <= MaxSharedSide;
    if (const auto spot = mayShare ? _packer.Place(place.Width, place.Height) : std::nullopt) {
        place.Page = SharedPage;
        place.PageWidth = place.PageHeight = SharedSide;
        place.X = spot->X;
        place.Y = spot->Y;
    } else {
        place.Page = ++_lastPage;
        // Only a picture that was small enough to share but found no room asks for a repack.
        _overflowed |= mayShare;
    }

    const int padding = isPicture ? Padding : 0;
    place.OriginU = float(place.X + padding) / float(place.PageWidth);
    // Page rows run down while texture coordinates run up, so the origin is the picture's lower
    // edge and the scale is negative. A 100 by 100 picture on its own page of 120 has origin
    // 108/120 and scale -100/120, so its top lands at 8/120.
    place.OriginV = float(place.Y + padding + texture.Height()) / float(place.PageHeight);
    place.ScaleU = float(texture.Width()) / float(place.PageWidth);
    place.ScaleV = -float(texture.Height()) / float(place.PageHeight);
    return place;
}

}  // namespace Engine
