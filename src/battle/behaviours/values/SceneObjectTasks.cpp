// Tasks that read scene objects. Most take the tree's own object for an empty target.
#include "battle/behaviours/values/SceneObjectTasks.h"

#include "engine/physics/Collider2D.h"

namespace App::GamePlay::Behaviors {

// Passes on the reference, not a copy of the object. An empty `Input` empties `Store` as well.
TreeStatus SetGameObject::OnUpdate() {
    Store = Input;
    return TreeStatus::Success;
}

TreeStatus GetGameObjectName::OnUpdate() {
    // Checked before either output is written, so both keep their old values on failure.
    if (!Input) return TreeStatus::Failure;
    OutputName = Input->Name();
    OutputInstanceName = Input->InstanceId();
    return TreeStatus::Success;
}

TreeStatus GetSelfGameObject::OnUpdate() {
    OutputGameObject = GetGameObject();
    return TreeStatus::Success;
}

TreeStatus GetPosition2::OnUpdate() {
    storeValue = GetDefaultGameObject(targetGameObject)->GetTransform()->Position().XY();
    return TreeStatus::Success;
}

// The transform is looked up at each start, so every run follows the current value of
// `targetGameObject`.
void FindGameObject::OnStart() {
    _targetTransform = GetDefaultGameObject(targetGameObject)->GetTransform();
}

TreeStatus FindGameObject::OnUpdate() {
    if (!_targetTransform) {
        Log::Warning("Transform is null");
        return TreeStatus::Failure;
    }
    // Stored before it is tested: when nothing is found `storeTransform` is emptied, while
    // `storeGameObject` keeps what an earlier run put there. Only a success makes the two belong
    // together.
    storeTransform = _targetTransform->Find(transformName.Value());
    if (!storeTransform) return TreeStatus::Failure;
    storeGameObject = storeTransform->GetGameObject();
    return TreeStatus::Success;
}

void FindGameObject::OnReset() {
    ResetParameters(targetGameObject, transformName, storeGameObject, storeTransform);
}

void GetBoxCollider2DField::OnStart() {
    const Ref<GameObject> target = GetDefaultGameObject(targetGameObject);
    // Remembers the new target and compares it with the old in one step, so that the component is
    // searched again only when the target has changed. A repeated run on the same object reuses
    // `_collider`.
    if (std::exchange(_previousTarget, target) != target) _collider = target->GetComponent<BoxCollider2D>();
}

TreeStatus GetBoxCollider2DField::OnUpdate() {
    // Reached when the target has no box collider; both outputs then stay as they were.
    if (!_collider) {
        Log::Warning("BoxCollider2D is null");
        return TreeStatus::Failure;
    }
    storeSize = _collider->Size();
    storeOffset = _collider->Offset();
    return TreeStatus::Success;
}

void GetBoxCollider2DField::OnReset() {
    ResetParameters(targetGameObject, storeSize, storeOffset);
}

// Has no fallback to the tree's own object. An empty target leaves the output alone, and the task
// succeeds either way.
TreeStatus GetCollider2D::OnUpdate() {
    if (targetGameObject) colliderGameObject = targetGameObject->GetComponent<Collider2D>();
    return TreeStatus::Success;
}

void GetCollider2D::OnReset() {
    ResetParameters(targetGameObject, colliderGameObject);
}

}  // namespace App::GamePlay::Behaviors
