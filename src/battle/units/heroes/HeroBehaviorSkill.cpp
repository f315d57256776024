// Holds one behaviour tree of a hero.
#include "battle/units/heroes/HeroBehaviorSkill.h"

#include "battle/units/heroes/Hero.h"
#include "engine/behaviour/BehaviorTree.h"

namespace App::GamePlay::AI {

// Ties a behaviour tree to its hero's fight: starting enables the tree, ending disables it, and a
// counter holds nested pauses between the two.
void HeroBehaviorSkill::Awake() {
    if (!_behavior) _behavior = GetGameObject()->AddComponent<Trees::BehaviorTree>();
    _behavior->StartWhenEnabled = false;
    _behavior->SetExternalBehavior(_externalBehaviorTree);
}

void HeroBehaviorSkill::OnEnable() {
    if (!_startPending) return;
    Run();
    // A pause may have come while the object was still inactive, so the tree just started has to
    // be paused at once.
    if (_pauseCounter > 0) _behavior->DisableBehavior(true);
}

void HeroBehaviorSkill::Run() {
    // Evaluated anew at each run, so the run from `OnEnable` clears the flag once the object is
    // active.
    _startPending = !GetGameObject()->ActiveInHierarchy();
    _behavior->EnableBehavior();
}

void HeroBehaviorSkill::StartFight(const Ref<Hero>& hero) {
    _hero = hero;
    _behavior->ResetValuesOnRestart = true;
    Run();
    _ended = false;
    _pauseCounter = 0;
}

void HeroBehaviorSkill::EndFight() {
    _ended = true;
    _startPending = false;
    if (_behavior) _behavior->DisableBehavior();
}

void HeroBehaviorSkill::PauseFight() {
    if (_ended) return;
    ++_pauseCounter;
    if (_behavior) _behavior->DisableBehavior(true);
}

void HeroBehaviorSkill::ResumeFight() {
    if (_ended) return;
    if (--_pauseCounter <= 0 && _behavior) _behavior->EnableBehavior();
}

Ref<Game> HeroBehaviorSkill::Game() const {
    return _hero->Game();
}

}  // namespace App::GamePlay::AI
