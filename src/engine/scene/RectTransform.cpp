/*
 * Derives a rectangle's real size and local position from its anchors, pivot, anchored position
 * and size delta. The setters store these inputs and end in Arrange, which writes the results and
 * hands a change of size or pivot down to child rectangles. A local position set directly goes the
 * other way and is turned back into an anchored position, so that inputs and result agree.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

bool Identical(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Times(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + _sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // Needs the new size: offsets (10, 10) and (110, 60) with a centred pivot give size (100, 50)
    // and position (60, 35).
    _anchoredPosition = min + Times(_sizeDelta, _pivot);
    Arrange();
}

void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetOffsets({0, 0}, {0, 0});
}

void RectTransform::SetSizeAlong(Axis axis, float size) {
    // Anchors 0 and 1 in a parent 800 wide span 800, so a size of 300 is stored as a delta of
    // -500.
    const Vector2 span = ParentRect() ? Times(ParentRect()->_size, _anchorMax - _anchorMin) : Vector2{0, 0};
    SetSizeDelta(axis == Axis::Horizontal ? Vector2{size - span.x, _sizeDelta.y}
                                          : Vector2{_sizeDelta.x, size - span.y});
}

Rect RectTransform::GetRect() const {
    return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) {
        return TransformPoint({(x - _pivot.x) * _size.x, (y - _pivot.y) * _size.y, 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    _anchoredPosition = Vector2{position.x, position.y} - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (!Identical(std::exchange(field, value), value)) Arrange();
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {0, 0};
    // Counted from the parent's pivot, its local origin: with width 800, pivot 0.5 and both
    // anchors at 1, x is 400.
    return Times(parent->_size, _anchorMin + Times(_anchorMax - _anchorMin, _pivot) - parent->_pivot);
}

void RectTransform::Arrange() {
    const Vector2 position = AnchorPoint() + _anchoredPosition;
    Transform::SetLocalPosition({position.x, position.y, _localPosition.z});

    const Vector2 size = ParentRect() ? Times(ParentRect()->_size, _anchorMax - _anchorMin) + _sizeDelta : _sizeDelta;
    // Children depend only on this size and pivot, so a mere move ends here.
    if (Identical(size, _size) && Identical(_pivot, _arrangedPivot)) return;
    _size = size;
    _arrangedPivot = _pivot;
    for (int i = 0; i < _children.Count(); ++i) {
        if (const Ref<RectTransform> child = _children[i]->AsRect()) child->Arrange();
    }
    if (_gameObject) _gameObject->Notify(&Component::OnRectSizeChanged);
}

}  // namespace Engine
