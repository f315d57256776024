// A part of a texture with a pivot, a world size and slice borders; and named sets of them.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    /// `rect` is in pixels from the texture's lower left; `pivot` in fractions of it.
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = DefaultPixelsPerUnit,
           Vector4 border = {});

    /// The whole of a PNG or SVG file. The root element of an SVG may carry `data-pivot="x y"`,
    /// `data-pixels-per-unit="n"` and `data-border="left bottom right top"` (or one number for all four).
    static Ref<Sprite> FromFile(std::string bytes);

    const Ref<Texture>& GetTexture() const { return _texture; }
    Rect PixelRect() const { return _rect; }
    /// In pixels.
    Vector2 Size() const;
    /// In fractions of the size, from the lower left.
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Left, bottom, right and top, in pixels.
    Vector4 Border() const { return _border; }
    bool HasBorder() const;

    /// In world units, around the pivot.
    Rect Bounds() const;
    Rect OuterUv() const;
    /// Without the borders.
    Rect InnerUv() const;

    void OnLoaded() override { _texture->SetName(Name()); }
    List<Ref<Asset>> SubAssets() const override { return {_texture}; }

private:
    Ref<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

/// Sprites that are asked for by name or index.
class SpriteAtlas : public Asset {
public:
    List<Ref<Sprite>> Sprites;

    int SpriteCount() const { return Sprites.Count(); }
    /// Empty when there is none of that name.
    Ref<Sprite> GetSprite(const std::string& name) const;
};

}  // namespace Engine
