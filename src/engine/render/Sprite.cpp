// Sprites, and the picture files they are made from.
#include "engine/render/Sprite.h"

#include "engine/render/SvgHeader.h"

namespace Engine {
namespace {

// Builds sprites from picture files and converts their pixel rectangles to world units and texture
// fractions. `FromFile` reads each optional setting through `Setting`, where the fallback gives
// both the default and the expected count, so a border of "4" becomes 4, 4, 4, 4 and two numbers
// are an error. The result goes through the constructor, which applies the same checks to sprites
// made in code.
std::vector<float> Setting(const SvgHeader& header, std::string_view name, std::vector<float> fallback) {
    std::vector<float> numbers = header.Numbers(name);
    if (numbers.empty()) return fallback;
    if (numbers.size() == 1) numbers.assign(fallback.size(), float(numbers[0]));
    if (numbers.size() != fallback.size()) {
        throw FormatError(std::string(name) + " takes 1 or " + std::to_string(fallback.size()) + " numbers");
    }
    return numbers;
}

}  // namespace

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    if (!_texture) throw ArgumentError("a sprite needs a texture");
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) throw ArgumentError("a sprite needs more than 0 pixels per unit");
    // Borders may meet exactly, which leaves a middle of no size.
    if (border.x + border.z > rect.width || border.y + border.w > rect.height) {
        throw ArgumentError("the sprite's borders overlap");
    }
}

Ref<Sprite> Sprite::FromFile(std::string bytes) {
    // All settings have to be read before the bytes are moved into the texture below.
    const SvgHeader header(bytes);
    const auto pivot = Setting(header, "data-pivot", {0.5f, 0.5f});
    const auto scale = Setting(header, "data-pixels-per-unit", {DefaultPixelsPerUnit});
    const auto border = Setting(header, "data-border", {0, 0, 0, 0});
    const Ref<Texture> texture = Texture::FromFile(std::move(bytes));
    return New<Sprite>(texture, Rect{0, 0, float(texture->Width()), float(texture->Height())},
                       Vector2{pivot[0], pivot[1]}, scale[0], Vector4{border[0], border[1], border[2], border[3]});
}

Vector2 Sprite::Size() const {
    return {_rect.width, _rect.height};
}

bool Sprite::HasBorder() const {
    return _border.x + _border.y + _border.z + _border.w > 0;
}

Rect Sprite::Bounds() const {
    const Vector2 size = Size() / _pixelsPerUnit;
    // A sprite of 200 by 100 pixels with a central pivot and 100 pixels per unit gives -1, -0.5,
    // 2, 1.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect Sprite::OuterUv() const {
    const float width = float(_texture->Width()), height = float(_texture->Height());
    return {_rect.x / width, _rect.y / height, _rect.width / width, _rect.height / height};
}

Rect Sprite::InnerUv() const {
    const float width = float(_texture->Width()), height = float(_texture->Height());
    // Both borders come off the size: in a texture 100 wide, borders of 10 and 20 leave a start of
    // 0.1 and a width of 0.7.
    return {(_rect.x + _border.x) / width, (_rect.y + _border.y) / height,
            (_rect.width - _border.x - _border.z) / width, (_rect.height - _border.y - _border.w) / height};
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // Empty entries in the list are passed over.
    return Sprites.Find([&](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == name; });
}

}  // namespace Engine
