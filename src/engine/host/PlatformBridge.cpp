// The way to the phone's side.
#include "engine/host/PlatformBridge.h"

#include "engine/host/Guard.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Holds the objects that stand for the platform's classes, and a queue of answers from that side.
// The game binds a class and the platform side defines it, in either order, and both get the same
// object. Messages and other answers wait in the queue until the world's `Host` phase runs them,
// so they arrive at a fixed point of the frame. A reset of the world drops the waiting answers,
// while `PlatformBridge::Reset` also forgets the definitions.
struct BridgeState {
    /// The classes that the other side has defined.
    Map<std::string, Ref<PlatformObject>> Classes;
    /// Those that the game holds, defined or not.
    Map<std::string, Ref<PlatformObject>> Bound;
    Ref<PlatformObject> Activity;
    List<Action<>> Answers;
};

// Built on first use, so static initializers in other files can define classes before those of
// this file have run. It is never destroyed, so late destructors can still use it.
BridgeState& State() {
    static auto* state = new BridgeState;
    return *state;
}

/// A handler may also take no argument. False when the component has none.
bool CallHandler(Component& component, const std::string& name, const std::string& text) {
    const ValueRef arguments[] = {ValueRef::Of(text)};
    // The form with the text is preferred; the one without is called only when that is missing.
    for (const int count : {1, 0}) {
        if (const Method* method = TypeOfObject(component).FindMethod(name, count)) {
            // A handler that throws still counts as having received the message, since `Guard`
            // logs the error and the result is true anyway.
            Guard([&] { method->Invoke(ValueRef::OfObject(component), std::span(arguments).first(count)); });
            return true;
        }
    }
    return false;
}

/// The active object of that name that was made last.
void FindNewest(const Ref<GameObject>& object, const std::string& name, Ref<GameObject>& newest) {
    // An inactive object hides its whole subtree, so the search stops here.
    if (!object->ActiveInHierarchy()) return;
    // Of two active objects with the same name and the ids 12 and 40, the one with 40 wins,
    // wherever it stands in the tree.
    if (object->Name() == name && (!newest || object->InstanceId() > newest->InstanceId())) newest = object;
    for (const auto& child : object->GetTransform()->Children()) FindNewest(child->GetGameObject(), name, newest);
}

void Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    bool received = false;
    // The newest of the name: an object made for a later request takes the answer from one whose caller may be gone.
    Ref<GameObject> target;
    for (const auto& root : World::Roots()) FindNewest(root, objectName, target);
    if (target) {
        // Goes through a copy, because a handler may add or remove components. The loop does not
        // stop at the first taker: every component with a fitting method gets the message.
        for (const Ref<Component>& component : List(target->Components()))
            received |= component && CallHandler(*component, method, text);
    }
    // The text stays out of the log: it may hold a credential.
    if (!received) Log::Warning("Nothing received the message {0}.{1}", objectName, method);
}

void RunAnswers() {
    // The list is taken out before it runs, so an answer posted by another one lands in the new
    // list and waits for the next pass. `Guard` keeps one failure from stopping the rest.
    for (const Action<>& answer : std::exchange(State().Answers, {})) Guard([&] { answer.InvokeSafe(); });
}

// Initializing this constant registers both steps before `main`. The second empties the queue, so
// that no answer meant for the old world reaches the next one.
const bool joined =
    World::AddStep(FramePhase::Host, RunAnswers) && World::AddStep(FramePhase::Reset, [] { State().Answers = {}; });

}  // namespace

PlatformValue PlatformObject::Invoke(const std::string& method, const PlatformArguments& arguments) {
    // A copy, so the body may redefine its own method or clear the object while it runs.
    const Method body = _methods.GetOrDefault(method);
    if (!body) throw PlatformError(Format("{0} has no method {1}", _className, method));
    return body(arguments);
}

PlatformValue PlatformObject::Get(const std::string& field) const {
    const PlatformValue* value = _fields.Find(field);
    if (!value) throw PlatformError(Format("{0} has no field {1}", _className, field));
    return *value;
}

void PlatformObject::Set(const std::string& field, PlatformValue value) {
    _fields.Set(field, std::move(value));
}

void PlatformObject::Define(const std::string& method, Method body) {
    _methods.Set(method, std::move(body));
}

// The object itself stays valid for whoever holds it, but `Invoke` and `Get` throw until the
// members are defined again.
void PlatformObject::Clear() {
    _methods = {};
    _fields = {};
}

void PlatformObject::DefineAction(const std::string& method, Action<const PlatformArguments&> body) {
    // Wraps a body without a result, so that callers get an empty value from it.
    Define(method, [body](const PlatformArguments& arguments) {
        body.Invoke(arguments);
        return PlatformValue();
    });
}

Ref<PlatformObject> PlatformBridge::Class(const std::string& name) {
    Ref<PlatformObject> found = FindClass(name);
    if (!found) throw PlatformError("the platform has no class " + name);
    return found;
}

// Null for a class that was bound but not yet defined, as only `Classes` is searched.
Ref<PlatformObject> PlatformBridge::FindClass(const std::string& name) {
    return State().Classes.GetOrDefault(name);
}

Ref<PlatformObject> PlatformBridge::CurrentActivity() {
    return State().Activity;
}

Ref<PlatformObject> PlatformBridge::BindClass(const std::string& name) {
    // The reference stays good while `Classes` is read, since that is another map. A class defined
    // earlier is shared; otherwise an empty object waits for its definition.
    Ref<PlatformObject>& slot = State().Bound.GetOrAdd(name);
    if (!slot) slot = State().Classes.GetOrDefault(name);
    if (!slot) slot = New<PlatformObject>(name);
    return slot;
}

Ref<PlatformObject> PlatformBridge::DefineClass(const std::string& name) {
    Ref<PlatformObject>& slot = State().Classes.GetOrAdd(name);
    // Takes up the object that the game already holds, so methods defined now appear in it without
    // another `BindClass`.
    if (!slot) slot = State().Bound.GetOrDefault(name);
    if (!slot) slot = New<PlatformObject>(name);
    return slot;
}

void PlatformBridge::SetCurrentActivity(Ref<PlatformObject> activity) {
    State().Activity = std::move(activity);
}

void PlatformBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    // Captures copies, as the caller's strings may be gone by the time it runs. The name is looked
    // up on delivery, so an object made in the meantime can receive the message.
    Post([objectName, method, text] { Deliver(objectName, method, text); });
}

void PlatformBridge::Post(Action<> answer) {
    State().Answers.Add(std::move(answer));
}

void PlatformBridge::Reset() {
    BridgeState& state = State();
    // Bound objects are emptied, not replaced, because the game keeps its references to them. A
    // later `DefineClass` fills the same ones again.
    for (const Ref<PlatformObject>& bound : state.Bound.Values()) bound->Clear();
    // The old state is destroyed only after the new one is in place, so a destructor that calls
    // the bridge finds it whole. `Bound` alone is carried over.
    [[maybe_unused]] const BridgeState forgotten = std::exchange(state, {.Bound = std::move(state.Bound)});
}

}  // namespace Engine
