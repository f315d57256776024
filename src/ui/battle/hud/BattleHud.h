// What the HUDs of the modes have in common.
#pragma once

#include "battle/GameEvents.h"
#include "ui/battle/BattleScreenFwd.h"
#include "ui/battle/IGamePlayLayer.h"

namespace App::GamePlay::UI {

class GamePlayTopDay;
class PlayerHpItem;

/// The steps with their pop-ups, the tower's panel and the pause button. A HUD subscribes to the handlers it wants.
class BattleHud : public LayerContent, public IGamePlayLayer {
public:
    Ref<Transform> ExtraGameModeRoot() const override { return _extraGameModeRoot; }
    /// Creates the tower's panel.
    virtual void LoadHp(const Ref<Game>& game);
    virtual void ClickPause();

protected:
    void OnDestroy() override;

    void ShowSteps(int steps);
    /// Leaves an existing `panel` as it is.
    static void PlaceHpPanel(Ref<PlayerHpItem>& panel, const std::string& path, const Ref<Transform>& node,
                             Vector2 position, const Ref<Game>& game);
    /// Where the tower's panel lies in its holder.
    virtual Vector2 HpPanelPosition() const { return {0, 0}; }

    void OnAdditionStepEvent(const GameAdditionStepEvent& event);
    void OnComboStepAdded(const GameStepAddedByComboEvent& event);
    virtual void OnHpChanged(const GameHpChangedEvent& event);

    Ref<Transform> _selfHpNode;
    Ref<Transform> _extraGameModeRoot;
    Ref<PlayerHpItem> _selfHpItem;
    EventSubscriber _eventSubscriber;

private:
    Vector2 LocalPointOf(Vector2Int cell);

    Ref<Text> _stepCountText;
    /// Both pop-ups have a label "Count".
    Ref<GameObject> _additionStep;
    Ref<GameObject> _stepPopupTemplate;
    Ref<Transform> _addBloodPartical;
    Ref<Canvas> _rootCanvas;
    Ref<Camera> _mainCamera;
};

/// A HUD of battles with fights: adds the speed control, the days, the experience bar and the alarms.
class FightHud : public BattleHud {
public:
    /// One gear above the highest wraps round to normal speed.
    void SetGameSpeed(int gear);
    void RefreshSpeedText();
    void ClickChangeSpeed();
    void ClickSpeedChangeAd();

    void OnClose() override;

protected:
    /// The battle must be the manager's by now.
    void Awake() override;
    void OnDestroy() override;

    void SubscribeFightEvents(const Ref<Game>& game);
    virtual bool OffersSpeedAd() const;
    virtual bool ShowsExperience(const Game& game) const { return false; }

    virtual void OnGameLoaded(const GameLoadedEvent& event);
    /// The steps, day and warning of a loaded battle: what comes before its hit-point panel.
    void ShowLoadedGame(const Game& game);
    virtual void OnLeftStepChanged(const GameLeftStepChangedEvent& event);
    void OnHpChanged(const GameHpChangedEvent& event) override;
    // Only for the player's battle.
    virtual void OnSelfFightStarted() {}
    virtual void OnSelfFightFinished() {}

private:
    void OnDayPassed(const GameDayPassedEvent& event);
    void OnExperienceChanged(const GameExperienceChangedEvent& event);
    void OnFightStarted(const GameFightStartedEvent& event);
    void OnFightFinished(const GameFightFinishedEvent& event);
    void OnGameSceneTransfer();

    Ref<Text> _dayCountText;
    Ref<Text> _textSpeed;
    Ref<Text> _textSpeedVIP;
    Ref<GameObject> _btnAccelerate;
    Ref<GameObject> _btnAccelerateVIP;
    Ref<Oxbow::UI::Button> _btnAdSpeed;
    Ref<Oxbow::UI::Button> _pauseBtn;
    Ref<GamePlayTopDay> _gamePlayTopDay;
    Ref<Slider> _expSlider;
    Ref<CanvasGroup> _fightStartWarning;
    /// These two hide themselves when their animation ends.
    Ref<Transform> _fightStartAni;
    Ref<Transform> _trumpetAni;
    Ref<Image> _damage;
};

/// A HUD of battles on one board: adds the step pop-ups and the skip button.
class SoloHud : public FightHud {
public:
    void Init(const Ref<Game>& game) override;
    /// Ignored while the board is busy.
    void SkipMergePhase();

protected:
    void OnGameLoaded(const GameLoadedEvent& event) override;
    void OnLeftStepChanged(const GameLeftStepChangedEvent& event) override;
    void OnSelfFightStarted() override;

private:
    Ref<GameObject> _skipButton;
    int _skipNeedStep = 0;
};

}  // namespace App::GamePlay::UI
