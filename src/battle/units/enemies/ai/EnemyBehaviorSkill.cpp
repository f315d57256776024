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
    throw ArgumentError(Format("the type of tree parameter {0} is out of range", param.Name));
}

}  // namespace

const Ref<Trees::BehaviorTree>& EnemyBehaviorSkill::Behavior() {
    if (!_behavior) _behavior = GetGameObject()->AddComponent<Trees::BehaviorTree>();
    _behavior->StartWhenEnabled = false;
    if (!_behavior->ExternalBehavior()) _behavior->SetExternalBehavior(_externalBehaviorTree);
    return _behavior;
}

void EnemyBehaviorSkill::OnStartFight(const Ref<GamePlay::Game>& game) {
    Behavior()->ResetValuesOnRestart = true;
    _startPending = true;
    if (IsActiveAndEnabled()) StartTree();
}

void EnemyBehaviorSkill::OnEnable() {
    if (_startPending) StartTree();
}

void EnemyBehaviorSkill::StartTree() {
    _startPending = false;
    // Starting resets the variables, so the parameters go in afterwards.
    _behavior->EnableBehavior();
    for (const BehaviorTreeParam& param : _treeParams) _behavior->SetVariableValue(param.Name, ValueOf(param));
}

void EnemyBehaviorSkill::OnDied(bool forced) {
    _startPending = false;
    Behavior()->DisableBehavior();
}

void EnemyBehaviorSkill::OnGamePause() {
    if (Behavior()->IsRunning()) _behavior->DisableBehavior(true);
}

void EnemyBehaviorSkill::OnGameResume() {
    if (Behavior()->IsPaused()) _behavior->EnableBehavior();
}

void EnemyBehaviorSkill::OnStageChanged(int stage) {
    if (Behavior()->IsActiveAndEnabled()) _behavior->SendEvent("EnemyStageChanged", stage);
}

}  // namespace App::GamePlay::AI
