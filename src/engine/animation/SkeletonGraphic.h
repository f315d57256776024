// A skeleton among the widgets.
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Stands at the pivot of its rectangle, 100 canvas units to a unit of the skeleton, whatever the rectangle's size.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { _raycastTarget = false; }

    Ref<SkeletonData> SkeletonDataAsset;
    std::string InitialSkinName;
    /// Left out when the skeleton has none of that name.
    std::string StartingAnimation;
    bool StartingLoop = true;
    float TimeScale = 1;
    bool UnscaledTime = false;

    /// Builds the skeleton from the fields above; with `overwrite`, anew.
    void Initialize(bool overwrite);
    Ref<Skeleton> GetSkeleton();
    Ref<AnimationState> State() { return GetSkeleton()->State(); }

protected:
    void Update() override;
    void Rebuild() override {}
    void Draw(DrawList& list, const Material& material) override;

private:
    Ref<Skeleton> _skeleton;
};

}  // namespace Engine
