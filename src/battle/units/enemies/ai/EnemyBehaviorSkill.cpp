/*
 * Ties the run of a behaviour tree to an enemy's life. OnStartFight starts the tree at once on an
 * active enemy, or else leaves a pending flag that OnEnable picks up. Death clears the flag and
 * disables the tree, while pause and resume switch the tree and leave the flag alone.
 */
#include "battle/units/enemies/ai/EnemyBehaviorSkill.h"

#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay::AI {

namespace {

Trees::TreeValue ValueOf(const EnemyBehaviorSkill::BehaviorTreeParam& param) {
    switch (param.Type) {
        case EnemyBehaviorSkill::ParamType::Float: return param.FloatValue;
        case EnemyBehaviorSkill::ParamType::Int: return param.IntValue;
        case EnemyBehaviorSkill::ParamType::String: return param.StringValue;
    }
    // Reached only by a value that matches none of the cases, such as a number cast to the type.
    throw ArgumentError(
        Format("the type {0} of tree parameter {1} is out of range", static_cast<int>(param.Type), param.Name));
}

}  // namespace

void EnemyBehaviorSkill::Awake() {
    if (!_behavior) _behavior = GetGameObject()->AddComponent<Trees::BehaviorTree>();
    // Turned off so that the tree does not start by itself before OnStartFight has prepared it.
    _behavior->StartWhenEnabled = false;
    _behavior->SetExternalBehavior(_externalBehaviorTree);
}

void EnemyBehaviorSkill::OnStartFight(const Ref<GamePlay::Game>& game) {
    _behavior->ResetValuesOnRestart = true;
    _startPending = true;
    if (IsActiveAndEnabled()) return StartTree();
    // The tree of an inactive enemy starts when it appears, yet a parameter of an unknown type fails the start now.
    for (const BehaviorTreeParam& param : _treeParams) ValueOf(param);
}

void EnemyBehaviorSkill::OnEnable() {
    if (_startPending) StartTree();
}

void EnemyBehaviorSkill::StartTree() {
    // Cleared at the start, so enabling the enemy again in the same life does not restart the tree
    // through OnEnable.
    _startPending = false;
    // Starting resets the variables, so the parameters go in afterwards.
    _behavior->EnableBehavior();
    for (const BehaviorTreeParam& param : _treeParams) _behavior->SetVariableValue(param.Name, ValueOf(param));
}

void EnemyBehaviorSkill::OnDied(bool forced) {
    // Without this, an enemy that died before it ever appeared would start its tree when its
    // object is next enabled.
    _startPending = false;
    _behavior->DisableBehavior();
}

void EnemyBehaviorSkill::OnGamePause() {
    if (_behavior->IsRunning()) _behavior->DisableBehavior(true);
}

void EnemyBehaviorSkill::OnGameResume() {
    _behavior->EnableBehavior();
}

void EnemyBehaviorSkill::OnStageChanged(int stage) {
    if (_behavior->IsActiveAndEnabled()) _behavior->SendEvent("EnemyStageChanged", stage);
}

}  // namespace App::GamePlay::AI
