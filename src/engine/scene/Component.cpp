/*
 * Drives a component through waking, running and destruction, and ties its routines and delayed
 * calls to it. Refresh compares the switches of the object and the component with the flags kept
 * here and calls the handlers that are due. Each flag is set before its handler runs, so a handler
 * that leads back into Refresh does not start itself again.
 */
#include "engine/scene/Component.h"

#include "engine/host/Guard.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _awake) Refresh();
}

void Component::Refresh() {
    if (_dying) return;
    const Ref<Component> keep = this;
    if (_gameObject->ActiveInHierarchy() && !std::exchange(_awake, true)) Guard([this] { Awake(); });
    // Awake may have destroyed this component.
    if (_dying) return;

    // Disabling the component alone leaves its routines running; only an inactive object stops
    // them.
    if (!_gameObject->ActiveInHierarchy()) StopAllRoutines();
    if (!_enabled || !_gameObject->ActiveInHierarchy()) {
        StopRunning();
    } else if (!std::exchange(_running, true)) {
        World::AddRunning(*this);
        Guard([this] { OnEnable(); });
    }
}

void Component::StopRunning() {
    if (!std::exchange(_running, false)) return;
    World::RemoveRunning(*this);
    Guard([this] { OnDisable(); });
}

void Component::RunDestroyHandler() {
    // Lets OnDestroy run once, however often destruction is asked for.
    if (std::exchange(_dying, true)) return;
    StopRunning();
    if (_awake) Guard([this] { OnDestroy(); });
    StopAllRoutines();
}

void Component::DestroyNow() {
    if (Is<Transform>(this)) throw InvalidOperationError("a transform is destroyed with its object: " + Name());
    RunDestroyHandler();
    MarkDestroyed();
    World::Bury(this);
    if (_gameObject) _gameObject->_components.Remove(this);
}

Ref<RunningRoutine> Component::StartRoutine(const Routine& routine) {
    if (_dying || !_gameObject->ActiveInHierarchy()) return nullptr;
    _hasRoutines = true;
    return RoutineScheduler::Start(this, routine);
}

void Component::StopRoutine(const Ref<RunningRoutine>& routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) RoutineScheduler::StopAll(*this);
}

void Component::InvokeAfter(float seconds, Action<> action) {
    if (!_invokes) _invokes = New<CancellationTokenSource>();
    RunAfter(seconds, std::move(action), _invokes->Token()).Forget();
}

void Component::CancelInvokes() {
    // The field is emptied first, so a later InvokeAfter gets a source that is not cancelled.
    if (_invokes) std::exchange(_invokes, nullptr)->Cancel();
}

Task<> Component::RunAfter(float seconds, Action<> action, CancellationToken token) {
    co_await Delay(seconds, token);
    action();
}

}  // namespace Engine
