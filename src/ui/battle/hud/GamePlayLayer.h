// The HUDs of battles on one board.
#pragma once

#include "ui/battle/hud/BattleHud.h"

namespace App::GamePlay::UI {

class GamePlayLayer : public SoloHud {
protected:
    Vector2 HpPanelPosition() const override { return {0, -80}; }
    bool ShowsExperience(const Game& game) const override;
    void OnGameLoaded(const GameLoadedEvent& event) override;

private:
    Ref<Transform> _rivalHpNode;
};

/// Keeps a script's panel informed: "Initialize" once, then "OnFight", "ContinueFight" and "EndFight" for each day.
class BossChallengeGamePlayLayer : public SoloHud {
public:
    void Init(const Ref<Game>& game) override;
    void LoadBossChallengeInfo(const Ref<Game>& game);

protected:
    Vector2 HpPanelPosition() const override { return {0, -110}; }
    void OnGameLoaded(const GameLoadedEvent& event) override;
    void OnSelfFightStarted() override;
    void OnSelfFightFinished() override;

private:
    void OnFightRealStarted();
    void OnGameStopped();

    Ref<LuaScript::LuaBehaviour> _bossChallengeDialog;
};

/// For a board that is only arranged, and saved for a later battle.
class LineupGamePlayLayer : public BattleHud {
public:
    void Init(const Ref<Game>& game) override;
    void LoadAutoMergeInfo(const Ref<Game>& game);
    void RefreshNextBtnState();
    /// Reports the gems that the battle has spent.
    void GameInfoSettle();
    void OnClickSave();
    void OnClickExit();
    /// The pause screen of this HUD's own battle.
    void ClickPause() override;

protected:
    void OnDestroy() override;

private:
    void OnGameLoaded(const GameLoadedEvent& event);
    void OnLeftStepChanged(const GameLeftStepChangedEvent& event);
    void OnGameStopped(const GameStoppedEvent& event);
    void SaveAndLeave();
    static void ReportCost(const Game& game);
    void Confirm(const std::string& question, Action<> onConfirmed);

    Ref<Image> _pauseIcon;
    Ref<Transform> _nextBtn;
    Ref<App::UI::Utility::UIGrayscaleImage> _nextBtnImage;
    Ref<GameObject> _autoMergeTemplate;

    Weak<Game> _game;
    int _minStep = 0;
    Ref<LuaScript::LuaBehaviour> _autoMergeDialog;
};

}  // namespace App::GamePlay::UI
