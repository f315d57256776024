// Draws sprites, whole, sliced or tiled, inside or outside masks.
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// The widgets' masks count their depth up from the lowest bit.
constexpr int SpriteMaskBit = 128;
// Limits rows and columns alike, so a tiny tile on a large area makes at most 128 * 128 = 16384
// rectangles.
constexpr int MaxTilesAcross = 128;

List<Ref<SpriteMask>> enabledMasks;

void AddTiles(MeshData& mesh, Rect area, Vector2 tile, Color32 color, Rect uv) {
    for (int row = 0; row < MaxTilesAcross && float(row) * tile.y < area.height; ++row) {
        for (int column = 0; column < MaxTilesAcross && float(column) * tile.x < area.width; ++column) {
            const Vector2 offset = tile * Vector2Int(column, row);
            // Tiles at the far edges are cut: an area 2.5 wide with tiles of 1 ends in one of 0.5.
            const Vector2 size = Vector2::Min(tile, area.Size() - offset);
            // The texture part shrinks by the same share, so a cut tile is cropped and not
            // squeezed.
            mesh.AddRect({area.Min() + offset, size}, color, {uv.Min(), uv.Size() * size / tile});
        }
    }
}

void StampMasks(DrawList& list, int sortingOrder, StencilOperation operation) {
    // Writes nothing but the sprite mask bit, which leaves the widgets' depth count alone, and no
    // color.
    list.State.Stencil = {
        .Reference = SpriteMaskBit, .Operation = operation, .WriteMask = SpriteMaskBit, .WritesColor = false};
    for (const Ref<SpriteMask>& mask : enabledMasks) {
        const bool inRange = sortingOrder > mask->BackSortingOrder && sortingOrder <= mask->FrontSortingOrder;
        const Ref<Sprite>& shape = mask->GetSprite();
        if (!shape || (mask->IsCustomRangeActive && !inRange)) continue;
        MeshData mesh;
        mesh.AddRect(shape->Bounds(), Color::White, shape->OuterUv());
        list.Draw(mesh, mask->GetTransform()->LocalToWorld(), shape->GetTexture().Get());
    }
}

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    // The stretched modes take their size from the renderer, and the pivot is a fraction of that
    // size.
    return DrawMode == SpriteDrawMode::Simple ? _sprite->Bounds() : Rect(-_sprite->Pivot() * _size, _size);
}

void SpriteRenderer::BuildMesh(MeshData& mesh) const {
    mesh.Clear();
    if (DrawMode == SpriteDrawMode::Sliced) {
        mesh.AddSlicedRect(LocalBounds(), _sprite->Border() / _sprite->PixelsPerUnit(), _color, _sprite->OuterUv(),
                           _sprite->InnerUv());
    } else if (DrawMode == SpriteDrawMode::Tiled) {
        AddTiles(mesh, LocalBounds(), _sprite->Bounds().Size(), _color, _sprite->OuterUv());
    } else {
        mesh.AddRect(LocalBounds(), _color, _sprite->OuterUv());
    }
    for (Vertex& vertex : mesh.Vertices) {
        // The pivot is at the local origin, so negating a coordinate mirrors the sprite around it.
        if (FlipX) vertex.Position.x = -vertex.Position.x;
        if (FlipY) vertex.Position.y = -vertex.Position.y;
    }
}

void SpriteRenderer::Submit(DrawList& list) {
    // `BuildMesh` uses the sprite without a test and relies on this one.
    if (!_sprite || _color.a <= 0) return;
    static MeshData mesh;
    BuildMesh(mesh);
    const auto draw = [&] {
        list.Draw(mesh, GetTransform()->LocalToWorld(), _sprite->GetTexture().Get(), SharedMaterial().Get());
    };
    if (MaskInteraction == SpriteMaskInteraction::None) return draw();

    // `StampMasks` overwrites the stencil state, so the caller's is kept here and put back at the
    // end.
    const StencilState outer = list.State.Stencil;
    StampMasks(list, SortingOrder(), StencilOperation::Replace);
    const bool inside = MaskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    // Inside means the mask bit is set, outside that it is clear. The read mask hides the lower
    // bits from the comparison.
    list.State.Stencil = {
        .Reference = inside ? SpriteMaskBit : 0, .Compare = StencilCompare::Equal, .ReadMask = SpriteMaskBit};
    draw();
    // Stamps the same masks again to clear the bit, as the next sprite may answer to other masks
    // by its sorting order.
    StampMasks(list, SortingOrder(), StencilOperation::Zero);
    list.State.Stencil = outer;
}

void SpriteMask::OnEnable() {
    // The list holds a counted reference, so an enabled mask stays alive until it is disabled.
    enabledMasks.Add(this);
}
void SpriteMask::OnDisable() {
    enabledMasks.Remove(this);
}

}  // namespace Engine
