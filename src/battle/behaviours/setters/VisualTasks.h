// Tasks that attach and drive the bars and effect controllers of a unit.
#pragma once

#include "battle/behaviours/ElementTasks.h"

namespace GameCore::Behaviors {

/// Hangs a copy of `Prefab` under the acting hero.
class AddVisualTask : public ElementAction {
public:
    Ref<GameObject> Prefab;
    /// Local.
    SharedVector3 Position;

    TreeStatus OnUpdate() override = 0;

protected:
    /// Whether a new visual stands upright in the world, or keeps the template's rotation under the hero.
    enum class Facing { Upright, AsTemplate };

    /// The component of a new copy, under `parent`; empty when the template lacks it.
    template <class T>
    static Ref<T> Create(const Ref<GameObject>& original, Facing facing, const Ref<Transform>& parent);
    /// A pooled unit still has the one from its last fight. A new one hangs under the acting hero, or without one
    /// under the tree's object.
    template <class T>
    Ref<T> FindOrCreate(const Ref<GameObject>& original, Facing facing) const;
};

class AddProgressBar : public AddVisualTask {
public:
    SharedFloat MinValue = 0.0f;
    SharedFloat MaxValue = 1.0f;
    SharedProgressBar ProgressBar;

    TreeStatus OnUpdate() override;
};

class SetProgressBarValue : public ElementAction {
public:
    SharedProgressBar ProgressBar;
    SharedFloat Value;
    /// A bound of 0 leaves the bar's own.
    SharedFloat MinValue;
    SharedFloat MaxValue = 1.0f;

    TreeStatus OnUpdate() override;
};

class AddSkillStatusBar : public AddVisualTask {
public:
    SharedSkillStatusBar SkillStatusBar;
    SharedInt ShowCount;
    SharedInt EnableCount;
    SharedInt DisableCount;
    bool IsUseDisableCount = false;

    TreeStatus OnUpdate() override;
};

/// Fails without a bar.
class SetSkillStatusBarValue : public ElementAction {
public:
    SharedSkillStatusBar SkillStatusBar;
    SharedInt ShowCount;
    SharedInt EnableCount;
    SharedInt DisableCount;
    bool IsUseDisableCount = false;

    TreeStatus OnUpdate() override;
};

/// In the hero's skin, at level 0.
class AddVFXController : public AddVisualTask {
public:
    SharedVFXController VFXController;
    SharedGameObject VFXGameObject;

    TreeStatus OnUpdate() override;
};

/// Likewise, but a new one at each run.
class AddVFXControllerMulti : public AddVisualTask {
public:
    SharedVFXController VFXController;

    TreeStatus OnUpdate() override;
};

/// Also puts it back to level 0.
class GetVFXController : public ElementAction {
public:
    SharedVFXController VFXController;

    TreeStatus OnUpdate() override;
};

/// Shows the effects of all levels up to `Value`.
class SetVFXControllerProgress : public ElementAction {
public:
    SharedVFXController ProgressBar;
    SharedInt Value;

    TreeStatus OnUpdate() override;
};

/// Shows only the effect of the highest level that `Value` reaches.
class SetVFXControllerValue : public ElementAction {
public:
    SharedVFXController ProgressBar;
    SharedInt Value;

    TreeStatus OnUpdate() override;
};

class GetBoomVFXController : public ElementAction {
public:
    SharedBoomVFXController VFXController;

    TreeStatus OnUpdate() override;
};

class PlayBoomVFX : public ElementAction {
public:
    SharedBoomVFXController VFXController;

    TreeStatus OnUpdate() override;
};

}  // namespace GameCore::Behaviors
