// The panel of the daily challenge, with its rules and its goal boxes.
#pragma once

#include "foundation/Events.h"
#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/HomeWidgets.h"
#include "ui/home/challenge/AttributeResistance.h"

class RuleConfig;
namespace App::Activity::DailyChallenge {
class DailyChallengeDataRefreshedEvent;
}
namespace Engine {
class Material;
class SkeletonGraphic;
class TweenSequence;
}  // namespace Engine
namespace LuaScript {
class LuaBehaviour;
}
namespace App::UI::Common {
class SpendRes;
}

namespace App::UI {

/// Describes one rule, until the next press anywhere.
class GlobalBuffInfo : public LayerContent {
public:
    void Initialize(const std::string& txt) { SetText(_text, txt); }
    /// The press has closed it already.
    void ClickBG() {}

protected:
    void Update() override;

private:
    Ref<Text> _text;
};

class DailyChallengeIntro : public PopupLayerContent {
public:
    void ClickButton() { Close(); }

protected:
    void Awake() override;

private:
    Ref<Oxbow::UI::Button> _buttonClose;
};

}  // namespace App::UI

namespace App::UI::Home {

/// The icon of one of the challenge's rules.
class GlobalBuffItem : public Component {
public:
    /// `initPosition` is where the description opens when the template asks for `_useInputOffset`.
    void Initialize(int id, Vector3 initPosition);
    void ShowDescription();
    void ShowDescriptionOnTop();

private:
    Ref<Transform> OpenDescription() const;
    /// The icon's offset from its parent, in the units of that parent's parent.
    Vector3 ScaledPosition() const;

    Ref<Image> _icon;
    bool _useInputOffset = false;
    Vector3 _offset;
    Ref<RuleConfig> _config;
    Vector3 _initPosition;
};

/// The row of goal boxes. What each shows, and how it is claimed, is up to its script.
class DailyChallengeBox : public Component {
public:
    /// Calls "SetState" on the visible boxes that have a goal, once their scripts have had time to wake.
    void UpdateDailyChallengeBox();

protected:
    void OnDestroy() override { CancelRefresh(); }

private:
    void CancelRefresh();
    void RefreshBoxes() const;

    List<Ref<LuaScript::LuaBehaviour>> _boxItems;
    Ref<TweenSequence> _sequence;
};

class DailyChallenge : public Component, public GlobalEventSender {
public:
    static constexpr int MaxSyncCount = 1;

    /// Does nothing until the challenge has been fetched.
    /// Rebuilds the whole panel from the manager's record; the event, which may be null, is not read.
    void UpdateData(const App::Activity::DailyChallenge::DailyChallengeDataRefreshedEvent* evt = nullptr);
    void ClickIntro();
    void ClickBoss();
    void StartDailyChallenge();
    /// Only hides the panel; the template brings the main chapter back.
    void ClickMainLevel() { GetGameObject()->SetActive(false); }
    /// Fetches the challenge again, once for each showing of the panel.
    void SyncData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowBuffs(const List<int>& ruleIds) const;
    void ShowCost() const;
    void ShowBoss(int chapterId);
    void ShowBossSkeleton(const Ref<EnemyConfig>& enemy);

    Ref<Oxbow::UI::Button> _btnIntro;
    Ref<Transform> _nodeGlobalBuffs;
    Ref<Transform> _prefabGlobalBuff;
    Ref<Text> _textTime;
    Ref<DailyChallengeBox> _dailyChallengeBox;
    Ref<Text> _textRecord;
    Ref<Text> _textRemain;
    Ref<Oxbow::UI::Button> _startButton;
    Ref<Utility::UIGrayscaleImage> _imageStartButton;
    Ref<Common::SpendRes> _prefabSpendRes;
    Ref<Transform> _resParent;
    Ref<Oxbow::UI::Button> _buttonBoss;
    Ref<SkeletonGraphic> _bossAnim;
    Ref<Material> _graphicMaterial;
    Ref<AttributeResistance> _attributeResistance;

    int _syncNumber = 0;
    EventSubscriber _subscriber;
    /// The enemies of the last day; the first is shown as the boss.
    List<AttributeResistance::EnemyData> _bossDataList;
};

}  // namespace App::UI::Home
