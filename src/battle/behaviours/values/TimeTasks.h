// Tasks that read the time and wait. All of it is scaled time, which runs faster at a higher fight speed.
#pragma once

#include "battle/behaviours/ElementTasks.h"

namespace App::GamePlay::Behaviors {

/// The battle clock, which stands still in a pause.
class GetTime : public ActionTask {
public:
    SharedFloat Time;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors

namespace GameCore::Behaviors {

class TREE_CATEGORY("GameCore") AddOneFrameTime : public ActionTask {
public:
    SharedFloat InputTime;

    TreeStatus OnUpdate() override;
};

class GetOneFrameTime : public ElementAction {
public:
    SharedFloat FrameTime;

    TreeStatus OnUpdate() override;
};

/// A wait that counts the time it has run, on a unit's task or a plain one.
template <class Base>
class CountingWait : public Base {
public:
    SharedFloat waitTime = 1.0f;
    SharedBool randomWait = false;
    SharedFloat randomWaitMin = 1.0f;
    SharedFloat randomWaitMax = 1.0f;
    SharedFloat OutPutPassedTime;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnReset() override;

protected:
    /// How much of the wait a second is worth.
    virtual float Rate() const { return 1; }

    float waitDuration = 0;

private:
    float interval = 0;
};

/// Lasts longer while the own enemy is slowed, and for ever once it is dead.
class WaitByEnemySpeedRate : public CountingWait<ElementAction> {
private:
    float Rate() const override;
};

class WaitTimeScale : public CountingWait<ActionTask> {
public:
    /// Shortens the wait by as much as the fight runs above normal speed at its start: to nothing at double speed.
    SharedBool SynTimeScale = false;

    void OnStart() override;
};

}  // namespace GameCore::Behaviors
