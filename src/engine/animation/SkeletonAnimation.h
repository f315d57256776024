// A skeleton in the world.
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// It is its own renderer. Its material has "_Black" unless the template gives it another.
class SkeletonAnimation : public Renderer {
public:
    Ref<SkeletonData> SkeletonDataAsset;
    std::string InitialSkinName;
    /// Applies to the animations that `SetAnimationName` starts.
    bool Loop = true;
    float TimeScale = 1;

    /// Builds the skeleton from the fields above and starts the named animation; with `overwrite`, anew.
    void Initialize(bool overwrite);
    Ref<Skeleton> GetSkeleton();
    Ref<AnimationState> State() { return GetSkeleton()->State(); }

    /// What plays on track 0.
    std::string AnimationName() const;
    /// Plays it on track 0, unless it is playing there in the same way already. An empty name clears the track.
    void SetAnimationName(std::string name);

    void Submit(DrawList& list) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string _animationName;
    Ref<Skeleton> _skeleton;
};

}  // namespace Engine
