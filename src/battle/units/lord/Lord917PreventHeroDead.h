// A passive effect of the lord that saves heroes from fatal hits.
#pragma once

#include "battle/units/lord/LordAttributeField.h"
#include "battle/units/lord/LordBehaviors.h"

class AssetRef;

namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::AI {

/// All heroes share one cooldown, and each is saved only so often in a fight.
class Lord917PreventHeroDead : public Engine::Component, public ILordAI, public IGameProvider, public IGameStatus {
public:
    void StartFight(const Ref<Lord>& lord) override;
    void EndFight() override;
    void StartMerge(const Ref<Lord>& lord) override {}
    void EndMerge() override {}

    Ref<GamePlay::Game> Game() const override;
    void OnGamePause() override { _gamePause = true; }
    void OnGameResume() override { _gamePause = false; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void Protect(const Ref<Hero>& hero);
    bool OnHeroBeforeDeath(Ref<Hero> hero, int hpCache);
    void ShowEffect(const Hero& hero);

    Weak<Lord> _lord;
    EventSubscriber _eventSubscriber;
    /// The effect is on when the lord has more than 0 of this.
    LordAttributeField _field = LordAttributeField::AttributeStart;
    /// Only in battles of two boards.
    bool _isOnPvp = false;
    float _cd = 0;
    int _preventCountPerHero = 0;
    std::string _effectPath;
    float _effectDuration = 0;
    Map<Ref<Hero>, int> _heroPreventCount;
    bool _active = false;
    bool _gamePause = false;
    /// Seconds since the last save.
    float _timer = 0;
    bool _canPrevent = false;
    Ref<AssetRef> _effectAsset;
};

}  // namespace App::GamePlay::AI
