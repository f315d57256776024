// The components of the lord's unit that hold its trees, and the one that drives its figure.
#pragma once

#include "battle/units/IBehaviorOwner.h"
#include "battle/units/IElementSkeletonController.h"
#include "battle/units/IGameProvider.h"
#include "battle/units/IGameStatus.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventSubscriber.h"

namespace Engine {
class SkeletonAnimation;
}
namespace Engine::Trees {
class ExternalBehaviorTree;
}

namespace App::GamePlay {

class Lord;

/// Flags.
enum class LordSkillEffectPhase { Merge = 1, Fighting = 2, InGame = 3 };

constexpr bool HasFlag(LordSkillEffectPhase flags, LordSkillEffectPhase flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace App::GamePlay

namespace App::GamePlay::AI {

/// Told of each change of phase: first the end of the old one, then the start of the new.
class ILordAI {
public:
    virtual ~ILordAI() = default;

    virtual void StartFight(const Ref<Lord>& lord) = 0;
    virtual void EndFight() = 0;
    virtual void StartMerge(const Ref<Lord>& lord) = 0;
    virtual void EndMerge() = 0;
};

/// One tree, and the phases in which it may run.
class LordTreeHolder : public Engine::Component,
                       public ILordAI,
                       public IGameStatus,
                       public IGameProvider,
                       public IBehaviorOwner {
public:
    Ref<Trees::BehaviorTree> Behavior() const override { return _behavior; }
    Ref<GamePlay::Game> Game() const override;

    /// Pauses nest: the tree goes on when the last pause has ended.
    void OnGamePause() override;
    void OnGameResume() override;

protected:
    void Awake() override;

    bool IsInPhase() const;
    void StartTree();
    void StopTree();

    Ref<Trees::BehaviorTree> _behavior;
    Weak<Lord> _lord;
    int _disabledCounter = 0;

private:
    Ref<Trees::ExternalBehaviorTree> _externalBehaviorTree;
    LordSkillEffectPhase _effectPhase = LordSkillEffectPhase::Fighting;
};

/// Runs once for each release. The end of the phase cuts it short, as a failure.
class LordSkillBehavior : public LordTreeHolder {
public:
    int SkillIndex() const { return _skillSlotIndex; }
    bool IsExecutable() const;
    /// Does nothing, and never calls back, for another slot or while not executable.
    void Execute(int index, Action<bool> finishCallback);
    void EndBehavior() { StopTree(); }
    /// Gives the outcome of the release at once; the end of the tree then reports nothing more.
    void DoCallBack(bool success);

    void StartFight(const Ref<Lord>& lord) override {}
    void EndFight() override { EndBehavior(); }
    void StartMerge(const Ref<Lord>& lord) override {}
    void EndMerge() override { EndBehavior(); }
    /// Only a release that the pause held goes on.
    void OnGameResume() override;

protected:
    void Awake() override;

private:
    void OnBehaviourEnd();

    int _skillSlotIndex = 0;
    Action<bool> _callback;
};

/// Runs throughout its phases, and starts afresh with each.
class LordPassiveBehavior : public LordTreeHolder, public IEventSubscriberGetter {
public:
    bool IsExecutable(bool checkRunning) const;
    Ref<EventSubscriber> Subscriber() const override { return _subscriber; }

    /// On an inactive object the tree starts when the object is activated. Only the fight's start and end forget
    /// the pauses still open.
    void StartFight(const Ref<Lord>& lord) override { StartPhase(lord, true); }
    void EndFight() override { EndPhase(true); }
    void StartMerge(const Ref<Lord>& lord) override { StartPhase(lord, false); }
    void EndMerge() override { EndPhase(false); }

    /// Only while its phase allows the tree.
    void OnGamePause() override;
    void OnGameResume() override;

protected:
    void Start() override;
    void OnDisable() override { _subscriber->Dispose(); }

private:
    void StartPhase(const Ref<Lord>& lord, bool forgetsPauses);
    void EndPhase(bool forgetsPauses);

    Ref<EventSubscriber> _subscriber = New<EventSubscriber>();
    bool _startPending = false;
    bool _pendingForgetsPauses = false;
};

class LordSkeletonController : public Engine::Component, public IGameStatus, public IElementSkeletonController {
public:
    const Ref<SkeletonAnimation>& Animation() const { return _animation; }

    void SetAnimationName(const std::string& animName, bool loop) override;
    /// Starts the animation over.
    void SetAnimationSkin(const std::string& skinName) override;
    void OnGamePause() override;
    void OnGameResume() override;

protected:
    void Awake() override;

private:
    Ref<SkeletonAnimation> _animation;
    float _timeScaleBeforePause = 1;
};

}  // namespace App::GamePlay::AI
