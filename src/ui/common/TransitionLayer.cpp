/*
 * Covers the screen with one particle effect and uncovers it with another, each wait lasting as
 * long as its longest particle system. Enter shows the shared layer, and Exit closes it, waits and
 * hides its object.
 */
#include "ui/common/TransitionLayer.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/layers/LayerManager.h"

namespace App::UI::Common {

namespace {

// Weak, so a layer that has been destroyed reads as empty and Enter loads a new one.
Weak<TransitionLayer> sharedLayer;

float LongestEffect(const List<Ref<ParticleSystem>>& effect) {
    // An effect without particle systems gives 0, which means no wait.
    float longest = 0;
    for (const auto& particles : effect) longest = std::max(longest, particles->Duration);
    return longest;
}

}  // namespace

Task<> TransitionLayer::Enter(CancellationToken cancellationToken) {
    if (sharedLayer) {
        LayerManager::Instance()->LoadContent(LayerId::Transition, sharedLayer.Lock());
    } else {
        sharedLayer = LayerManager::Instance()->LoadContent<TransitionLayer>(LayerId::Transition,
                                                                             "ui/transition/TransitionLayer");
    }
    co_await Delay(sharedLayer->GetEnterDuration(), cancellationToken);
}

Task<> TransitionLayer::Exit(CancellationToken cancellationToken) {
    // Held for the whole wait, as the object is still needed after it.
    const Ref<TransitionLayer> layer = sharedLayer;
    layer->Close();
    std::exception_ptr failure;
    try {
        co_await Delay(layer->GetExitDuration(), cancellationToken);
    } catch (const CancelledError&) {
        // Cancelling cuts the wait short and is not passed on, so Exit then ends as usual.
        Log::Info("Task was cancelled.");
    } catch (...) {
        // Kept until the object is hidden, or a failure would leave the cover up.
        failure = std::current_exception();
    }
    layer->GetGameObject()->SetActive(false);
    if (failure) std::rethrow_exception(failure);
}

float TransitionLayer::GetEnterDuration() const {
    return LongestEffect(_startTransitionParticles);
}

float TransitionLayer::GetExitDuration() const {
    return LongestEffect(_endTransitionParticles);
}

void TransitionLayer::Awake() {
    _startTransition->SetActive(false);
    _endTransition->SetActive(false);
    // The durations are read from these lists, so they are 0 until this has run.
    _startTransitionParticles = _startTransition->GetComponentsInChildren<ParticleSystem>();
    _endTransitionParticles = _endTransition->GetComponentsInChildren<ParticleSystem>();
}

void TransitionLayer::OnShown() {
    LayerContent::OnShown();
    _startTransition->SetActive(true);
    _endTransition->SetActive(false);
}

void TransitionLayer::OnClose() {
    // Starts the uncovering effect and leaves the hiding to Exit, which does it when the effect
    // has had its time.
    _endTransition->SetActive(true);
    _startTransition->SetActive(false);
}

}  // namespace App::UI::Common
