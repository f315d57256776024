// Tasks that attach and drive the bars and effect controllers of a unit.
#include "battle/behaviours/setters/VisualTasks.h"

#include "battle/units/heroes/Hero.h"
#include "battle/view/VisualHelpers.h"
#include "engine/scene/Instantiate.h"
#include "ui/battle/SkillStatusBar.h"

namespace GameCore::Behaviors {

namespace {

template <class Task>
void ShowCounts(const Task& task) {
    task.SkillStatusBar->SetCurrentShowCount(task.ShowCount);
    if (task.IsUseDisableCount) {
        task.SkillStatusBar->SetCurrentDisableCount(task.DisableCount);
    } else {
        task.SkillStatusBar->SetCurrentEnableCount(task.EnableCount);
    }
}

}  // namespace

template <class T>
Ref<T> AddVisualTask::Create(const Ref<GameObject>& original, Facing facing) const {
    if (!original) return nullptr;
    const Ref<GameObject> copy = Instantiate(original, _hero ? _hero->GetTransform() : GetTransform());
    if (facing == Facing::Upright) copy->GetTransform()->SetRotation(Quaternion::Identity);
    copy->GetTransform()->SetLocalPosition(Position);
    return copy->GetComponent<T>();
}

template <class T>
Ref<T> AddVisualTask::FindOrCreate(const Ref<GameObject>& original, Facing facing) const {
    const Ref<T> present = GetGameObject()->GetComponentInChildren<T>();
    if (!present) return Create<T>(original, facing);
    present->GetTransform()->SetLocalPosition(Position);
    return present;
}

TreeStatus AddProgressBar::OnUpdate() {
    ProgressBar = FindOrCreate<App::GamePlay::ProgressBar>(Prefab, Facing::Upright);
    if (ProgressBar) {
        ProgressBar->MinValue = MinValue;
        ProgressBar->MaxValue = MaxValue;
    }
    return TreeStatus::Success;
}

TreeStatus SetProgressBarValue::OnUpdate() {
    if (!ProgressBar) return TreeStatus::Success;
    if (MinValue != 0.0f) ProgressBar->MinValue = MinValue;
    if (MaxValue != 0.0f) ProgressBar->MaxValue = MaxValue;
    ProgressBar->SetValue(Value);
    return TreeStatus::Success;
}

TreeStatus AddSkillStatusBar::OnUpdate() {
    SkillStatusBar = FindOrCreate<::SkillStatusBar>(Prefab, Facing::Upright);
    if (SkillStatusBar) ShowCounts(*this);
    return TreeStatus::Success;
}

TreeStatus SetSkillStatusBarValue::OnUpdate() {
    if (!SkillStatusBar) return TreeStatus::Failure;
    ShowCounts(*this);
    return TreeStatus::Success;
}

TreeStatus AddVFXController::OnUpdate() {
    VFXController = FindOrCreate<App::GamePlay::VFXController>(Skinned(Prefab), Facing::AsTemplate);
    VFXGameObject = VFXController ? VFXController->GetGameObject() : nullptr;
    if (VFXController) VFXController->SetValue(0);
    return TreeStatus::Success;
}

TreeStatus AddVFXControllerMulti::OnUpdate() {
    VFXController = Create<App::GamePlay::VFXController>(Skinned(Prefab), Facing::AsTemplate);
    if (VFXController) VFXController->SetValue(0);
    return TreeStatus::Success;
}

TreeStatus GetVFXController::OnUpdate() {
    VFXController = GetGameObject()->GetComponentInChildren<App::GamePlay::VFXController>();
    if (VFXController) VFXController->SetValue(0);
    return TreeStatus::Success;
}

TreeStatus SetVFXControllerProgress::OnUpdate() {
    if (ProgressBar) ProgressBar->SetProgress(Value);
    return TreeStatus::Success;
}

TreeStatus SetVFXControllerValue::OnUpdate() {
    if (ProgressBar) ProgressBar->SetValue(Value);
    return TreeStatus::Success;
}

TreeStatus GetBoomVFXController::OnUpdate() {
    VFXController = GetGameObject()->GetComponentInChildren<BoomVFXController>();
    return TreeStatus::Success;
}

TreeStatus PlayBoomVFX::OnUpdate() {
    if (VFXController) VFXController->Play();
    return TreeStatus::Success;
}

}  // namespace GameCore::Behaviors
