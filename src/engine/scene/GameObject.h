// A named node of the scene that carries components.
#pragma once

#include "engine/Core.h"

namespace Engine {

class Component;
class RectTransform;
class Transform;

/// What can be destroyed: a scene object or a component.
class SceneObject : public Object {
public:
    SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Positive and unique. The ids of live game objects also differ in their low 16 bits.
    int InstanceId() const { return _instanceId; }

protected:
    explicit SceneObject(int instanceId) : _instanceId(instanceId) {}

    /// Its destruction has begun.
    bool _dying = false;

private:
    friend void DestroyImmediate(const Ref<SceneObject>& target);

    virtual void DestroyNow() = 0;

    int _instanceId;
};

/// Destroys `target` at the end of the frame; until then it is alive. Takes an empty handle too.
void Destroy(const Ref<SceneObject>& target);
/// After `seconds` of scaled time.
void Destroy(const Ref<SceneObject>& target, float seconds);
void DestroyImmediate(const Ref<SceneObject>& target);

enum class TransformKind { Plain, Rect };

/// Owned by its parent, or by the world, until it is destroyed.
class GameObject final : public SceneObject {
public:
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = nullptr,
                                  TransformKind kind = TransformKind::Plain);
    /// An object with a `RectTransform`.
    static Ref<GameObject> CreateUi(std::string name, const Ref<Transform>& parent = nullptr);
    /// A root outside the scene, under which nothing wakes: a template, or a copy whose fields are still being set.
    static Ref<GameObject> CreateDormant(std::string name, TransformKind kind = TransformKind::Plain);

    /// The first active object of that name; "a/b" goes on to its children.
    static Ref<GameObject> Find(std::string_view path);

    /// Brings a dormant root into the scene, keeping its local placement (or its world placement), and wakes what is
    /// active in it.
    void EnterScene(const Ref<Transform>& parent = nullptr, bool keepWorldPlacement = false);
    bool IsDormant() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Marks this root to survive scene loads. An object detached from a marked root keeps the mark.
    void KeepAcrossScenes() { _persistent = true; }
    bool SurvivesSceneLoad() const;

    const Ref<Transform>& GetTransform() const { return _transform; }
    /// Throws when the object has a plain transform.
    Ref<RectTransform> GetRectTransform() const;

    /// On an active object the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent() {
        Ref<T> component = New<T>();
        Attach(component);
        return component;
    }
    /// Adds a component that was made by the caller and belongs to no object yet. Each class that its class requires
    /// (`REQUIRES_COMPONENT`) and the object lacks is added first. Throws when its class or a base allows one on an
    /// object (`ONE_PER_OBJECT`) and the object has one already.
    void Attach(const Ref<Component>& component);
    /// For a loader that attaches a whole set of components, in any order and before any of them wakes: the same
    /// check as `Attach`, but what the set lacks is left to `AddRequiredComponents`.
    void AttachAlone(const Ref<Component>& component);
    /// Adds, after the components that are there, each one that they require and the object lacks.
    void AddRequiredComponents();

    /// The transform first, then in the order of adding.
    const List<Ref<Component>>& Components() const { return _components; }

    /// `T` is a component class, a base or an interface. Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        return As<T>(FindOwn(&Matches<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return CastAll<T>(Collect(&Matches<T>, Reach::Self));
    }
    /// This object, then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return As<T>(FindBelow(&Matches<T>, includeInactive));
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return CastAll<T>(Collect(&Matches<T>, includeInactive ? Reach::All : Reach::Active));
    }
    /// This object, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return As<T>(FindAbove(&Matches<T>));
    }
    /// The first `T` on an active object of the scene.
    template <class T>
    static Ref<T> FindComponent() {
        return As<T>(FindInScene(&Matches<T>));
    }

private:
    friend class Component;
    friend class RectTransform;
    friend class Transform;
    friend class World;

    enum class Reach { Self, Active, All };
    using Matcher = bool (*)(Object*);

    GameObject(std::string name, TransformKind kind, bool dormant);
    static Ref<GameObject> MakeRoot(std::string name, TransformKind kind, bool dormant);

    template <class T>
    static bool Matches(Object* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static List<Ref<T>> CastAll(const List<Object*>& components) {
        List<Ref<T>> result;
        for (Object* component : components) result.Add(As<T>(component));
        return result;
    }
    void CheckAttachable(const Component& component) const;
    void AddRequired(const Component& component);
    Object* FindOwn(Matcher matches) const;
    Object* FindBelow(Matcher matches, bool includeInactive) const;
    Object* FindAbove(Matcher matches) const;
    static Object* FindInScene(Matcher matches);
    List<Object*> Collect(Matcher matches, Reach reach) const;
    void CollectInto(List<Object*>& found, Matcher matches, Reach reach) const;

    void RefreshActive();
    void PropagateActive(List<Ref<Component>>& affected);
    void Notify(void (Component::*handler)());
    void DestroyNow() override;
    void CollectSubtree(List<Ref<GameObject>>& objects);
    void Dismantle();

    std::string _name;
    Ref<Transform> _transform;
    List<Ref<Component>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dormant = false;
    bool _persistent = false;
};

/// The named layers that cameras and physics select objects by.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int Ui = 5;

    /// -1 for an unknown name.
    static int FromName(std::string_view name);
    static std::string NameOf(int layer);
    static int MaskOf(int layer) { return 1 << (layer & 31); }
};

}  // namespace Engine
