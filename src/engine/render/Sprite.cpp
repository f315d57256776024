// Sprites, and the picture files they are made from.
#include "engine/render/Sprite.h"

#include "engine/render/SvgHeader.h"

namespace Engine {
namespace {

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
    if (!(pixelsPerUnit > 0)) throw ArgumentError("a sprite needs more than 0 pixels per unit");
    if (border.X + border.Z > rect.Width || border.Y + border.W > rect.Height) {
        throw ArgumentError("the sprite's borders overlap");
    }
}

Ref<Sprite> Sprite::FromFile(std::string bytes) {
    const SvgHeader header(bytes);
    const auto pivot = Setting(header, "data-pivot", {0.5f, 0.5f});
    const auto scale = Setting(header, "data-pixels-per-unit", {DefaultPixelsPerUnit});
    const auto border = Setting(header, "data-border", {0, 0, 0, 0});
    const Ref<Texture> texture = Texture::FromFile(std::move(bytes));
    return New<Sprite>(texture, Rect{0, 0, float(texture->Width()), float(texture->Height())},
                       Vector2{pivot[0], pivot[1]}, scale[0], Vector4{border[0], border[1], border[2], border[3]});
}

Vector2 Sprite::Size() const { return {_rect.Width, _rect.Height}; }

bool Sprite::HasBorder() const { return _border.X + _border.Y + _border.Z + _border.W > 0; }

Rect Sprite::Bounds() const {
    const Vector2 size = Size() / _pixelsPerUnit;
    return {-_pivot.X * size.X, -_pivot.Y * size.Y, size.X, size.Y};
}

Rect Sprite::OuterUv() const {
    const float width = float(_texture->Width()), height = float(_texture->Height());
    return {_rect.X / width, _rect.Y / height, _rect.Width / width, _rect.Height / height};
}

Rect Sprite::InnerUv() const {
    const float width = float(_texture->Width()), height = float(_texture->Height());
    return {(_rect.X + _border.X) / width, (_rect.Y + _border.Y) / height,
            (_rect.Width - _border.X - _border.Z) / width, (_rect.Height - _border.Y - _border.W) / height};
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    return Sprites.Find([&](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == name; });
}

}  // namespace Engine
