// The popups that show what the player has been given.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "ui/common/rewards/CommonItem.h"

class UserLevelConfig;

namespace Engine {
class AnimatorController;
}

namespace App::UI::Common {

class CommonItemHero;
struct RewardIcons;

/// Reveals its icons one after another. Its button first shows any level-ups that are pending.
class RewardDialogBase : public LayerContent {
public:
    /// Runs after the dialog has closed, by whatever way.
    Action<> CloseCallback;
    Action<> OnClickClose;

    /// The parent of the icons.
    const Ref<Transform>& ContentNode() const { return _contentNode; }
    void AnimationEffect();
    /// Closes after one second, whatever `time` is.
    void SetCloseTime(float time);

    void OnClose() override;

protected:
    void Awake() override;

    /// Closes the dialog when there is nothing to show.
    void ShowGains(const RewardIcons& gains, const std::string& bubbleDialog, const Map<int, int>& specialItems = {});
    Ref<CommonItem> AddHiddenIcon(const Ref<CommonItem>& iconTemplate) const;

    Ref<CommonItem> _commonItem;
    Ref<CommonItem> _specialCommonItem;

private:
    void ClickClose();

    Ref<Transform> _rootNode;
    Ref<Transform> _contentNode;
    Ref<Oxbow::UI::Button> _buttonClose;
    float _interval = 0.15f;

    Ref<AnimatorController> _controller;
    Ref<TweenSequence> _sequence;
};

class RewardDialog : public RewardDialogBase {
public:
    static Ref<RewardDialog> Create();
    /// Empty when the update holds no reward.
    static Ref<RewardDialog> TryCreate(const Ref<UpdateDataResponseData>& updateData);

    void Initialize(const Ref<UpdateDataResponseData>& updateData);
    void Initialize(const List<ItemModel>& items, const List<int>& newHeroes, const Map<int, int64_t>& frames,
                    const List<int>& skins, const List<int>& equips, const Map<int, int>& bonus,
                    const Map<int, int64_t>& avatars, const Map<int, int64_t>& bubbles);
    void Initialize(const List<Ref<RewardItem>>& rewards);
    /// Item id to count.
    void Initialize(const Map<int, int>& rewards);
    void ShowRewardStr(const std::string& str);
};

/// Gives the items that are keys of `specialItems` an icon of their own.
class SpecialRewardDialog : public RewardDialogBase {
public:
    static Ref<SpecialRewardDialog> Create(const std::string& path = "");
    static Ref<SpecialRewardDialog> TryCreate(const Ref<UpdateDataResponseData>& updateData,
                                              const Map<int, int>& specialItems, const std::string& path = "");

    void Initialize(const Ref<UpdateDataResponseData>& updateData, const Map<int, int>& specialItems);
};

class UserLevelUpRewardDialog : public PopupLayerContent {
public:
    /// Runs when the popup starts to close.
    Action<> OnCloseCallBack;

    static Ref<UserLevelUpRewardDialog> Create(const Ref<UserLevelConfig>& config);
    void Initialize(const Ref<UserLevelConfig>& config);
    void OnClose() override;

protected:
    void Awake() override;

private:
    Ref<Transform> _contentNode;
    Ref<CommonItem> _commonItem;
    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Text> _textLevel;
};

class NewHeroUnlockItem : public Component {
public:
    void InitializeItem(int id);

private:
    Ref<CommonItemHero> _hero;
    Ref<Text> _nameTxt;
    Ref<Text> _description;
};

/// Lists the heroes that a passed chapter unlocks.
class NewHeroUnlockDialog : public LayerContent {
public:
    /// Without such a hero, opens nothing and runs `onClose` at once.
    static void Create(int chapterId, Action<> onClose);
    void Initialize(int chapterId, Action<> onClose);
    void OnClose() override;

private:
    Ref<NewHeroUnlockItem> _item;
    Ref<Transform> _content;
    Ref<Oxbow::UI::Button> _btnClose;
    Action<> _onClose;
};

}  // namespace App::UI::Common

using App::UI::Common::NewHeroUnlockDialog;
using App::UI::Common::RewardDialog;
using App::UI::Common::SpecialRewardDialog;
using App::UI::Common::UserLevelUpRewardDialog;
