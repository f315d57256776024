// Tasks that attach and drive the bars and effect controllers of a unit.
#include "battle/behaviours/setters/VisualTasks.h"

#include "battle/units/heroes/Hero.h"
#include "battle/view/VisualHelpers.h"
#include "engine/scene/Instantiate.h"
#include "ui/battle/SkillStatusBar.h"

namespace GameCore::Behaviors {

namespace {

// Gives a unit its bars and effect controllers and drives them through shared variables. The tasks
// that add or get a part store it in such a variable, and the tasks that set or play it read it
// from there, so the former have to run first. Most adding tasks reuse a part that is already
// there; `AddVFXControllerMulti` makes a new one on each run. Both status bar tasks share this
// helper, which sets either the disabled or the enabled count, never both.
template <class Task>
void ShowCounts(const Task& task, SkillStatusBar& bar) {
    bar.SetCurrentShowCount(task.ShowCount);
    if (task.IsUseDisableCount) {
        bar.SetCurrentDisableCount(task.DisableCount);
    } else {
        bar.SetCurrentEnableCount(task.EnableCount);
    }
}

}  // namespace

// The template must carry `T` on its root object: children are not searched here, and callers use
// the result without a test.
template <class T>
Ref<T> AddVisualTask::Create(const Ref<GameObject>& original, Facing facing, const Ref<Transform>& parent) {
    const Ref<GameObject> copy = Instantiate(original, parent);
    // Sets the world rotation, so the copy does not start with the turn of its parent. This
    // happens once; later turns of the parent still carry it along.
    if (facing == Facing::Upright) copy->GetTransform()->SetRotation(Quaternion::Identity);
    return copy->GetComponent<T>();
}

// The search starts at the tree's own object, while a new copy hangs under the hero if there is
// one. When a part is found, `original` and `facing` play no role.
template <class T>
Ref<T> AddVisualTask::FindOrCreate(const Ref<GameObject>& original, Facing facing) const {
    const Ref<T> present = GetGameObject()->GetComponentInChildren<T>();
    return present ? present : Create<T>(original, facing, _hero ? _hero->GetTransform() : GetTransform());
}

TreeStatus AddProgressBar::OnUpdate() {
    const Ref<App::GamePlay::ProgressBar> bar = FindOrCreate<App::GamePlay::ProgressBar>(Prefab, Facing::Upright);
    // Position and limits are written to a reused bar as well, so running the task again updates
    // it.
    bar->GetTransform()->SetLocalPosition(Position);
    bar->MinValue = MinValue;
    bar->MaxValue = MaxValue;
    ProgressBar = bar;
    return TreeStatus::Success;
}

TreeStatus SetProgressBarValue::OnUpdate() {
    // Zero means that the limit stays as it is, so this task cannot set a limit to 0. The limits
    // go in ahead of the value.
    if (MinValue != 0.0f) ProgressBar->MinValue = MinValue;
    if (MaxValue != 0.0f) ProgressBar->MaxValue = MaxValue;
    ProgressBar->SetValue(Value);
    return TreeStatus::Success;
}

TreeStatus AddSkillStatusBar::OnUpdate() {
    const Ref<::SkillStatusBar> bar = FindOrCreate<::SkillStatusBar>(Prefab, Facing::Upright);
    bar->GetTransform()->SetLocalPosition(Position);
    ShowCounts(*this, *bar);
    SkillStatusBar = bar;
    return TreeStatus::Success;
}

TreeStatus SetSkillStatusBarValue::OnUpdate() {
    if (!SkillStatusBar) return TreeStatus::Failure;
    ShowCounts(*this, *SkillStatusBar);
    return TreeStatus::Success;
}

TreeStatus AddVFXController::OnUpdate() {
    VFXController = FindOrCreate<App::GamePlay::VFXController>(Skinned(Prefab), Facing::AsTemplate);
    VFXGameObject = VFXController->GetGameObject();
    VFXController->GetTransform()->SetLocalPosition(Position);
    // Also sets a reused controller back to 0.
    VFXController->SetValue(0);
    return TreeStatus::Success;
}

TreeStatus AddVFXControllerMulti::OnUpdate() {
    // Needs a tree with a hero, as there is no other parent to fall back on. The variable holds
    // only the newest copy; earlier ones stay under the hero.
    VFXController = Create<App::GamePlay::VFXController>(Skinned(Prefab), Facing::AsTemplate, _hero->GetTransform());
    VFXController->GetTransform()->SetLocalPosition(Position);
    VFXController->SetValue(0);
    return TreeStatus::Success;
}

TreeStatus GetVFXController::OnUpdate() {
    // Stores an empty reference when there is no controller and still succeeds; the tasks that set
    // a value then do nothing.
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
