// The goals of a daily challenge during its battle: their button, their list and their toasts.
#pragma once

#include "battle/GameEvents.h"
#include "battle/modes/ChallengeGoalEvents.h"
#include "foundation/layers/PopupLayerContent.h"
#include "ui/battle/BattleScreenFwd.h"

class DailyChallengeGoalConfig;
class DailyChallengeGoalTypeConfig;

namespace App::GamePlay {
enum class GoalTaskType;
}

namespace App::GamePlay::UI {

/// A goal's description with its progress.
class DailyChallengeGoalLabel : public Engine::Component {
public:
    void UpdateText();

protected:
    void SetGoal(int goalID);
    /// Whether the progress is drawn in the colour of success.
    virtual bool HighlightsProgress() const { return _curNumber != 0; }

    Ref<Text> _text;
    Ref<DailyChallengeGoalConfig> _config;
    Ref<DailyChallengeGoalTypeConfig> _configType;
    float _curNumber = 0;
    float _targetNumber = 0;
};

/// A line of the list. It follows the battle until its goal is done.
class DailyChallengeGoalText : public DailyChallengeGoalLabel {
public:
    /// `stat` is the goal's status.
    void Intinialize(int goalID, int stat);
    void ResumeData();
    /// Shows the goal as done, for good.
    void SetOff();

protected:
    void Awake() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    /// The line is live, and its goal of this type.
    bool Follows(GoalTaskType type) const;
    void Advance(int count);
    void ShowDamageShare(int64_t damage);
    void OnCoinMerged();
    void OnHeroMerged();
    void OnNextGradeHeroCreated(const Activity::DailyChallenge::NextGradeHeroCreatedEvent& event);
    void OnHeroDamageChanged(const Activity::DailyChallenge::HeroTotalDamageChangedEvent& event);
    void OnAttributeDamageChanged(const Activity::DailyChallenge::AttributeTotleDamageChangedEvent& event);

    Ref<GameObject> _bg;
    Ref<GameObject> _smallIcon;
    Ref<Image> _imageIcon;
    Ref<GameObject> _mark;
    Ref<GameObject> _mask;
    bool _off = false;
    EventSubscriber _eventSubscriber;
};

/// Slides in, waits, slides out and destroys itself.
class DailyChallengeGoalTextFinish : public DailyChallengeGoalLabel {
public:
    void Intinialize(int goalID);

protected:
    void Awake() override;
    bool HighlightsProgress() const override { return true; }

private:
    Ref<Transform> _move;
};

class DailyChallengeGoalDialog : public PopupLayerContent {
public:
    /// Each showing adds its lines and one more close handler.
    void OnShown() override;

private:
    Ref<Transform> _dailyChallengeGoalContent;
    Ref<GameObject> _templateDailyChallengeGoal;
    Ref<Oxbow::UI::Button> _close;
};

/// Lies on the challenge's HUD.
class DailyChallengeGamePlayGoal : public Engine::Component {
public:
    /// Not for a resumed battle.
    void ShowRules(const Ref<Game>& game);
    /// One toast for each goal that has been reached since the last call.
    void ShowGoalFinishText();
    void ClickGoal();

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnGameLoaded(const GameLoadedEvent& event);

    Ref<Transform> _content;
    Ref<GameObject> _templateGoalTextFinish;
    Ref<Oxbow::UI::Button> _goalBtn;
    List<int> _listFinishGoals;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::GamePlay::UI
