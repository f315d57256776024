// The opening story.
#include "startup/screens/FightStoryLayer.h"

#include "engine/animation/SkeletonGraphic.h"
#include "foundation/layers/LayerManager.h"

namespace App::Loading {

Ref<FightStoryLayer> FightStoryLayer::Create(Action<> callback) {
    auto story =
        LayerManager::Instance()->LoadContent<FightStoryLayer>(LayerId::Screen, "ui/fightstory/FightStoryLayer");
    if (story) story->OnStoryCompleted = std::move(callback);
    return story;
}

void FightStoryLayer::Start() {
    _skeletonGraphic->State()->Complete += Bind(this, &FightStoryLayer::OnAnimationComplete);
    _skeletonGraphic->State()->SetAnimation(0, _animationName, false);
}

void FightStoryLayer::OnDestroy() {
    _skeletonGraphic->State()->Complete -= Bind(this, &FightStoryLayer::OnAnimationComplete);
}

void FightStoryLayer::OnAnimationComplete(Ref<TrackEntry>) {
    Skip();
}

void FightStoryLayer::Skip() {
    // Once only: a tap on skip in the frame in which the animation ends would start the chapter twice.
    std::exchange(OnStoryCompleted, {}).Invoke();
    Close();
}

}  // namespace App::Loading
