/*
 * Keeps the tree of transforms and converts between local and world placement. Setters write local
 * values and mark the subtree stale; the world matrix is rebuilt from the parent's when it is next
 * read. A transform sits either in its parent's child list or, through its object, in one of the
 * World's root lists, and SetParent moves it between them before it tells the components.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

float Unscale(float value, float scale) {
    // An axis scaled to zero cannot be undone, so its value passes through instead of becoming
    // infinite or NaN.
    return scale == 0 ? value : value / scale;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    // The virtual setter lets a RectTransform update its anchored position too.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // The world rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    if (!_parent) return _localScale;
    const Vector3 above = _parent->WorldScale();
    return {above.x * _localScale.x, above.y * _localScale.y, above.z * _localScale.z};
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3{1, 0, 0};
}

void Transform::SetRight(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation({1, 0, 0}, direction));
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3{0, 1, 0};
}

void Transform::SetUp(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation({0, 1, 0}, direction));
}

const Matrix4& Transform::LocalToWorld() const {
    // Reading the parent's matrix refreshes stale ancestors first. Several changes between two
    // reads raise the version once.
    if (std::exchange(_stale, false)) {
        const Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        ++_version;
    }
    return _localToWorld;
}

// Undoing each step is exact for plain offsets and survives a scale of zero, unlike inverting the matrix.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The parents' steps are undone first, from the root down. At position 10 with scale 2 and no
    // rotation, 16 becomes 3.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 turned = _localRotation.Inverse() * (inParent - _localPosition);
    return {Unscale(turned.x, _localScale.x), Unscale(turned.y, _localScale.y), Unscale(turned.z, _localScale.z)};
}

unsigned Transform::Version() const {
    // Without this read, a pending change would not show in the number yet.
    LocalToWorld();
    return _version;
}

void Transform::Invalidate() {
    // A stale transform has already told its watchers and marked its subtree, so the walk can
    // stop. This holds because reading a child's matrix also refreshes its parents.
    if (std::exchange(_stale, true)) return;
    NotifyWatchers();
    for (const auto& child : _children) child->Invalidate();
}

void Transform::Watch(TransformWatcher& watcher) {
    // The link is stored in the watcher itself, so a watcher can be in only one transform's list
    // at a time.
    watcher._nextWatcher = std::exchange(_watchers, &watcher);
}

void Transform::Unwatch(TransformWatcher& watcher) {
    TransformWatcher** link = &_watchers;
    while (*link && *link != &watcher) link = &(*link)->_nextWatcher;
    if (*link) *link = watcher._nextWatcher;
}

void Transform::NotifyWatchers() const {
    for (TransformWatcher* watcher = _watchers; watcher; watcher = watcher->_nextWatcher) watcher->OnTransformChanged();
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPlacement) {
    const Ref<Transform> next = parent ? parent : nullptr;
    if (IsDestroyed() || next.Get() == _parent) return;
    // Checked before anything is changed, so a throw leaves the tree as it was. IsChildOf also
    // catches a transform given itself as parent.
    if (next && next->IsChildOf(this)) throw ArgumentError("'" + Name() + "' cannot become its own descendant");

    const Ref<GameObject> object = _gameObject;
    const Ref<Transform> previous = _parent;
    // The world placement depends on the old parent, so it is read before unlinking.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const bool dormant = object->IsDormant();

    object->_persistent = object->SurvivesSceneLoad();
    // Must come before `_dormant` is changed, since RemoveRoot picks the list to search by that
    // flag. AddRoot below needs the new value.
    Unlink();
    _parent = next.Get();
    object->_dormant = dormant && !next;
    if (next) {
        next->_children.Add(this);
    } else {
        World::AddRoot(*object);
    }
    Invalidate();

    // Arranging overwrites the local position, so it comes before the world placement is restored.
    if (RectTransform* rect = AsRect()) rect->Arrange();
    if (keepWorldPlacement) {
        const Vector3 above = next ? next->WorldScale() : Vector3{1, 1, 1};
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale({Unscale(scale.x, above.x), Unscale(scale.y, above.y), Unscale(scale.z, above.z)});
    }

    // Handlers run only from here on, when links and placement are complete.
    NotifyParentChanged();
    object->RefreshActive();
    if (previous) previous->_gameObject->Notify(&Component::OnChildrenChanged);
    if (next) next->_gameObject->Notify(&Component::OnChildrenChanged);
}

void Transform::Unlink() {
    if (_parent) {
        std::exchange(_parent, nullptr)->_children.Remove(this);
    } else {
        World::RemoveRoot(*_gameObject);
    }
}

void Transform::NotifyParentChanged() {
    // An inactive object ends the walk for its whole subtree.
    if (!_gameObject->_activeInHierarchy) return;
    _gameObject->Notify(&Component::OnParentChanged);
    // The count is read anew each turn, as a handler may change the children, and the Ref holds
    // the child during its call.
    for (int i = 0; i < _children.Count(); ++i) Ref(_children[i])->NotifyParentChanged();
}

Ref<Transform> Transform::Root() {
    return _parent ? _parent->Root() : this;
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The last name leaves an empty rest, for which Find returns the transform it has reached.
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const auto& child : _children) {
        if (child->Name() != name) continue;
        // Siblings may share a name: if the first "a" has no "b", "a/b" is still sought under the
        // next "a".
        if (auto found = child->Find(rest)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!_parent) return World::Roots().IndexOf(_gameObject);
    return _parent->_children.FindIndex([this](const Ref<Transform>& child) { return child.Get() == this; });
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // Clamping turns the huge index of SetAsLastSibling into the last place.
    const int to = std::clamp(index, 0, siblings.Count() - 1);
    if (from == to) return;
    // `to` counts in the list after the removal: moving A to 2 in A B C leaves B C, then gives B C
    // A.
    siblings.Insert(to, siblings.TakeAt(from));
    _parent->_gameObject->Notify(&Component::OnChildrenChanged);
}

}  // namespace Engine
