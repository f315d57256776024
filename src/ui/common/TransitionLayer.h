// The cover under which one scene is swapped for another.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "foundation/layers/LayerContent.h"

namespace App::UI::Common {

/// Loaded once and kept. Both waits are in game time.
class TransitionLayer : public LayerContent {
public:
    /// Ends when the screen is covered.
    static Task<> Enter(CancellationToken cancellationToken = {});
    /// Uncovers the screen, also when it is cancelled. Must follow an `Enter`.
    static Task<> Exit(CancellationToken cancellationToken = {});

    float GetEnterDuration() const;
    float GetExitDuration() const;

    void OnShown() override;
    /// Keeps the object.
    void OnClose() override;

protected:
    void Awake() override;

private:
    Ref<GameObject> _startTransition;
    Ref<GameObject> _endTransition;
    List<Ref<ParticleSystem>> _startTransitionParticles;
    List<Ref<ParticleSystem>> _endTransitionParticles;
};

/// Passes the events of its object's animations on to code.
class CallbackListener : public Component {
public:
    Action<std::string> EventHandler;

    void AnimatorEventCallBack(const std::string& ev) { EventHandler.Invoke(ev); }
};

}  // namespace App::UI::Common

using App::UI::Common::TransitionLayer;
