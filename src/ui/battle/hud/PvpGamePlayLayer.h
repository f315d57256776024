// The HUD of battles on two boards.
#pragma once

#include "ui/battle/hud/BattleHud.h"

namespace Engine {
class Animator;
}

namespace App::GamePlay::UI {

/// What the HUDs of battles on two boards share.
class TwoBoardHud : public FightHud {
public:
    Ref<Transform> ExtraGameModeRoot() const override { return nullptr; }
    /// The panel of that battle's side.
    void LoadHp(const Ref<Game>& game) override;

protected:
    void OnDestroy() override;

    void SubscribeBoardEvents(const Ref<Game>& game);
    bool OffersSpeedAd() const override { return false; }
    virtual bool HidesCountersInFight() const { return true; }
    void OnGameLoaded(const GameLoadedEvent& event) override;
    void OnSelfFightStarted() override;
    void OnSelfFightFinished() override;

    Ref<PlayerHpItem> _rivalHpItem;

private:
    void OnFightEnd();
    void OnRivalFightEnd();
    void OnRivalFightStarted();
    void ShowCounters(bool shown);

    Ref<Transform> _rivalHpNode;
    /// Both may be absent. They have the animations "show", "loop" and "disappear".
    Ref<SkeletonGraphic> _selfFightEndAnim;
    Ref<SkeletonGraphic> _rivalFightEndAnim;
    Ref<GameObject> _stepNode;
    Ref<GameObject> _dayNode;
};

class PvpGamePlayLayer : public TwoBoardHud {
public:
    void Init(const Ref<Game>& game) override;
    void LoadPlayerInfo(const GamePlayerInfoEvent& event);
};

/// Opens the clouds over the rival's board at the first fight.
class CloudController : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnFightStarted();

    Ref<Transform> _leftCloud;
    Ref<Transform> _rightCloud;
    Ref<Animator> _cloudAnim;
    bool _animEnd = false;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::GamePlay::UI

namespace GameModule::GM {

/// The arena HUD for test fights, with placeholders for the players.
class GMGamePlayLayer : public App::GamePlay::UI::TwoBoardHud {
public:
    void Init(const Ref<App::GamePlay::Game>& game) override;

protected:
    bool HidesCountersInFight() const override { return false; }
};

/// Marks the object that leads to the test fights.
class GMEntrance : public Component {};

}  // namespace GameModule::GM
