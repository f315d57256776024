// The panel of the home tab, where the player picks a main chapter and starts it.
#pragma once

#include "foundation/Events.h"
#include "ui/home/HomeWidgets.h"

class ChapterConfig;
namespace LuaScript {
class LuaBehaviour;
}

namespace App::Activity::ActivityChapter {
class ActivityChapterDataRefreshedEvent;
}
namespace App::Activity::DailyChallenge {
class DailyChallengeDataRefreshedEvent;
}

namespace App::UI::Home {

class ActivityLevel;
class HomeLevelMainNodeEvent;
class ChapterBox;
class HomeWipeButton;

class HomeLevelPanel : public Component {
public:
    /// -1 until one is shown.
    int CurrentChapter() const { return _currentChapter; }
    void SetCurrentChapter(int chapter) { _currentChapter = chapter; }

    /// Takes no energy: the server does, when the battle is settled.
    void StartLevel();
    /// Arms the advert bonus for the next start.
    void ShowAd();
    void ClickSetting();
    void ClickNextChapter();
    void ClickPreviousChapter();
    /// Only makes room; the template shows the challenge's panel.
    void ClickDailyActivity();
    void ClickActivityLevel();

    /// Beyond the last chapter, shows the last.
    void UpdateChapter(int chapter);
    void UpdateWipeButton();
    void UpdateWipeButtonInfo(int chapter);
    void AdUIUpdate();
    /// Null when the panel refreshes the list itself.
    void RefreshActivityData(const App::Activity::ActivityChapter::ActivityChapterDataRefreshedEvent* evt = nullptr);
    void ShowNodeMainLevel(const HomeLevelMainNodeEvent* evt = nullptr);

    // These show or hide the entries of the two modes. It is up to the scripts to call them.
    void RefreshChallengeData(const App::Activity::DailyChallenge::DailyChallengeDataRefreshedEvent*) {
        RefreshDailyChallengeButtonState();
    }
    void RefreshDailyChallengeButtonState();
    void RefreshActivityLevelButtonState();
    void RefreshPreBtn();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    void ShowGround();
    void ShowName() const;
    void ShowRecord() const;
    void ShowPaging() const;
    void ShowWipeButton(bool shown) const;
    void OnAdWatched();
    void ShowActivityPreview(int chapter) const;

    Ref<RectTransform> _groundRoot;
    Ref<Text> _chapterNameTxt;
    Ref<Text> _highestRecordTxt;
    Ref<Text> _textCostValue;
    Ref<Oxbow::UI::Button> _nextChapter;
    Ref<Oxbow::UI::Button> _previousChapter;
    Ref<GameObject> _previousRedDot;
    Ref<GameObject> _nextRedDot;
    Ref<ChapterBox> _chapterBox;
    Ref<Image> _imageStartGame;
    Ref<Oxbow::UI::Button> _btnAd;
    Ref<Sprite> _spAdStart;
    Ref<GameObject> _adStartMark;
    Ref<GameObject> _nodeMainLevel;
    Ref<ActivityLevel> _nodeActivityLevel;
    Ref<Oxbow::UI::Button> _btnDailyChallenge;
    Ref<Oxbow::UI::Button> _btnActivityLevel;
    Ref<GameObject> _btnActivityLevelLocked;
    Ref<LuaScript::LuaBehaviour> _dailyChallengeRedPoint;
    Ref<LuaScript::LuaBehaviour> _activityLevelRedPoint;
    Ref<GameObject> _rightNode;
    Ref<GameObject> _leftNode;
    Ref<HomeWipeButton> _wipeButton;
    /// Stands in the sweep button's place.
    Ref<GameObject> _startLevelIconNode;

    int _currentChapter = -1;
    Ref<ChapterConfig> _config;
    int _maxChapterId = 0;
    Ref<GameObject> _loadedChapterGround;
    Ref<Sprite> _spOriginalStart;
    EventSubscriber _subscriber;
};

}  // namespace App::UI::Home
