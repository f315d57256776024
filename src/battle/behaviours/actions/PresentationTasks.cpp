// The tasks that set how a unit looks and sounds.
#include "battle/behaviours/actions/PresentationTasks.h"

#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyTextBubble.h"
#include "battle/units/enemies/ai/EnemyBehaviours.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordBehaviors.h"
#include "battle/units/lord/LordItem.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManager.h"

namespace App::GamePlay::Behaviors {

TreeStatus ShowBubble::OnUpdate() {
    const auto game = Game();
    // A tree outside any battle has nowhere to show the bubble; creating it there would crash.
    if (!game) return TreeStatus::Success;
    // A bubble over the acting enemy needs one: on a tree of another unit it would crash.
    if (!Self) {
        EnemyTextBubble::Create(game, MessageKey, Position.Value(), ShowTime);
    } else if (_enemy) {
        EnemyTextBubble::Create(game, MessageKey, _enemy, ShowTime);
    }
    return TreeStatus::Success;
}

// The sound is started here and not in an update, so it plays once for each start of the task.
void PlaySound::OnStart() {
    AudioManager::Instance()->PlaySound(SoundName);
}

// Looks the skeleton up once, for the subclasses to use in their updates. The base call stays
// first, because _enemy and _lord are read right after it. The enemy goes before the lord, and a
// lord's view that appears after this point is not picked up until the task awakes again.
void SkeletonTask::OnAwake() {
    ElementAction::OnAwake();
    _skeletonController = nullptr;
    if (_enemy) {
        _skeletonController = _enemy->GetComponent<AI::EnemySkeletonController>();
    } else if (_lord && _lord->Root() && _lord->Root()->LordView()) {
        _skeletonController = _lord->Root()->LordView()->GetComponentInChildren<AI::LordSkeletonController>(true);
    }
}

TreeStatus PlaySkeletonAnimation::OnUpdate() {
    // A tree without a skeleton still succeeds, so a sequence goes on past this task.
    if (_skeletonController) _skeletonController->SetAnimationName(AnimationName, Loop);
    return TreeStatus::Success;
}

TreeStatus SetSkeletonSkin::OnUpdate() {
    if (_skeletonController) _skeletonController->SetAnimationSkin(SkinName);
    return TreeStatus::Success;
}

void StateNodeActive::SetState(int state) {
    // Hides in a first pass and shows in a second, because an object may be listed under several
    // states. If one belongs to states 1 and 2, SetState(2) first hides it through state 1 and
    // then shows it through state 2; in a single pass, a later node could hide it again. A state
    // that no node has hides every listed object.
    for (const bool active : {false, true}) {
        for (const Node& node : _nodes) {
            if ((node.State == state) != active) continue;
            for (const Ref<GameObject>& object : node.ActiveGameObjects) object->SetActive(active);
        }
    }
}

TreeStatus SetStateNodeActive::OnUpdate() {
    if (!_stateNodeActive) return TreeStatus::Failure;
    _stateNodeActive->SetState(State);
    return TreeStatus::Success;
}

void SetBoxCollider2DField::OnStart() {
    const Ref<GameObject> target = GetDefaultGameObject(targetGameObject);
    // The collider is looked up again only when the target changes, so one added later to the same
    // object goes unnoticed.
    if (target == prevGameObject) return;
    boxCollider2D = target->GetComponent<BoxCollider2D>();
    prevGameObject = target;
}

TreeStatus SetBoxCollider2DField::OnUpdate() {
    if (!boxCollider2D) {
        Log::Warning("BoxCollider2D is null");
        return TreeStatus::Failure;
    }
    boxCollider2D->SetSize(storeSize);
    if (storeOffset.IsSet()) boxCollider2D->SetOffset(storeOffset);
    return TreeStatus::Success;
}

// The cached collider and its object stay, since OnStart compares the target with them anyway.
void SetBoxCollider2DField::OnReset() {
    targetGameObject.Replace(nullptr);
    storeSize.Replace(Vector2::Zero);
    storeOffset.Replace(Vector2::Zero);
}

TreeStatus SetRotateAngle::OnUpdate() {
    // A target that holds no object has nothing to turn; turning it would crash.
    if (Target) Target->GetTransform()->SetLocalEulerAngles({0, 0, Angle});
    return TreeStatus::Success;
}

TreeStatus SetHero::OnUpdate() {
    Store = Input;
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
