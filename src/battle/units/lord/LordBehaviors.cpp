// The components of the lord's unit that hold its trees, and the one that drives its figure.
#include "battle/units/lord/LordBehaviors.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/units/lord/Lord.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay::AI {

// Gives each holder a behaviour tree and decides when it may run; a separate component drives the
// lord's skeleton. Awake builds the tree with its automatic start off, so it waits for a skill's
// Execute or a passive's StartPhase. Both first ask whether the holder's phase flags fit what the
// fight ground is doing. Pauses are counted in the shared base, and the skill and passive holders
// each narrow what a resume may start.
void LordTreeHolder::Awake() {
    _lord = GetComponent<Lord>();
    _behavior = GetGameObject()->AddComponent<Trees::BehaviorTree>();
    _behavior->StartWhenEnabled = false;
    _behavior->ResetValuesOnRestart = true;
    _behavior->SetExternalBehavior(_externalBehaviorTree);
}

Ref<Game> LordTreeHolder::Game() const {
    return _lord ? _lord->Game() : nullptr;
}

bool LordTreeHolder::IsInPhase() const {
    const bool fighting = Game()->FightGround()->Fighting();
    // The phase is a set of flags, so a holder that has both runs in either.
    return HasFlag(_effectPhase, fighting ? LordSkillEffectPhase::Fighting : LordSkillEffectPhase::Merge);
}

void LordTreeHolder::StartTree() {
    _behavior->EnableBehavior();
}

void LordTreeHolder::StopTree() {
    if (_behavior) _behavior->DisableBehavior();
}

void LordTreeHolder::OnGamePause() {
    // Pauses nest: after two of them the first resume leaves 1 and the tree stays paused, and the
    // second starts it.
    ++_disabledCounter;
    if (_behavior) _behavior->DisableBehavior(true);
}

void LordTreeHolder::OnGameResume() {
    if (--_disabledCounter <= 0 && _behavior) _behavior->EnableBehavior();
}

void LordSkillBehavior::Awake() {
    // The base goes first because it creates the tree that the next line hooks.
    LordTreeHolder::Awake();
    _behavior->OnBehaviorEnd += BindWeak(this, [this](Trees::TreeStatus) { OnBehaviourEnd(); });
}

void LordSkillBehavior::OnGameResume() {
    // Mends a resume starting a skill tree that was idle before the pause: a release that nobody paid for.
    if (--_disabledCounter <= 0 && _behavior && _behavior->IsPaused()) _behavior->EnableBehavior();
}

bool LordSkillBehavior::IsExecutable() const {
    return _behavior && !_behavior->IsRunning() && IsInPhase();
}

void LordSkillBehavior::Execute(int index, Action<bool> finishCallback) {
    if (index != _skillSlotIndex || !IsExecutable()) return;
    // Stored before the start, so that a tree ending within StartTree already finds its callback.
    _callback = std::move(finishCallback);
    StartTree();
}

void LordSkillBehavior::OnBehaviourEnd() {
    // Any end status other than Success is reported as false.
    DoCallBack(_behavior->ExecutionStatus() == Trees::TreeStatus::Success);
}

void LordSkillBehavior::DoCallBack(bool success) {
    // Mends a release made from within the callback losing its own callback, so the item never learns its end.
    std::exchange(_callback, nullptr).Invoke(success);
}

// Starting asks for a tree that is not running yet; pause and resume pass false, since they must
// also reach a running one.
bool LordPassiveBehavior::IsExecutable(bool checkRunning) const {
    return _behavior && IsInPhase() && !(checkRunning && _behavior->IsRunning());
}

void LordPassiveBehavior::Start() {
    if (_startPending) StartPhase(_lord, _pendingForgetsPauses);
}

void LordPassiveBehavior::StartPhase(const Ref<Lord>& lord, bool forgetsPauses) {
    // A request made while the object is inactive is remembered, and Start repeats it once the
    // object is live. The running check below keeps that repeat from starting the tree twice.
    _startPending = !GetGameObject()->ActiveInHierarchy();
    _pendingForgetsPauses = forgetsPauses;
    if (!IsExecutable(true)) return;
    _lord = lord;
    StartTree();
    // Drops pauses left from before, so the new phase does not wait for resumes that belong to
    // them.
    if (forgetsPauses) _disabledCounter = 0;
}

void LordPassiveBehavior::EndPhase(bool forgetsPauses) {
    // Otherwise a later Start would begin a phase that is already over.
    _startPending = false;
    _subscriber->Dispose();
    StopTree();
    if (forgetsPauses) _disabledCounter = 0;
}

void LordPassiveBehavior::OnGamePause() {
    if (IsExecutable(false)) LordTreeHolder::OnGamePause();
}

void LordPassiveBehavior::OnGameResume() {
    // Without the phase check, a resume would bring the counter to 0 or below and start a passive
    // that does not belong to the current phase.
    if (IsExecutable(false)) LordTreeHolder::OnGameResume();
}

void LordSkeletonController::Awake() {
    if (!_animation) _animation = GetComponentInChildren<SkeletonAnimation>();
}

void LordSkeletonController::SetAnimationName(const std::string& animName, bool loop) {
    _animation->Loop = loop;
    _animation->SetAnimationName(animName);
}

void LordSkeletonController::SetAnimationSkin(const std::string& skinName) {
    // The name has to be in place before the forced initialisation, which builds the skeleton with
    // it.
    _animation->InitialSkinName = skinName;
    _animation->Initialize(true);
}

void LordSkeletonController::OnGamePause() {
    // Keeps the old speed while time stands still, so a figure playing at 0.5 goes on at 0.5 and
    // not at 1.
    _timeScaleBeforePause = std::exchange(_animation->TimeScale, 0);
}

void LordSkeletonController::OnGameResume() {
    _animation->TimeScale = _timeScaleBeforePause;
}

}  // namespace App::GamePlay::AI
