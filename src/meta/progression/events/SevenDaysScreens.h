// The seven-day event's entrance and popup: a score bar with chests, a tab for each day, and that day's tasks.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/events/SevenDaysActivityManager.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/home/heroes/HeroRequests.h"

/// A chest of the score bar. One that holds a hero's cards shows that hero.
class AccumulateRewardItem : public Component {
public:
    Ref<SevenDaysChestConfig> Config;

    void Initialize(const Ref<SevenDaysChestConfig>& config);
    void ResetUI();
    void ClickClaimAward();
    void ClickShowAward();

protected:
    void Awake() override;

private:
    Ref<Oxbow::UI::Button> _buttonClaim;
    Ref<Image> _imageChest;
    Ref<GameObject> _redDot;
    Ref<Text> _needValue;
    Ref<Transform> _awardPoint;
    Ref<CanvasGroup> _heroCanvasGroup;
    Ref<Image> _heroBackground1;
    Ref<Image> _heroBackground2;
    Ref<Image> _heroIcon;
};

namespace GameModule::SevenDaysActivity {

class AccumulativeRewardView : public Component {
public:
    void Initialize();
    /// Chest k sits k cells along the bar.
    int ConversionScoreToSlider() const;
    void OnScoreChanged(const SevenDaysScoreChangedEvent& evt);
    void CheckAwardState();
    /// The score is the server's to give.
    void AddExp(int) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Slider> _slider;
    Ref<Text> _currentExp;
    Ref<Text> _finishExp;
    List<Ref<AccumulateRewardItem>> _items;
    Ref<AccumulateRewardItem> _finishRewardItem;
    int _cellWidth = 0;
    EventSubscriber _eventSubscriber;
};

class DailyTaskRewardItem : public Component {
public:
    Ref<SevenDaysTaskConfig> Config;
    SevenDaysState ClaimState = SevenDaysState::NotClaimable;

    void Initialize(const Ref<SevenDaysTaskConfig>& config);
    void RefreshUI();
    void Claim();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<CommonItem> _consumeItem;
    Ref<Text> _textScore;
    Ref<Text> _textDesc;
    Ref<Text> _textProgress;
    Ref<Slider> _sliderProgress;
    Ref<Oxbow::UI::Button> _claimButton;
    Ref<GameObject> _objClaimFinish;
    EventSubscriber _eventSubscriber;
};

class DailyTaskRewardView : public Component {
public:
    void Initialize();
    /// Page 0 is day 1.
    void ConversionPage(int page);
    Ref<DailyTaskRewardItem> GetOrCreateItem();
    /// What can be claimed comes first, and what has been comes last.
    void SortItems();

protected:
    void Awake() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnTaskStateChanged(const SevenDaysTaskStateChangedEvent& evt);

    Ref<Transform> _content;
    Ref<DailyTaskRewardItem> _dailyTaskCell;
    List<Ref<DailyTaskRewardItem>> _cache;
    List<Ref<DailyTaskRewardItem>> _items;
    int _day = 0;
    EventSubscriber _eventSubscriber;
};

/// Each tab has the children "Lock" and "RedDot". The chosen one is the one that is not interactable.
class DailyTaskPage : public Component {
public:
    void RefreshUI();
    void SetRedDot(int index);
    void OnAnyTaskFinished(const SevenDaysTaskStateChangedEvent& evt);
    void ClickDay(int index);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    List<Ref<Oxbow::UI::Button>> _dayButtons;
    /// For an open tab, and for the chosen one.
    List<Ref<Sprite>> _signSprites;
    Ref<DailyTaskRewardView> _dailyTask;
    Ref<Oxbow::UI::Button> _selectButton;
    EventSubscriber _subscriber;
};

/// Closes itself when the event ends.
class SevenDaysLayer : public PopupLayerContent {
public:
    static Ref<SevenDaysLayer> Create();

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<AccumulativeRewardView> _accumulativeReward;
    Ref<DailyTaskRewardView> _dailyTaskReward;
    Ref<Oxbow::UI::Button> _close;
    Ref<Text> _activityTime;
    int64_t _activityExpireTime = 0;
};

/// Also passes bag and hero changes on to the manager, so progress is counted only while one exists.
class SevenDaysEntrance : public Component {
public:
    void UpdateEntrance();
    void SetActivityTime();
    void SetRedDot();
    void ModuleUnlock();
    void ClickEntrance();
    void UpdateTaskState(const App::Bag::ItemUpdatedEvent& evt);
    void UpdateHeroUpgrade(const App::UI::Hero::HeroUpgradeEvent& evt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<GameObject> _root;
    Ref<Oxbow::UI::Button> _button;
    Ref<Text> _textTime;
    Ref<GameObject> _redDot;
    EventSubscriber _subscriber;
};

}  // namespace GameModule::SevenDaysActivity
