// Runs a behaviour tree on an enemy.
#pragma once

#include "battle/units/FightElement.h"
#include "battle/units/enemies/IEnemyAI.h"

namespace Engine::Trees {
class BehaviorTree;
class ExternalBehaviorTree;
}  // namespace Engine::Trees

namespace App::GamePlay::AI {

class EnemyBehaviorSkill : public Component, public IEnemyAI, public IGameStatus, public IEnemyStageListener {
public:
    enum class ParamType { Float, Int, String };

    /// A variable that the template sets on the tree.
    struct BehaviorTreeParam {
        std::string Name;
        ParamType Type = ParamType::Float;
        float FloatValue = 0;
        int IntValue = 0;
        std::string StringValue;
    };

    const Ref<Trees::BehaviorTree>& Behavior() const { return _behavior; }

    /// On an inactive enemy the tree starts once the enemy appears. Throws `ArgumentError` for a parameter whose
    /// type is none of the three.
    void OnStartFight(const Ref<GamePlay::Game>& game) override;
    void OnDied(bool forced) override;
    void OnSpeedRateChanged(float rate) override {}
    void OnGamePause() override;
    /// Enables the tree, so one that has finished starts over.
    void OnGameResume() override;
    void OnStageChanged(int stage) override;

protected:
    /// Makes the runner once, when the object first wakes.
    void Awake() override;
    void OnEnable() override;

private:
    void StartTree();

    Ref<Trees::ExternalBehaviorTree> _externalBehaviorTree;
    List<BehaviorTreeParam> _treeParams;
    Ref<Trees::BehaviorTree> _behavior;
    bool _startPending = false;
};

}  // namespace App::GamePlay::AI
