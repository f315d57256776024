// The transform of a screen element: a rectangle anchored in its parent's, with y pointing up.
#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace Engine {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
    /// The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    /// The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }

    /// The lower left corner's offset from the lower left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    /// The upper right corner's offset from the upper right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Covers the parent exactly.
    void Stretch();

    Vector2 Size() const { return _size; }
    /// Sets the real size along one axis, whatever the anchors are.
    void SetSizeAlong(Axis axis, float size);
    /// In local space, with the pivot at the origin.
    Rect GetRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    friend class Transform;

    void Change(Vector2& field, Vector2 value);
    /// Derives the size and the local position, here and below.
    void Arrange();
    Vector2 AnchorPoint() const;
    RectTransform* ParentRect() const { return _parent ? _parent->AsRect() : nullptr; }

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _size{100, 100};
    Vector2 _arrangedPivot{0.5f, 0.5f};
};

}  // namespace Engine
