// Widgets that show a sprite or a texture.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// `Sliced`, the default, draws a sprite without borders as `Simple`.
enum class ImageType { Simple, Sliced, Tiled };

/// Where a partly filled image starts from. The radial ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Without a sprite, a rectangle of plain colour. One pixel of the sprite is one canvas unit.
class Image : public Graphic, public ILayoutSource {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of the sprite while it is set.
    const Ref<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> sprite) { Change(_overrideSprite, std::move(sprite)); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { Change(_type, type); }
    /// Fits an unsliced sprite into the rectangle without stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Scales the borders of a sliced sprite and the tiles of a tiled one.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { Change(_borderScale, scale); }

    /// From 0 to 1. A sliced bar keeps its rounded ends.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    LayoutSize MeasureLayout(int axis) override;

protected:
    void OnPopulateMesh(MeshData& mesh) override;
    Texture* MainTexture() const override;

private:
    const Ref<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    /// The filled part of a rectangle, for the straight methods.
    Rect FilledPart(Rect whole) const;
    Vector4 FittedBorder(const Sprite& sprite, Vector2 size) const;
    void AddTiles(MeshData& mesh, Rect rect, const Sprite& sprite) const;
    void AddSector(MeshData& mesh, Rect rect, Rect uv) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    ImageType _type = ImageType::Sliced;
    bool _preserveAspect = false;
    float _borderScale = 1;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::FromLeft;
};

class RawImage : public Graphic {
public:
    const Ref<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { _texture = std::move(texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { Change(_uvRect, uv); }

    void SetNativeSize();

protected:
    void OnPopulateMesh(MeshData& mesh) override;
    Texture* MainTexture() const override { return _texture ? _texture.Get() : nullptr; }

private:
    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Engine
