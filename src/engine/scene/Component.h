// A part of a scene object, with its life cycle.
#pragma once

#include "base/Marks.h"
#include "engine/Core.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Routine.h"

/// Before a component class: an object carries at most one component of this class or of a class derived from it.
#define ONE_PER_OBJECT MARK(OnePerObject)
/// Before a component class: adding one to an object first adds a component of each of these classes (full names,
/// or tails that only one component class has) that the object lacks.
#define REQUIRES_COMPONENT(...) MARK(RequiresComponent(__VA_ARGS__))

namespace Engine {

/// `Awake` runs once, when the object is first active; `OnEnable` and `OnDisable` inside each switch; `Start` once,
/// before the first update. An error in a handler is logged and ends only that handler.
class Component : public SceneObject {
public:
    const Ref<GameObject>& GetGameObject() const { return _gameObject; }
    const Ref<Transform>& GetTransform() const { return _gameObject->GetTransform(); }
    /// Throws when the object has a plain transform.
    Ref<RectTransform> GetRectTransform() const { return _gameObject->GetRectTransform(); }
    const std::string& Name() const { return _gameObject->Name(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _gameObject->GetComponent<T>();
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return _gameObject->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return _gameObject->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _gameObject->GetComponentInParent<T>();
    }

    /// Runs `routine` at once to its first yield. It ends when the object is deactivated or this component destroyed.
    /// On an inactive object nothing runs and the result is empty.
    Ref<RunningRoutine> StartRoutine(const Routine& routine);
    /// Takes an empty handle too.
    void StopRoutine(const Ref<RunningRoutine>& routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of scaled time, also while inactive, unless cancelled or destroyed first.
    void InvokeAfter(float seconds, Action<> action);
    void CancelInvokes();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    // These reach every component that is awake on an active object, enabled or not.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnRectSizeChanged() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved to another place in the order.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class RectTransform;
    friend class Transform;
    friend class World;

    /// Brings the life cycle in line with the object's and the component's switches.
    void Refresh();
    void StopRunning();
    void RunDestroyHandler();
    void DestroyNow() override;
    Task<> RunAfter(float seconds, Action<> action, CancellationToken token);

    Ref<GameObject> _gameObject;
    Ref<CancellationTokenSource> _invokes;
    int _updateSlot = -1;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _hasRoutines = false;
};

}  // namespace Engine
