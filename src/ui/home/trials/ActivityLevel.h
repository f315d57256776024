// The list of trials, which takes the main chapter's place on the home tab.
#pragma once

#include "script/LuaBehaviour.h"
#include "ui/home/HomeWidgets.h"

class ActivityChapterConfig;
namespace App::UI::Common {
class CommonGiftItem;
}

namespace App::UI::Home {

class IActivityLevelEntrance {
public:
    virtual ~IActivityLevelEntrance() = default;

    /// Open entrances come first, and among equals the lower order.
    virtual bool IsActive() const = 0;
    virtual int SortingOrder() const = 0;
    virtual Ref<GameObject> EntranceObject() const = 0;
};

/// A trial that the server does not list is shown closed, with no attempts.
class ActivityLevelItem : public Component, public IActivityLevelEntrance {
public:
    void Initialize(const Ref<ActivityChapterConfig>& config);
    void UpdateData();
    /// The dialog checks the window and the attempts.
    void ClickStart();

    /// Strictly inside its window.
    bool IsActive() const override;
    int SortingOrder() const override { return 10; }
    Ref<GameObject> EntranceObject() const override { return GetGameObject(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { StopCountdowns(); }

private:
    void ShowRewards();
    void ShowWindow() const;
    void StopCountdowns() const;

    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Text> _textTitle;
    Ref<Text> _textDescription;
    Ref<Text> _textLeftCount;
    Ref<Text> _textRemainTime;
    Ref<Text> _textStartTime;
    Ref<Oxbow::UI::Button> _btnStart;
    Ref<Oxbow::UI::Button> _startButton;
    Ref<Utility::UIGrayscaleImage> _imageStartButton;
    Ref<Transform> _nodeRewards;
    Ref<GameObject> _nodeMask;
    Ref<Common::CommonGiftItem> _prefabItem;

    Ref<ActivityChapterConfig> _config;
    List<Ref<Common::CommonGiftItem>> _rewardItemList;
    /// Has shown nothing yet.
    bool _init = true;
};

/// Asks its script's "IsActive" and "SortingOrder"; without them it is closed and of order 1.
class ActivityLevelEntranceLua : public LuaBehaviour, public IActivityLevelEntrance {
public:
    bool IsActive() const override;
    int SortingOrder() const override;
    Ref<GameObject> EntranceObject() const override { return GetGameObject(); }
};

class ActivityLevel : public Component {
public:
    void UpdateData();
    void ClickMainLevel();
    void SortEntrances();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<GameObject> _leftNode;
    Ref<GameObject> _rightNode;
    Ref<GameObject> _nodeMainLevel;
    Ref<Oxbow::UI::Button> _btnMainLevel;
    Ref<ActivityLevelItem> _prefabItem;
    /// Further entrances, each with an `IActivityLevelEntrance`.
    List<Ref<GameObject>> _mountActivityEntryPrefabs;
    /// Where the back button goes.
    Ref<Transform> _nodePosition;
    Ref<Transform> _commonActivityNode;
    // For scripts.
    Ref<Transform> _nodeItems;
    Ref<Transform> _chapterActivityNode;

    List<Ref<ActivityLevelItem>> _items;
    List<Ref<GameObject>> _mountActivityEntries;
};

}  // namespace App::UI::Home
