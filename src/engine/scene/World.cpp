/*
 * Runs the frame: Step advances the time, then calls component handlers, module steps, tasks and
 * routines in a fixed order. One shared State holds the roots, the running components, those
 * waiting for Start and the queues of destruction. Handlers may enable, disable or destroy
 * components while the lists are walked, so a disabled one only leaves a hole, and holes and
 * buried components are dealt with late in the frame. Handlers and steps are called through Guard.
 */
#include "engine/scene/World.h"

#include "engine/host/Guard.h"
#include "engine/host/Time.h"
#include "engine/reflect/DropHandles.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// Destruction handlers may make objects, whose handlers may make more; a reset gives up after this many rounds.
constexpr int MaxResetRounds = 16;

struct State {
    List<Ref<GameObject>> Roots;
    // Kept apart so that Roots, Broadcast and UnloadScene do not meet them; Reset destroys them.
    List<Ref<GameObject>> DormantRoots;
    /// In the order of enabling; a disabled component leaves a hole until the end of the frame.
    List<Component*> Running;
    bool RunningHasHoles = false;
    List<Ref<Component>> Unstarted;
    List<Ref<SceneObject>> Doomed;
    List<Ref<Component>> Buried;
    // Game time not yet used up by fixed steps, carried into the next frame.
    float UnsteppedSeconds = 0;
    std::array<List<void (*)()>, static_cast<int>(FramePhase::Reset) + 1> Steps;
};

// Never freed: modules join during static initialisation, and objects may be released after `main`.
State& TheState() {
    // Built at the first call, so it is ready for whichever static initialiser comes first.
    static State& state = *new State;
    return state;
}

void RunPhase(FramePhase phase) {
    for (const auto step : TheState().Steps[static_cast<int>(phase)]) Guard(step);
}

}  // namespace

bool World::AddStep(FramePhase phase, void (*step)()) {
    auto& steps = TheState().Steps[static_cast<int>(phase)];
    // Joining the same phase twice has no further effect.
    if (!steps.Contains(step)) steps.Add(step);
    return true;
}

void World::Step(float seconds) {
    AdvanceTime(seconds);
    RunPhase(FramePhase::Host);
    // Repeated after stages that may enable components, so that each starts before its first
    // update.
    StartComponents();
    RunFixedSteps();
    RunPhase(FramePhase::Input);
    StartComponents();
    TaskScheduler::Poll();
    StartComponents();
    UpdateComponents(&Component::Update);
    RoutineScheduler::Resume(Wait::Kind::Frame);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    // A component enabled during Update starts here and gets LateUpdate in this frame, but its
    // first Update in the next.
    StartComponents();
    UpdateComponents(&Component::LateUpdate);
    RunPhase(FramePhase::Layout);
    TaskScheduler::PollEndOfFrame();
    RoutineScheduler::Resume(Wait::Kind::EndOfFrame);
    FinishDestruction();
    RunPhase(FramePhase::SceneLoad);
    // Slots may move only now, when no loop is walking the running list.
    CompactRunning();
}

void World::AdvanceTime(float seconds) {
    ++Time::_frameCount;
    Time::_unscaledDeltaTime = seconds;
    Time::_unscaledSeconds += seconds;
    // A long frame is cut to MaxDeltaTime before scaling, which also bounds the fixed steps it can
    // cause. The unscaled clock takes the full time.
    Time::_deltaTime = std::min(seconds, Time::MaxDeltaTime) * Time::_timeScale;
    Time::_gameSeconds += Time::_deltaTime;
}

void World::RunFixedSteps() {
    float& unstepped = TheState().UnsteppedSeconds;
    // Handlers in the loop read the fixed step as their delta time; the frame's own value is put
    // back afterwards. With a fixed step of 0.02, a frame of 0.05 and nothing carried over, two
    // steps run and 0.01 remains.
    const float frameTime = std::exchange(Time::_deltaTime, Time::FixedDeltaTime);
    for (unstepped += frameTime; unstepped >= Time::FixedDeltaTime; unstepped -= Time::FixedDeltaTime) {
        UpdateComponents(&Component::FixedUpdate);
        RunPhase(FramePhase::Physics);
        RoutineScheduler::Resume(Wait::Kind::FixedStep);
    }
    Time::_deltaTime = frameTime;
}

void World::StartComponents() {
    auto& unstarted = TheState().Unstarted;
    // The count is read anew, so components enabled by a Start are started in this same pass. The
    // Ref is a copy because the list may grow meanwhile.
    for (int i = 0; i < unstarted.Count(); ++i) {
        const Ref<Component> component = unstarted[i];
        // The flag is set before the call, so Start runs once even if the component is listed
        // twice. One disabled before its turn is skipped, and AddRunning lists it again when it is
        // enabled.
        if (component->_running && !std::exchange(component->_started, true)) Guard([&] { component->Start(); });
    }
    unstarted.Clear();
}

// A component that destroys itself here is kept by the list of the buried.
void World::UpdateComponents(void (Component::*handler)()) {
    const auto& running = TheState().Running;
    // The count is fixed beforehand, so components added by a handler wait for the next pass.
    // Removal only empties a slot, so the indices stay valid.
    for (int i = 0, count = running.Count(); i < count; ++i) {
        Component* component = running[i];
        if (component && component->_started) Guard([&] { (component->*handler)(); });
    }
}

void World::AddRunning(Component& component) {
    State& state = TheState();
    // Remembering the slot lets RemoveRunning clear it without a search.
    component._updateSlot = state.Running.Count();
    state.Running.Add(&component);
    if (!component._started) state.Unstarted.Add(&component);
}

void World::RemoveRunning(Component& component) {
    TheState().Running[std::exchange(component._updateSlot, -1)] = nullptr;
    TheState().RunningHasHoles = true;
}

void World::CompactRunning() {
    State& state = TheState();
    if (!std::exchange(state.RunningHasHoles, false)) return;
    state.Running.RemoveAll([](const Component* component) { return !component; });
    // Closing holes shifts the later entries: in A, hole, C the slot of C goes from 2 to 1. With
    // the old number, RemoveRunning would clear the wrong entry.
    for (int i = 0; i < state.Running.Count(); ++i) state.Running[i]->_updateSlot = i;
}

const List<Ref<GameObject>>& World::Roots() {
    return TheState().Roots;
}

// RemoveRoot chooses the list by the same flag, so `_dormant` must not change while the object is
// listed.
void World::AddRoot(GameObject& object) {
    (object._dormant ? TheState().DormantRoots : TheState().Roots).Add(&object);
}

void World::RemoveRoot(GameObject& object) {
    auto& roots = object._dormant ? TheState().DormantRoots : TheState().Roots;
    // From the back: most roots are given a parent right after they are made.
    for (int i = roots.Count() - 1; i >= 0; --i) {
        if (roots[i].Get() == &object) return roots.RemoveAt(i);
    }
}

void World::QueueDestruction(const Ref<SceneObject>& target) {
    TheState().Doomed.Add(target);
}

void World::Bury(const Ref<Component>& component) {
    TheState().Buried.Add(component);
}

void World::FinishDestruction() {
    State& state = TheState();
    do {
        // The list is swapped out, so what a handler queues goes into a fresh list and is taken by
        // the next round.
        for (const auto& target : std::exchange(state.Doomed, {})) Guard([&] { DestroyImmediate(target); });
        TaskScheduler::CancelOrphans();
    } while (!state.Doomed.IsEmpty());

    // Waits until the doomed are gone, so that their handlers can still read buried components.
    for (const auto& component : std::exchange(state.Buried, {})) {
        if (Is<Transform>(component)) {
            // The object keeps its transform readable; the way back would be a cycle.
            component->_gameObject = nullptr;
        } else {
            DropHandles(*component);
        }
    }
}

void World::UnloadScene() {
    // Walks a copy, since destroying a root changes the list. The test skips roots that an earlier
    // handler has destroyed.
    for (const auto& root : List(Roots())) {
        if (root && !root->SurvivesSceneLoad()) DestroyImmediate(root);
    }
    // Also destroys what was queued before or by those handlers, without waiting for the frame's
    // end.
    FinishDestruction();
    TheState().UnsteppedSeconds = 0;
}

void World::Broadcast(const Action<Component&>& notice) {
    // Gathered before the first call, so handlers may change the scene; each component is tested
    // again at its turn.
    List<Ref<Component>> components;
    for (const auto& root : Roots()) components.AddRange(root->GetComponentsInChildren<Component>());
    for (const auto& component : components) {
        if (component && component->_awake && component->_gameObject->ActiveInHierarchy()) {
            Guard([&] { notice(*component); });
        }
    }
}

void World::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Reset() {
    State& state = TheState();
    TaskScheduler::Reset();
    for (int round = 0; round < MaxResetRounds; ++round) {
        // The scene goes before the services that it unsubscribes from.
        UnloadScene();
        // Roots that UnloadScene spared go first. Dormant ones go only when no other root is left,
        // so they may need another round.
        for (const auto& root : List(state.Roots.IsEmpty() ? state.DormantRoots : state.Roots)) DestroyImmediate(root);
        FinishDestruction();
        if (state.Roots.IsEmpty() && state.DormantRoots.IsEmpty()) break;
    }
    // Modules forget their state after the objects are gone, as destruction handlers may still use
    // them.
    RunPhase(FramePhase::Reset);
    // Repeated because handlers and module steps may have begun new tasks since the first reset.
    TaskScheduler::Reset();
    RoutineScheduler::Reset();
    CompactRunning();
    state.Unstarted.Clear();
    state.UnsteppedSeconds = 0;

    Time::_deltaTime = Time::_unscaledDeltaTime = 0;
    Time::_gameSeconds = Time::_unscaledSeconds = 0;
    Time::_frameCount = 0;
    Time::_timeScale = 1;
}

}  // namespace Engine
