/*
 * Sets up, on first use, the component that relays the application's notices, and a delay timeline
 * that later calls share. `Relay` looks for an existing component before it creates one, and
 * `state` remembers that this was done.
 */
#include "data/store/AppUtil.h"

#include "engine/scene/World.h"
#include "foundation/Static.h"
#include "foundation/time/TimeManager.h"

namespace Oxbow::DataCenter::Utility {

namespace {

struct ClassState {
    bool initialised = false;
    Ref<Oxbow::Time::DelayCallBack> _delayCallBack;
};

Static<ClassState> state;

// `Task` lies outside `ClassState`, so it has its own step to drop the handle on reset.
const bool forgetsOnReset = Engine::World::AddStep(Engine::FramePhase::Reset, [] { AppUtil::Task = nullptr; });

}  // namespace

const Ref<AppUtil::TaskBehaviour>& AppUtil::Relay() {
    if (!std::exchange(state->initialised, true)) {
        Task = GameObject::FindComponent<TaskBehaviour>();
        if (!Task) {
            const auto holder = GameObject::Create("DelayCallBack");
            // Keeps the relay, with the handlers registered on it, through a scene change.
            holder->KeepAcrossScenes();
            Task = holder->AddComponent<TaskBehaviour>();
        }
    }
    return Task;
}

Ref<Oxbow::Time::DelayCallBack> AppUtil::DelayCallBack() {
    Relay();
    if (!state->_delayCallBack) state->_delayCallBack = TimeManager::NewDelayCallback();
    return state->_delayCallBack;
}

}  // namespace Oxbow::DataCenter::Utility
