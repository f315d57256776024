// The unit that acts for a hero as a whole.
#include "battle/units/heroes/HeroGlobal.h"

#include "battle/Game.h"
#include "battle/units/DeathMonitors.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "engine/behaviour/BehaviorTree.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay {

using Trees::TreeValue;

void HeroGlobal::Initialize(const Ref<HeroConfig>& heroConfig, const Ref<GamePlay::Game>& game) {
    _heroConfig = heroConfig;
    SetGame(game);
    if (heroConfig->GlobalBehavior) {
        if (const auto tree = heroConfig->GlobalBehavior->Load<Trees::ExternalBehaviorTree>()) CreateBehaviour(tree);
    }
    GetGameObject()->AddComponent<HeroEnemyDeadMonitor>();
    GetGameObject()->AddComponent<GlobalHeroDeadMonitor>();
}

void HeroGlobal::CreateBehaviour(const Ref<Trees::ExternalBehaviorTree>& externalTree) {
    const auto holder = GetGameObject()->AddComponent<AI::HeroBehaviorSkill>();
    _behaviorTree = holder->Behavior();
    _behaviorTree->SetExternalBehavior(externalTree);
}

void HeroGlobal::StartFight() {
    GetGameObject()->SetActive(true);
    // Mends a throw at the fight start for a global hero that a script made without a tree.
    if (!_behaviorTree) return;
    _behaviorTree->ResetValuesOnRestart = true;
    _behaviorTree->EnableBehavior();
}

void HeroGlobal::EndFight() {
    // Mends a throw at the fight end for a global hero that a script made without a tree.
    if (_behaviorTree) _behaviorTree->DisableBehavior();
    GetGameObject()->SetActive(false);
}

void HeroGlobal::SendBehaviorEvent(const std::string& name, const TreeValue& first, const TreeValue& second,
                                   const TreeValue& third) {
    if (_behaviorTree) _behaviorTree->SendEvent(name, first, second, third);
}

int HeroGlobal::MaxLevelDamage() const {
    int largest = 0;
    for (const Ref<Hero>& hero : HeroesOnBoard(*Game()->Board())) {
        largest = Math::Max(largest, hero->LevelConfig()->AttackDamage);
    }
    return largest;
}

int HeroGlobal::ID() const {
    return _heroConfig->Id;
}

AttackAttributeType HeroGlobal::AttackAttributeType() const {
    return static_cast<GamePlay::AttackAttributeType>(_heroConfig->AttackAttribute);
}

void HeroGlobal::OnCausedDamage(int damage) {
    Game()->LogDamage(ID(), damage);
}

int HeroGlobal::GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const {
    return config->UseHashId ? UniqueID() : ID();
}

}  // namespace App::GamePlay
