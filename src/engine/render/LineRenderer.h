// Bands along points: lines, and the trails of moving objects.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Width and colour run from the start to the end; the sprite, if any, is stretched along the whole length.
class RibbonRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White;
    Color EndColor = Color::White;

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

protected:
    void SubmitRibbon(DrawList& list, const List<Vector3>& worldPoints) const;

private:
    Ref<Sprite> _sprite;
};

class LineRenderer : public RibbonRenderer {
public:
    bool UseWorldSpace = false;

    int PositionCount() const { return _positions.Count(); }
    void SetPositionCount(int count) { _positions.Resize(count); }
    Vector3 GetPosition(int index) const { return _positions[index]; }
    void SetPosition(int index, Vector3 position) { _positions[index] = position; }
    void SetPositions(List<Vector3> positions) { _positions = std::move(positions); }

    void Submit(DrawList& list) override;

private:
    List<Vector3> _positions{{0, 0, 0}, {0, 1, 0}};
};

/// Starts at the object and ends where it was `Lifetime` seconds ago.
class TrailRenderer : public RibbonRenderer {
public:
    float Lifetime = 0.25f;
    float MinVertexDistance = 0.05f;
    bool Emitting = true;

    int PositionCount() const { return _points.Count(); }
    void Clear() { _points.Clear(); }

    void Submit(DrawList& list) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 Position;
        float Age = 0;
    };

    /// Newest first.
    List<Point> _points;
};

}  // namespace Engine
