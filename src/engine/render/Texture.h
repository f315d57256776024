// A picture in memory, from PNG, SVG or raw pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

enum class TextureFormat {
    /// Four bytes a pixel, alpha not multiplied in.
    Rgba,
    /// One byte a pixel: the distance to the edge of a glyph.
    DistanceField
};

/// Texture coordinates run from (0, 0) at the lower left to (1, 1). A file is decoded only when its pixels are first
/// needed. Small textures share atlas pages on the graphics card, which their users never see.
class Texture : public Asset {
public:
    /// Transparent.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

    /// From the bytes of a PNG or SVG file. Throws `FormatError` when they are neither.
    static Ref<Texture> FromFile(std::string bytes);
    static Ref<Texture> White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat PixelFormat() const { return _format; }

    /// Takes the size and pixels of a picture file; false, with nothing changed, when it is damaged.
    bool LoadImage(std::string_view bytes);
    std::string EncodeToPng();

    /// Rows from the top down.
    virtual std::span<const std::uint8_t> Pixels();
    /// Like `Pixels`, and counts as a change.
    std::span<std::uint8_t> EditPixels();

    /// Differs for every texture, and after `LoadImage`.
    std::uint64_t Id() const { return _id; }
    /// Counts the changes of the pixels.
    int Revision() const { return _revision; }

private:
    void Decode();

    int _width;
    int _height;
    TextureFormat _format;
    std::string _undecoded;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _id;
    int _revision = 0;
};

}  // namespace Engine
