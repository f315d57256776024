// The story that a new player sees before the first battle.
#pragma once

#include "foundation/layers/LayerContent.h"

namespace Engine {
class SkeletonGraphic;
class TrackEntry;
}  // namespace Engine

namespace App::Loading {

class FightStoryLayer : public LayerContent {
public:
    /// Empty when the screen cannot be opened.
    static Ref<FightStoryLayer> Create(Action<> callback);

    void Skip();

    /// Runs once, when the story ends or is skipped.
    Action<> OnStoryCompleted;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimationComplete(Ref<TrackEntry> entry);

    Ref<SkeletonGraphic> _skeletonGraphic;
    std::string _animationName;
};

}  // namespace App::Loading
