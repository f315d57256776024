// Components that restart an effect each time its object is enabled.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SkeletonAnimation;
class TrailRenderer;
}  // namespace Engine

/// Plays its animations one after the other on the skeleton of its object.
class SkeletonAnimationPlayer : public Component {
public:
    List<std::string> Animations;
    bool LastLoop = true;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<SkeletonAnimation> _animation;
};

namespace App::Utility {

/// Keeps a pooled object from drawing a trail from where it was last used.
class TrailMonitor : public Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    List<Ref<TrailRenderer>> _trailRenderers;
};

}  // namespace App::Utility
