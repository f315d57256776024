// Tasks that switch objects and components, and write records and variables.
#pragma once

#include "battle/behaviours/ElementTasks.h"

namespace App::GamePlay::Behaviors::Setter {

class TREE_CATEGORY("GameCore/Setter") SetActive : public ActionTask {
public:
    SharedGameObject Target;
    /// A path such as "a/b": the descendant to switch in place of the target.
    SharedString Find;
    SharedBool Active;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetChildActive : public ActionTask {
public:
    SharedGameObject Target;
    SharedBool Active;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetComponentEnable : public ActionTask {
public:
    SharedGameObject Target;
    /// The name of the component's class, or of a base of it.
    SharedString Type;
    SharedBool Enadble;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetEnemy : public ElementAction {
public:
    SharedEnemy enemyValue;
    SharedEnemy storeResult;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class TREE_CATEGORY("GameCore/Setter") SetGameIntRecord : public ElementAction {
public:
    SharedString Key;
    SharedInt Record;

    TreeStatus OnUpdate() override;
};

/// Begins the cooldown that `IsDayCooldownReady` tests.
class TREE_CATEGORY("GameCore/Setter") SetCurrentDayInRecord : public ElementAction {
public:
    SharedString Key;

    TreeStatus OnUpdate() override;
};

/// Takes `Count` off the variable "ShootBulletCount" of the hero's first skill tree, and gives that tree its own
/// integer variable in place of the one it had.
class TREE_CATEGORY("GameCore/Setter") SetShootBulletCount : public ElementAction {
public:
    SharedInt Count;

    TreeStatus OnUpdate() override;

private:
    Ref<Variable> cacheCount = NewVariable<int>();
};

/// Writes to the skill trees of a projectile and of a hero.
class TREE_CATEGORY("GameCore/Setter") SetVariable : public ActionTask {
public:
    SharedString VariableName;
    SharedVariable VaraibleValue;
    SharedGameObject TargetFireOut;
    SharedGameObject TargetHero;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") ShowTips : public ElementAction {
public:
    /// A text key, or the message itself.
    SharedString storeResult;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors::Setter
