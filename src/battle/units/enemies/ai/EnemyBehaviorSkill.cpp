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
    throw ArgumentError(
        Format("the type {0} of tree parameter {1} is out of range", static_cast<int>(param.Type), param.Name));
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
    // A parameter of an unknown type fails the start here, even though the tree itself may start later.
    for (const BehaviorTreeParam& param : _treeParams) ValueOf(param);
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
    Behavior()->EnableBehavior();
}

void EnemyBehaviorSkill::OnStageChanged(int stage) {
    if (Behavior()->IsActiveAndEnabled()) _behavior->SendEvent("EnemyStageChanged", stage);
}

}  // namespace App::GamePlay::AI
