// Holds one behaviour tree of a hero.
#pragma once

#include "battle/units/IBehaviorOwner.h"
#include "battle/units/IGameProvider.h"
#include "battle/units/IGameStatus.h"
#include "engine/scene/Component.h"

namespace Engine::Trees {
class ExternalBehaviorTree;
}
namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::AI {

/// A component that acts while its hero fights: also ended by a death and started again by a revival.
class IHeroAI {
public:
    virtual ~IHeroAI() = default;

    virtual void StartFight(const Ref<Hero>& hero) = 0;
    virtual void EndFight() = 0;
};

class HeroBehaviorSkill : public Engine::Component,
                          public IHeroAI,
                          public IGameStatus,
                          public IGameProvider,
                          public IBehaviorOwner {
public:
    /// On an inactive object the tree starts when the object is activated.
    void StartFight(const Ref<Hero>& hero) override;
    void EndFight() override;

    /// Pauses nest: the tree goes on when the last one is lifted, and a tree that has finished meanwhile or before
    /// starts over. Both do nothing after `EndFight`.
    void PauseFight();
    void ResumeFight();
    void OnGamePause() override { PauseFight(); }
    void OnGameResume() override { ResumeFight(); }

    Ref<Trees::BehaviorTree> Behavior() const override { return _behavior; }
    /// The battle of the hero given to `StartFight`; throws before the first start.
    Ref<GamePlay::Game> Game() const override;

protected:
    /// Makes the tree once, when the object first wakes.
    void Awake() override;
    void OnEnable() override;

private:
    void Run();

    Ref<Trees::ExternalBehaviorTree> _externalBehaviorTree;
    Ref<Trees::BehaviorTree> _behavior;
    int _pauseCounter = 0;
    bool _ended = false;
    bool _startPending = false;
    Ref<Hero> _hero;
};

}  // namespace App::GamePlay::AI
