/*
 * Builds the tree of named objects that carry components, and switches, searches and destroys it.
 * An object starts as a root of the world and is moved under a parent afterwards. SetActive,
 * EnterScene and DestroyNow share RefreshActive, which works out the active flags down the tree
 * and then lets the affected components catch up through Component::Refresh. Attach checks a
 * component against the marks of its class and adds what it requires before the component itself.
 * Handlers can change the tree in the middle of these calls, so the loops around them work on
 * lists of their own or read their bounds again.
 */
#include "engine/scene/GameObject.h"

#include <bitset>
#include <unordered_map>

#include "base/Format.h"

#include "engine/host/Guard.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

constexpr int ShortIdCount = 1 << 16;
// Component ids count up from here, far above the object ids, which start at 1.
constexpr int FirstComponentId = 1 << 30;

constexpr std::array<std::string_view, 10> LayerNames = {
    "Default", "", "", "", "", "UI", "Hero", "Enemy", "Hero_Rival", "Enemy_Rival",
};

std::bitset<ShortIdCount> shortIdsInUse;
int lastObjectId = 0;
int lastComponentId = FirstComponentId;

// Counts upward and skips ids whose low 16 bits are zero or belong to a live object. After 65535
// comes 65537, with short id 1, if that one is free. Dismantle gives the short id back.
int ClaimObjectId() {
    for (int tries = 0; tries < ShortIdCount; ++tries) {
        const int shortId = ++lastObjectId % ShortIdCount;
        if (shortId != 0 && !shortIdsInUse[shortId]) break;
    }
    shortIdsInUse.set(lastObjectId % ShortIdCount);
    return lastObjectId;
}

// Searches depth first and passes over the whole branch below an inactive object. When the name
// fits but the rest of the path leads nowhere, the search goes on, so a later object of the same
// name can still match.
Ref<GameObject> FindActive(const Ref<GameObject>& object, std::string_view name, std::string_view rest) {
    if (!object->ActiveInHierarchy()) return nullptr;
    if (object->Name() == name) {
        const Ref<Transform> found = object->GetTransform()->Find(rest);
        if (found && found->GetGameObject()->ActiveInHierarchy()) return found->GetGameObject();
    }
    for (const auto& child : object->GetTransform()->Children()) {
        if (auto found = FindActive(child->GetGameObject(), name, rest)) return found;
    }
    return nullptr;
}

/// What the marks of a component class and of its bases ask of the object that carries it.
struct ComponentRules {
    std::vector<const Type*> OnePerObject;
    std::vector<const Type*> Required;
};

// Visits the bases first, so what a base requires is added before what the class itself requires.
// The counts keep a class that is reached by two ways from being listed twice.
void CollectRules(const Type& type, ComponentRules& rules) {
    for (const Type* base : type.Bases()) CollectRules(*base, rules);
    if (type.HasMark("OnePerObject") && std::ranges::count(rules.OnePerObject, &type) == 0) {
        rules.OnePerObject.push_back(&type);
    }
    for (const std::string& name : type.MarkArguments("RequiresComponent")) {
        const Type* required = FindType(name, &TypeOf<Component>());
        if (!required)
            throw KeyError(Format("{0} requires '{1}', which is no single component class", type.Name(), name));
        if (std::ranges::count(rules.Required, required) == 0) rules.Required.push_back(required);
    }
}

/// Read once for each class.
const ComponentRules& RulesOf(const Type& type) {
    // References into this map stay valid while it grows. AddRequired depends on that: it walks
    // one class's list while the nested Attach calls may add rules for other classes.
    static auto* const known = new std::unordered_map<const Type*, ComponentRules>();
    if (const auto found = known->find(&type); found != known->end()) return found->second;
    ComponentRules rules;
    CollectRules(type, rules);
    return known->emplace(&type, std::move(rules)).first->second;
}

bool HasComponentOf(const GameObject& object, const Type& type) {
    return object.Components().Any(
        [&](const Ref<Component>& component) { return type.CastFrom(component.Get()) != nullptr; });
}

// Takes the handle by value, because the coroutine outlives the call and must hold the target
// through the delay.
Task<> DestroyLater(Ref<SceneObject> target, float seconds) {
    co_await Delay(seconds);
    Destroy(target);
}

}  // namespace

SceneObject::SceneObject() : _instanceId(++lastComponentId) {}

void Destroy(const Ref<SceneObject>& target) {
    if (target) World::QueueDestruction(target);
}

void Destroy(const Ref<SceneObject>& target, float seconds) {
    DestroyLater(target, seconds).Forget();
}

void DestroyImmediate(const Ref<SceneObject>& target) {
    // The copy holds the target during its destruction, which may clear the very handle that was
    // passed in.
    if (target && !target->_dying) Ref(target)->DestroyNow();
}

GameObject::GameObject(std::string name, TransformKind kind, bool dormant)
    : SceneObject(ClaimObjectId()), _name(std::move(name)), _activeInHierarchy(!dormant), _dormant(dormant) {
    _transform = kind == TransformKind::Rect ? Ref<Transform>(New<RectTransform>()) : New<Transform>();
    // The transform is linked by hand because CheckAttachable refuses transforms. It stays first
    // in the list, and the loops that start at 1 rely on this to skip it.
    _transform->_gameObject = this;
    _components.Add(_transform);
    if (kind == TransformKind::Rect) _layer = Layers::Ui;
}

void GameObject::SetLayer(int layer) {
    _layer = layer;
    if (_transform) _transform->NotifyWatchers();
}

Ref<GameObject> GameObject::MakeRoot(std::string name, TransformKind kind, bool dormant) {
    auto* made = new GameObject(std::move(name), kind, dormant);
    const Ref<GameObject> object(made, Handle(made, Handle::Adopt{}));
    World::AddRoot(*object);
    return object;
}

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent, TransformKind kind) {
    auto object = MakeRoot(std::move(name), kind, false);
    if (parent) object->_transform->SetParent(parent, false);
    return object;
}

Ref<GameObject> GameObject::CreateUi(std::string name, const Ref<Transform>& parent) {
    return Create(std::move(name), parent, TransformKind::Rect);
}

Ref<GameObject> GameObject::CreateDormant(std::string name, TransformKind kind) {
    return MakeRoot(std::move(name), kind, true);
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    // "/a/b" and "a/b" mean the same: the roots and their descendants are searched for "a", and
    // "b" is looked up from there.
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : World::Roots()) {
        if (auto found = FindActive(root, path.substr(0, slash), rest)) return found;
    }
    return nullptr;
}

void GameObject::EnterScene(const Ref<Transform>& parent, bool keepWorldPlacement) {
    if (!_dormant) throw InvalidOperationError("'" + _name + "' is not a dormant root");
    // Holds the object while it is taken out of the world's roots and put back.
    const Ref<GameObject> keep = this;
    World::RemoveRoot(*this);
    _dormant = false;
    World::AddRoot(*this);
    if (parent) _transform->SetParent(parent, keepWorldPlacement);
    // Does nothing when the flags already fit, since PropagateActive stops at an object whose
    // state has not changed.
    RefreshActive();
}

bool GameObject::IsDormant() const {
    const Ref<GameObject> root = _transform->Root()->GetGameObject();
    return root && root->_dormant;
}

bool GameObject::SurvivesSceneLoad() const {
    const Ref<GameObject> root = _transform->Root()->GetGameObject();
    return root && root->_persistent;
}

Ref<RectTransform> GameObject::GetRectTransform() const {
    return Cast<RectTransform>(_transform);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// All flags are set before any handler runs, so that each handler sees the whole hierarchy in its new state.
void GameObject::RefreshActive() {
    // Pooled objects are switched all the time, so the lists are kept: one for each depth of nested calls.
    static std::vector<List<Ref<Component>>> spares;
    List<Ref<Component>> affected;
    if (!spares.empty()) {
        affected = std::move(spares.back());
        spares.pop_back();
    }
    PropagateActive(affected);
    // The list holds the components, so a handler may destroy some of them without harm to the
    // loop. Refresh reads the state as it is now, so if a handler switches the object back, the
    // components after it follow the newer state.
    for (const auto& component : affected) component->Refresh();
    affected.Clear();
    spares.push_back(std::move(affected));
}

void GameObject::PropagateActive(List<Ref<Component>>& affected) {
    const Transform* parent = _transform->_parent;
    // A dying object counts as inactive, which is how DestroyNow switches off everything below it.
    const bool active = _activeSelf && !_dormant && !_dying && (!parent || parent->_gameObject->_activeInHierarchy);
    // With this flag unchanged, nothing below can change either, so the branch is left alone. This
    // holds only if each change of an object's own switches is followed by a refresh.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (int i = 1; i < _components.Count(); ++i) affected.Add(_components[i]);
    for (const auto& child : _transform->_children) child->_gameObject->PropagateActive(affected);
}

// The first check keeps a refused component from leaving its required ones behind. AttachAlone
// checks again because the required components may wake in between, and their handlers can add to
// the object. Requirements of requirements are met too, as AddRequired comes back here.
void GameObject::Attach(const Ref<Component>& component) {
    CheckAttachable(*component);
    AddRequired(*component);
    AttachAlone(component);
}

void GameObject::AttachAlone(const Ref<Component>& component) {
    CheckAttachable(*component);
    component->_gameObject = this;
    _components.Add(component);
    component->Refresh();
}

void GameObject::AddRequiredComponents() {
    // Works on a copy, because Attach appends to the list.
    for (const Ref<Component>& component : List(_components)) AddRequired(*component);
}

void GameObject::CheckAttachable(const Component& component) const {
    if (_dying) throw InvalidOperationError("cannot add a component to the destroyed object '" + _name + "'");
    if (component._gameObject.Get() || Is<Transform>(&component)) {
        throw ArgumentError("'" + _name + "' cannot take a second transform or another object's component");
    }
    // The test is against the marked class, not the component's own. If a base is marked, two
    // different classes derived from it exclude each other.
    for (const Type* single : RulesOf(TypeOfObject(component)).OnePerObject) {
        if (HasComponentOf(*this, *single)) {
            throw ArgumentError(
                Format("'{0}' already has a {1}, of which an object carries one", _name, single->Name()));
        }
    }
}

void GameObject::AddRequired(const Component& component) {
    for (const Type* required : RulesOf(TypeOfObject(component)).Required) {
        if (!HasComponentOf(*this, *required)) Attach(Cast<Component>(required->NewObject()));
    }
}

void GameObject::Notify(void (Component::*handler)()) {
    // The count and the active flag are read again on each pass, as a handler may remove
    // components or switch the object off. The handle below keeps the current one alive.
    for (int i = 1; i < _components.Count() && _activeInHierarchy; ++i) {
        const Ref<Component> component = _components[i];
        if (component->_awake && !component->_dying) Guard([&] { (component.Get()->*handler)(); });
    }
}

Object* GameObject::FindOwn(Matcher matches) const {
    for (const auto& component : _components) {
        if (matches(component.Root())) return component.Root();
    }
    return nullptr;
}

// The starting object is searched even when it is inactive. Children are judged by their own
// switch, not by their state in the hierarchy, so the search also works inside a dormant template.
Object* GameObject::FindBelow(Matcher matches, bool includeInactive) const {
    if (Object* own = FindOwn(matches)) return own;
    for (const auto& child : _transform->_children) {
        if (!includeInactive && !child->_gameObject->_activeSelf) continue;
        if (Object* found = child->_gameObject->FindBelow(matches, includeInactive)) return found;
    }
    return nullptr;
}

Object* GameObject::FindAbove(Matcher matches) const {
    if (Object* own = FindOwn(matches)) return own;
    return _transform->_parent ? _transform->_parent->_gameObject->FindAbove(matches) : nullptr;
}

Object* GameObject::FindInScene(Matcher matches) {
    for (const auto& root : World::Roots()) {
        // Dormant roots are never active, so this keeps templates out of the result.
        if (!root->_activeInHierarchy) continue;
        if (Object* found = root->FindBelow(matches, false)) return found;
    }
    return nullptr;
}

List<Object*> GameObject::Collect(Matcher matches, Reach reach) const {
    List<Object*> found;
    CollectInto(found, matches, reach);
    return found;
}

// Adds an object's own components before those of its children, the same order in which FindBelow
// searches.
void GameObject::CollectInto(List<Object*>& found, Matcher matches, Reach reach) const {
    for (const auto& component : _components) {
        if (matches(component.Root())) found.Add(component.Root());
    }
    if (reach == Reach::Self) return;
    for (const auto& child : _transform->_children) {
        const GameObject& object = *child->_gameObject;
        if (reach == Reach::All || object._activeSelf) object.CollectInto(found, matches, reach);
    }
}

void GameObject::CollectSubtree(List<Ref<GameObject>>& objects) {
    objects.Add(this);
    for (const auto& child : _transform->_children) child->_gameObject->CollectSubtree(objects);
}

// Everything below is disabled first and told second, while all of it can still be read.
void GameObject::DestroyNow() {
    // Must come before the refresh, which turns the subtree inactive because of it. OnDisable thus
    // runs throughout the subtree before the first OnDestroy.
    _dying = true;
    RefreshActive();

    List<Ref<GameObject>> objects;
    // A list made beforehand, since handlers may move objects about while it is walked.
    CollectSubtree(objects);
    for (const auto& object : objects) {
        // An earlier handler may have moved it to safety.
        if (!object->_transform->IsChildOf(_transform)) continue;
        // From here on CheckAttachable refuses new components for this object.
        object->_dying = true;
        for (const auto& component : List(object->_components)) component->RunDestroyHandler();
    }
    // A handler may have destroyed this object already, for instance along with its parent.
    if (IsDestroyed()) return;

    // Taken before Unlink, and told only after Dismantle, so the parent's handlers find the child
    // gone.
    const Ref<Transform> parent = _transform->Parent();
    _transform->Unlink();
    Dismantle();
    if (parent) parent->_gameObject->Notify(&Component::OnChildrenChanged);
}

// Runs no life cycle handlers; DestroyNow calls them beforehand. The lists are emptied before they
// are walked, children before the object's own components.
void GameObject::Dismantle() {
    const Ref<GameObject> keep = this;
    _dying = true;
    for (const auto& child : std::exchange(_transform->_children, {})) {
        child->_parent = nullptr;
        child->_gameObject->Dismantle();
    }
    for (const auto& component : std::exchange(_components, {})) {
        component->_dying = true;
        component->MarkDestroyed();
        World::Bury(component);
    }
    MarkDestroyed();
    // The short id is free again from here, even while handles to the destroyed object remain.
    shortIdsInUse.reset(InstanceId() % ShortIdCount);
}

// A layer's number is its position in LayerNames, so "Enemy" gives 7. The order of that table must
// therefore stay in step with the constants in Layers.
int Layers::FromName(std::string_view name) {
    const auto found = std::ranges::find(LayerNames, name);
    return name.empty() || found == LayerNames.end() ? -1 : static_cast<int>(found - LayerNames.begin());
}

std::string Layers::NameOf(int layer) {
    return std::string(layer >= 0 && layer < std::ssize(LayerNames) ? LayerNames[layer] : "");
}

}  // namespace Engine
