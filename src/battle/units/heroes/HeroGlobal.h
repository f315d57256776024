// The unit that acts for a hero as a whole, however many of its tiles are on the board.
#pragma once

#include "battle/units/FightElement.h"
#include "engine/behaviour/TreeValue.h"

class HeroConfig;

namespace Engine::Trees {
class BehaviorTree;
class ExternalBehaviorTree;
}  // namespace Engine::Trees

namespace App::GamePlay {

/// One for each hero of the line-up that has a global tree. It lives as long as the battle.
class HeroGlobal : public Combatant {
public:
    void Initialize(const Ref<HeroConfig>& heroConfig, const Ref<GamePlay::Game>& game);
    void CreateBehaviour(const Ref<Trees::ExternalBehaviorTree>& externalTree);
    void StartFight();
    void EndFight();

    /// Empty when the hero's row names no tree.
    const Ref<Trees::BehaviorTree>& BehaviorTree() const { return _behaviorTree; }
    /// Always in the form with three arguments.
    void SendBehaviorEvent(const std::string& name, const Trees::TreeValue& first = {},
                           const Trees::TreeValue& second = {}, const Trees::TreeValue& third = {});
    /// The largest attack of the level rows of all heroes on the board, dead ones too.
    int MaxLevelDamage() const;

    int ID() const override;
    int HashID() const override { return ID() << 8; }
    int UniqueID() const { return GetGameObject()->InstanceId(); }
    bool Dead() const override { return false; }

    GamePlay::AttackAttributeType AttackAttributeType() const override;
    int AttackerHashID() const override { return UniqueID(); }
    void OnCausedDamage(int damage) override;
    void OnCausedDeath(const Ref<FightElement>& target) override {}
    int GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const override;

private:
    Ref<HeroConfig> _heroConfig;
    Ref<Trees::BehaviorTree> _behaviorTree;
};

}  // namespace App::GamePlay
