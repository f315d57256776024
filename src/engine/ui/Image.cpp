/*
 * Builds the meshes of sprite and texture widgets: plain, sliced, tiled or partly filled.
 * OnPopulateMesh picks one path from the sprite, the image type, the fill method and the amount,
 * and helpers work out the rectangles, borders and tiles. The sprite and fill setters go through
 * Change, which asks for a rebuild only when the value differs.
 */
#include "engine/ui/Image.h"

namespace Engine {

namespace {

constexpr Rect WholeTexture{0, 0, 1, 1};
/// Tiles grow rather than become more than this many along an axis.
constexpr float MaxTilesAlong = 64;

// A picture of 50 by 50 in 200 by 100 is scaled by 2, the smaller ratio, to 100 by 100. A pivot of
// 0.5 leaves half of the spare width on each side.
Rect FitInside(Rect rect, Vector2 size, Vector2 pivot) {
    const Vector2 fitted = size * Math::Min(rect.width / size.x, rect.height / size.y);
    return {rect.Min() + (rect.Size() - fitted) * pivot, fitted};
}

/// Where a ray from the middle of the unit square leaves it, `turn` of a full turn clockwise from the top.
Vector2 SquareRim(float turn) {
    // An eighth of a turn points along the diagonal and lands on the corner (1, 1); a quarter
    // lands on (1, 0.5).
    const Vector2 direction{Math::Sin(turn * 2 * Math::Pi), Math::Cos(turn * 2 * Math::Pi)};
    return Vector2{0.5f, 0.5f} + direction * (0.5f / Math::Max(Math::Abs(direction.x), Math::Abs(direction.y)));
}

void Resize(RectTransform& rect, Vector2 size) {
    rect.SetSizeAlong(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeAlong(RectTransform::Axis::Vertical, size.y);
}

}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
    if (Change(_sprite, std::move(sprite))) SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN becomes 0, as it would slip past the emptiness test in OnPopulateMesh and never compare
    // equal.
    Change(_fillAmount, std::isnan(amount) ? 0 : Math::Clamp01(amount));
}

void Image::SetNativeSize() {
    if (ShownSprite()) Resize(*GetRectTransform(), ShownSprite()->Size());
}

LayoutSize Image::MeasureLayout(int axis) {
    if (!_sprite) return {};
    const Vector4 border = _sprite->Border();
    const Vector2 borders{border.x + border.z, border.y + border.w};
    // A sliced sprite asks only for the room its borders take, since its middle can stretch.
    const bool stretches = _type == ImageType::Sliced && _sprite->HasBorder();
    return {.Preferred = (stretches ? borders * _borderScale : _sprite->Size())[axis]};
}

Texture* Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->GetTexture().Get() : nullptr;
}

void Image::OnPopulateMesh(MeshData& mesh) {
    Rect rect = GetRect();
    if (_fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const Ref<Sprite>& sprite = ShownSprite();
    const Rect uv = sprite ? sprite->OuterUv() : WholeTexture;
    // A full sector is an ordinary rectangle and keeps its tiles or slices; a partial one gives
    // them up.
    const bool isSector = _fillMethod >= FillMethod::Clockwise && _fillAmount < 1;

    if (sprite && !isSector && _type == ImageType::Tiled) return AddTiles(mesh, FilledPart(rect), *sprite);
    if (sprite && !isSector && _type == ImageType::Sliced && sprite->HasBorder()) {
        // Borders are fitted to the whole rectangle, so they keep their size while the fill grows.
        return mesh.AddSlicedRect(FilledPart(rect), FittedBorder(*sprite, rect.Size()), _color, uv, sprite->InnerUv());
    }
    if (sprite && _preserveAspect) rect = FitInside(rect, sprite->Size(), GetRectTransform()->Pivot());
    if (isSector) return AddSector(mesh, rect, uv);
    // Position and texture are cut by the same fraction, so a partial fill reveals the picture
    // instead of squeezing it.
    mesh.AddRect(FilledPart(rect), _color, FilledPart(uv));
}

Rect Image::FilledPart(Rect whole) const {
    const Vector2 filled = whole.Size() * _fillAmount;
    switch (_fillMethod) {
        case FillMethod::FromLeft: return {whole.x, whole.y, filled.x, whole.height};
        case FillMethod::FromRight: return {whole.XMax() - filled.x, whole.y, filled.x, whole.height};
        case FillMethod::FromBottom: return {whole.x, whole.y, whole.width, filled.y};
        case FillMethod::FromTop: return {whole.x, whole.YMax() - filled.y, whole.width, filled.y};
        default: return whole;
    }
}

// Borders shrink together, so that corners stay round. Those of a sprite sliced only sideways follow its height.
Vector4 Image::FittedBorder(const Sprite& sprite, Vector2 size) const {
    const Vector4 border = sprite.Border();
    const Vector2 borders{border.x + border.z, border.y + border.w};
    // Top and bottom borders that add up to 40 in a height of 20 limit the scale to 0.5; the width
    // may lower it further.
    float scale = borders.y > 0 ? Math::Min(_borderScale, size.y / borders.y) : size.y / sprite.Size().y;
    if (borders.x > 0) scale = Math::Min(scale, size.x / borders.x);
    return border * scale;
}

void Image::AddTiles(MeshData& mesh, Rect rect, const Sprite& sprite) const {
    // A side of 12800 would need 128 tiles of 100, so they grow to 200.
    const Vector2 tile = Vector2::Max(sprite.Size() * _borderScale, rect.Size() / MaxTilesAlong);
    const Vector2 tiles = rect.Size() / tile;
    const Rect uv = sprite.OuterUv();
    for (int row = 0; row < Math::CeilToInt(tiles.y); ++row) {
        for (int column = 0; column < Math::CeilToInt(tiles.x); ++column) {
            const Vector2 index = Vector2Int{column, row};
            // With 2.5 tiles along an axis, the third shows half its size and half its texture.
            const Vector2 shown = Vector2::Min(tiles - index, Vector2::One);
            mesh.AddRect({rect.Min() + tile * index, tile * shown}, _color, {uv.Min(), uv.Size() * shown});
        }
    }
}

void Image::AddSector(MeshData& mesh, Rect rect, Rect uv) const {
    const auto add = [&](Vector2 at) {
        if (_fillMethod == FillMethod::CounterClockwise) at.x = 1 - at.x;
        mesh.AddVertex(rect.Min() + rect.Size() * at, _color, uv.Min() + uv.Size() * at);
    };
    add({0.5f, 0.5f});
    add(SquareRim(0));
    // Half a turn gives the middle, the top, the corners at 0.125 and 0.375, and the bottom: five
    // vertices, three triangles. The mesh must be empty on entry, as the fan starts from vertex 0.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < _fillAmount) add(SquareRim(corner));
    }
    add(SquareRim(_fillAmount));
    for (int i = 2; i < mesh.VertexCount(); ++i) mesh.AddTriangle(0, i - 1, i);
}

void RawImage::SetNativeSize() {
    // The left half of a texture of 256 by 128 gives 128 by 128.
    if (_texture) Resize(*GetRectTransform(), _uvRect.Size() * Vector2Int{_texture->Width(), _texture->Height()});
}

void RawImage::OnPopulateMesh(MeshData& mesh) {
    mesh.AddRect(GetRect(), _color, _uvRect);
}

}  // namespace Engine
