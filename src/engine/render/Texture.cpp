// Decodes and encodes pictures.
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/host/Log.h"
#include "engine/render/SvgHeader.h"

namespace Engine {
namespace {

constexpr int MaxSide = 4080;
constexpr int Channels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Counts from 1 and serves both the constructor and LoadImage. TexturePages keys its entries by
// this number, so a fresh id makes it treat the texture as one it has not placed yet.
std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Puts the first byte highest: 00 00 01 2C gives 300. The cast to unsigned char keeps bytes from
// 0x80 up from being sign-extended over the bits already gathered. A value with its top bit set
// comes out negative, which the Texture constructor refuses.
int BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(value);
}

// Finds the size from the header alone, so that FromFile can leave the pixels undecoded. For an
// SVG, width and height win together; if either is absent, the third and fourth numbers of the
// viewBox are used.
std::pair<int, int> StatedSize(std::string_view bytes) {
    constexpr std::size_t PngWidthAt = 16, PngHeightAt = 20, PngHeaderSize = 24;
    if (bytes.starts_with("\x89PNG") && bytes.size() >= PngHeaderSize) {
        return {BigEndian(bytes, PngWidthAt), BigEndian(bytes, PngHeightAt)};
    }
    const SvgHeader header(bytes);
    if (!header.IsSvg()) throw FormatError("this is neither a PNG nor an SVG picture");
    // Rounds up, so 20.2 becomes 21 and no part of the last pixel is lost. Zero stands for a
    // length out of range and makes the Texture constructor throw.
    const auto side = [](float length) { return length > 0 && length <= MaxSide ? int(std::ceil(length)) : 0; };
    const auto width = header.Numbers("width"), height = header.Numbers("height"), box = header.Numbers("viewBox");
    if (!width.empty() && !height.empty()) return {side(width[0]), side(height[0])};
    if (box.size() == 4) return {side(box[2]), side(box[3])};
    throw FormatError("the svg element needs a width and a height, or a viewBox");
}

/// Null when the bytes are damaged.
Surface ReadPicture(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must stay alive until the load below
    // has finished.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const char* type = SvgHeader(bytes).IsSvg() ? "SVG" : nullptr;
    // The 1 makes SDL_image close the stream, also when loading fails.
    const Surface stored(stream ? IMG_LoadTyped_RW(stream, 1, type) : nullptr, SDL_FreeSurface);
    return {stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

// Copies row by row because a surface's pitch may be wider than its pixels. The result always has
// the asked size: a larger surface is cropped, and with a surface 20 wide and a width of 21 the
// last column stays transparent.
std::vector<std::uint8_t> CopyPixels(const SDL_Surface& from, int width, int height) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * Channels);
    for (int y = 0; y < std::min(height, from.h); ++y) {
        std::memcpy(&pixels[std::size_t(y) * width * Channels], static_cast<const char*>(from.pixels) + y * from.pitch,
                    std::size_t(std::min(width, from.w)) * Channels);
    }
    return pixels;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _id(NextId()) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        throw ArgumentError("a picture's sides must be 1 to " + std::to_string(MaxSide) + " pixels long");
    }
}

Ref<Texture> Texture::FromFile(std::string bytes) {
    const auto [width, height] = StatedSize(bytes);
    auto texture = New<Texture>(width, height);
    texture->_undecoded = std::move(bytes);
    return texture;
}

Ref<Texture> Texture::White() {
    static const Ref<Texture> white = [] {
        auto texture = New<Texture>(4, 4);
        std::ranges::fill(texture->EditPixels(), 255);
        return texture;
    }();
    return white;
}

bool Texture::LoadImage(std::string_view bytes) {
    const Surface picture = ReadPicture(bytes);
    // Nothing is assigned before this check has passed, which is what leaves the texture unchanged
    // on failure.
    if (!picture || picture->w > MaxSide || picture->h > MaxSide) return false;
    _width = picture->w;
    _height = picture->h;
    _format = TextureFormat::Rgba;
    _undecoded.clear();
    _pixels = CopyPixels(*picture, _width, _height);
    // The size may have changed, so the place held under the old id no longer fits; a new id gets
    // a new place and a new upload.
    _id = NextId();
    return true;
}

std::string Texture::EncodeToPng() {
    if (_format != TextureFormat::Rgba) throw InvalidOperationError("only a colour texture can be encoded");
    Decode();
    // The surface borrows _pixels rather than copying them, so the vector must not change while it
    // exists.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(_pixels.data(), _width, _height, 8 * Channels,
                                                             _width * Channels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    constexpr std::size_t HeaderRoom = 4096;
    // The stream cannot grow, so the room is set aside beforehand: a 4 by 4 texture has 64 bytes
    // and gets 96 + 4096. The stream's position then tells how much was really written, and must
    // be read before the stream is closed.
    std::string bytes(_pixels.size() * 3 / 2 + HeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!written) throw Error(std::string("cannot encode a PNG: ") + SDL_GetError());
    return bytes;
}

std::span<const std::uint8_t> Texture::Pixels() {
    Decode();
    return _pixels;
}

// The revision rises when the span is handed out, not when it is written to. Ask for a new span
// for each round of changes, or TexturePages::Locate will not see them.
std::span<std::uint8_t> Texture::EditPixels() {
    Decode();
    ++_revision;
    return _pixels;
}

void Texture::Decode() {
    if (!_undecoded.empty()) {
        // The file's bytes are taken out before decoding, so a damaged picture is logged once and
        // not tried again.
        if (const Surface picture = ReadPicture(std::exchange(_undecoded, {}))) {
            _pixels = CopyPixels(*picture, _width, _height);
        } else {
            Log::Error("Cannot decode the picture " + Name() + ": " + SDL_GetError());
        }
    }
    // Gives zeroed pixels to a texture that had no file or whose file failed; otherwise the size
    // is already right and nothing changes.
    _pixels.resize(std::size_t(_width) * _height * (_format == TextureFormat::Rgba ? Channels : 1));
}

}  // namespace Engine
