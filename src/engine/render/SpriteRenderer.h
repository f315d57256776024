// Sprites in the world, and the masks that cut them.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// In world units; used by the sliced and tiled modes.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    /// What is drawn, in the object's own space.
    Rect LocalBounds() const;

    void Submit(DrawList& list) override;

    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    SpriteMaskInteraction MaskInteraction = SpriteMaskInteraction::None;
    bool FlipX = false;
    bool FlipY = false;

private:
    void BuildMesh(MeshData& mesh) const;

    Ref<Sprite> _sprite;
    Color _color{1, 1, 1, 1};
    Vector2 _size{1, 1};
};

/// Shows nothing itself: its sprite's shape limits the sprite renderers that ask for it.
class SpriteMask : public Component {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

    /// With a custom range, only orders above the back order and up to the front order are masked.
    bool IsCustomRangeActive = false;
    int BackSortingOrder = 0;
    int FrontSortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace Engine
