// Where an object is: its placement, its parent and its children.
#pragma once

#include "base/Matrix.h"
#include "base/Quaternion.h"
#include "base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// For a cache that must know which of many transforms to read again.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    /// The placement has changed since `LocalToWorld` was last read, or the object's layer has. Reads nothing itself.
    virtual void OnTransformChanged() = 0;

private:
    friend class Transform;

    TransformWatcher* _nextWatcher = nullptr;
};

class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    /// Degrees, each read in 0 to 360.
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    Vector3 Right() const;
    void SetRight(Vector3 direction);
    Vector3 Up() const;
    void SetUp(Vector3 direction);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Changes whenever the placement in the world may have; for caches.
    unsigned Version() const;
    /// A watcher leaves before it is freed.
    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

    Ref<Transform> Parent() const { return _parent; }
    /// Becomes the last child. An empty `parent` makes a root.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPlacement = true);
    Ref<Transform> Root();
    /// Also true for the transform itself.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    const List<Ref<Transform>>& Children() const { return _children; }
    int ChildCount() const { return _children.Count(); }
    Ref<Transform> GetChild(int index) const { return _children[index]; }
    /// The descendant at a path such as "a/b", active or not; empty when there is none.
    Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Null for a plain transform.
    virtual RectTransform* AsRect() { return nullptr; }

private:
    friend class GameObject;
    friend class RectTransform;

    void Invalidate();
    void NotifyWatchers() const;
    void Unlink();
    void NotifyParentChanged();

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation = Quaternion::Identity;
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    List<Ref<Transform>> _children;
    TransformWatcher* _watchers = nullptr;

    // When a transform is stale, so are all below it.
    mutable Matrix4 _localToWorld;
    mutable unsigned _version = 0;
    mutable bool _stale = true;
};

}  // namespace Engine
