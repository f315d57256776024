// Tasks that switch objects and components, and write records and variables.
#include "battle/behaviours/setters/StateSetters.h"

#include "base/Text.h"
#include "battle/Game.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "battle/units/projectiles/FireOutBehaviours.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/reflect/TypeOf.h"
#include "ui/common/messages/MessageTip.h"

namespace App::GamePlay::Behaviors::Setter {

// These tasks do their work in a single update and always succeed, so a tree cannot tell from the
// status that a child, component or variable was not found. The tasks on objects and components
// let `GetDefaultGameObject` settle which object is meant. `SetShootBulletCount` and `SetVariable`
// reach further, into the behaviour trees held by skill components.
TreeStatus SetActive::OnUpdate() {
    Ref<Transform> target = GetDefaultGameObject(Target)->GetTransform();
    // A blank path keeps the target itself. A path that leads nowhere leaves `target` empty, and
    // then nothing is switched.
    if (!Strings::IsBlank(Find.Value())) target = target->Find(Find.Value());
    if (target) target->GetGameObject()->SetActive(Active);
    return TreeStatus::Success;
}

TreeStatus SetChildActive::OnUpdate() {
    // Walks a copy of the children, so that a change in the hierarchy set off by `SetActive`
    // cannot disturb the loop. Deeper descendants keep their own flag.
    for (const Ref<Transform>& child : List(GetDefaultGameObject(Target)->GetTransform()->Children())) {
        child->GetGameObject()->SetActive(Active);
    }
    return TreeStatus::Success;
}

TreeStatus SetComponentEnable::OnUpdate() {
    const std::vector<const Engine::Type*> types = FindTypes(Type.Value(), &TypeOf<Component>());
    // One name may yield several types. The first component that casts to any of them is switched,
    // and others that match stay as they are.
    const auto component = GetDefaultGameObject(Target)->Components().Find([&](const Ref<Component>& candidate) {
        return std::ranges::any_of(types, [&](const Engine::Type* type) { return type->CastFrom(candidate.Root()); });
    });
    if (component) component->SetEnabled(Enadble);
    return TreeStatus::Success;
}

TreeStatus SetEnemy::OnUpdate() {
    storeResult = enemyValue;
    return TreeStatus::Success;
}

void SetEnemy::OnReset() {
    enemyValue.Replace(nullptr);
    storeResult.Replace(nullptr);
}

TreeStatus SetGameIntRecord::OnUpdate() {
    Game()->SetGameIntRecord(Key, Record);
    return TreeStatus::Success;
}

TreeStatus SetCurrentDayInRecord::OnUpdate() {
    const auto game = Game();
    game->SetGameIntRecord(Key, game->Day());
    return TreeStatus::Success;
}

TreeStatus SetShootBulletCount::OnUpdate() {
    const auto skill = _hero ? _hero->GetComponent<AI::HeroBehaviorSkill>() : nullptr;
    const Ref<BehaviorTree> tree = skill ? skill->Behavior() : nullptr;
    // A hero without a skill tree, or a tree without the count, is left as it is.
    const auto bullets = tree ? tree->GetVariable("ShootBulletCount") : nullptr;
    if (!bullets) return TreeStatus::Success;
    // The old count is read before `cacheCount` is written, which matters from the second run on,
    // when the tree may already hold `cacheCount` itself. With a `Count` of 3, a value of 10
    // becomes 7 and then 4. Nothing stops it at zero: 2 would become -1.
    cacheCount->SetValue(bullets->Value().Get<int>() - Count);
    tree->SetVariable("ShootBulletCount", cacheCount);
    return TreeStatus::Success;
}

// Writes to every skill component of each target, not just the first. Both targets may be set, and
// an empty one is skipped.
TreeStatus SetVariable::OnUpdate() {
    const auto write = [&](const Ref<BehaviorTree>& tree) {
        tree->SetVariableValue(VariableName, VaraibleValue.Value());
    };
    if (TargetFireOut) {
        for (const auto& skill : TargetFireOut->GetComponents<AI::FireOutBehaviorSkill>()) write(skill->BehaviorTree());
    }
    if (TargetHero) {
        for (const auto& skill : TargetHero->GetComponents<AI::HeroBehaviorSkill>()) write(skill->Behavior());
    }
    return TreeStatus::Success;
}

TreeStatus ShowTips::OnUpdate() {
    App::UI::Common::MessageTip::Create(storeResult);
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors::Setter
