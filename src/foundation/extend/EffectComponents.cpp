/*
 * Restarts effects on enable: one component requeues its skeleton animations, the other switches
 * its trails on and, when disabled, wipes them.
 */
#include "foundation/extend/EffectComponents.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"

void SkeletonAnimationPlayer::Awake() {
    _animation = GetComponent<SkeletonAnimation>();
}

void SkeletonAnimationPlayer::OnEnable() {
    const Ref<AnimationState> state = _animation->State();
    // Without this, the new queue would line up behind whatever the track still holds.
    state->ClearTracks();
    for (int i = 0; i < Animations.Count(); ++i) {
        // Only the final entry can loop: of three, index 2 gets LastLoop and the others false.
        state->AddAnimation(0, Animations[i], LastLoop && i == Animations.Count() - 1);
    }
}

namespace App::Utility {

void TrailMonitor::Awake() {
    _trailRenderers = GetComponentsInChildren<TrailRenderer>();
}

void TrailMonitor::OnEnable() {
    for (const Ref<TrailRenderer>& trail : _trailRenderers) {
        trail->SetEnabled(true);
        trail->Emitting = true;
    }
}

void TrailMonitor::OnDisable() {
    for (const Ref<TrailRenderer>& trail : _trailRenderers) {
        trail->Emitting = false;
        trail->Clear();
        trail->SetEnabled(false);
    }
}

}  // namespace App::Utility
