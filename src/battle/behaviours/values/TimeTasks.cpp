// Tasks that read the time and wait. All of it is scaled time, which runs faster at a higher fight speed.
#include "battle/behaviours/values/TimeTasks.h"

#include "base/Random.h"
#include "battle/GameManager.h"
#include "battle/units/enemies/Enemy.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"

namespace App::GamePlay::Behaviors {

TreeStatus GetTime::OnUpdate() {
    Time = GameManager::Instance()->FullTime();
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors

namespace GameCore::Behaviors {

TreeStatus AddOneFrameTime::OnUpdate() {
    // Adds to the variable, so it grows into a running total when the task runs once a frame,
    // whereas `GetOneFrameTime` overwrites its own.
    InputTime += Time::DeltaTime();
    return TreeStatus::Success;
}

TreeStatus GetOneFrameTime::OnUpdate() {
    FrameTime = Time::DeltaTime();
    return TreeStatus::Success;
}

template <class Base>
void CountingWait<Base>::OnStart() {
    interval = 0;
    // The length is fixed here for the whole run; changing the wait variables later has no effect
    // until the next start.
    waitDuration = randomWait ? Random::Range(randomWaitMin.Value(), randomWaitMax.Value()) : waitTime.Value();
}

template <class Base>
TreeStatus CountingWait<Base>::OnUpdate() {
    // The frame is counted before the test, so a wait of 0 ends at its first update. `Rate` is
    // asked every frame: at 0.5 a wait of 1 second takes 2.
    interval += Time::DeltaTime() * Rate();
    OutPutPassedTime = interval;
    return waitDuration <= interval ? TreeStatus::Success : TreeStatus::Running;
}

template <class Base>
void CountingWait<Base>::OnReset() {
    waitTime.Replace(1);
    randomWait.Replace(false);
    randomWaitMin.Replace(1);
    randomWaitMax.Replace(1);
    interval = 0;
}

// The members are defined in this file, so each base in use has to be instantiated here for the
// linker to find them.
template class CountingWait<App::GamePlay::Behaviors::ElementAction>;
template class CountingWait<ActionTask>;

float WaitByEnemySpeedRate::Rate() const {
    return _enemy ? _enemy->SpeedRate() : 1;
}

void WaitTimeScale::OnStart() {
    // Has to come first, as it sets the `waitDuration` that is scaled below.
    CountingWait<ActionTask>::OnStart();
    if (!SynTimeScale) return;
    const float normalSpeed = ConfigManager::GetConfig<GamePlayConst>()->FightSpeedList.First();
    // With a normal speed of 1, a time scale of 1.5 and a wait of 2, this adds -0.5 * 2 and leaves
    // 1.
    waitDuration += (normalSpeed - Time::TimeScale()) * waitDuration;
}

}  // namespace GameCore::Behaviors
