// The icon of a reward of any type, and what is made of such icons.
#pragma once

#include "config/RewardItem.h"
#include "net/UpdateData.h"
#include "ui/common/WidgetParts.h"

class ItemConfig;
class LordEquipConfig;

namespace App::UI::Common {

/// The art of a card-draw box.
class CommonItemBox : public Component {
public:
    void FreshBoxUI(int boxId);

private:
    Ref<Image> _imageUp;
    Ref<Image> _imageDown;
    Ref<Text> _nameText;
};

/// Can show one reward after another. The image on its own object is its frame.
class CommonItem : public Component {
public:
    /// What a tap shows the tip of.
    Ref<RewardItem> RewardData;

    /// Takes back the picture of an earlier reward first. Treasures have no icon, and keep the reward recorded.
    void FreshRewardUI(const Ref<RewardItem>& rewardItem);
    void FreshRewardUI(RewardType type, int id, int count, int rangeMax = 0);

    // Each records its reward and changes only what it draws. Without a table row it stops after the record.

    void FreshItemUI(int itemId, int itemCount, int rangeMax = 0);
    void FreshBoxUI(int boxId, int count);
    void FreshFrameUI(int frameId, int count);
    void FreshSkinUI(int skinID, int itemCount);
    void FreshEquipUI(int lordEquipId, int itemCount);
    void FreshBonusUI(int id, int count);
    void FreshAvatarUI(int avatarId, int count);
    void FreshChatBubbleUI(int bubbleId, int count);
    /// Any hero's card.
    void FreshCardUI(int itemCount);
    /// A hero card drawn as a plain item.
    void FreshHeroUI(int itemId, int itemCount);

    // A label stays for the life of the icon.
    void ShowNewLabel();
    void ShowPassLabel();
    void ShowAdLabel();

    void OnClickShowTips();

protected:
    void Awake() override;

private:
    void Record(RewardType type, int id, int count, int rangeMax = 0);
    /// Of the frame, before any item changes it.
    void TakeOriginSprite();
    /// The image on the widget's own object.
    void SetFrame(const Ref<Sprite>& sprite) const;
    void ClearAnimationHolder() const;
    void ShowCount(const std::string& text);
    void ShowCount(int count);
    void ShowRefineMaterial(const ItemConfig& item);
    void ShowEquipQuality(const LordEquipConfig& equip);
    void AddLabel(const std::string& name);

    Ref<Image> _imageIcon;
    Ref<Text> _textCount;
    Ref<CommonItemBox> _commonItemBox;
    Ref<GameObject> _exclaimation;
    Ref<GameObject> _fragment;
    Ref<RectTransform> _animHolder;
    Ref<GameObject> _skinTag;
    Ref<Image> _equipAttrTag;
    Ref<Image> _equipQualityTag;
    Ref<Text> _equipQualityTagText;
    Ref<Image> _cardQuality;

    bool _initOriginSprite = false;
    Ref<Sprite> _originSprite;
};

/// Adds the icons of a reply's gains below its content, keeping those that are there.
class CommonRewardList : public Component {
public:
    void RefreshRewardData(const Ref<UpdateDataResponseData>& updateData);

private:
    Ref<Transform> _rewardContent;
    Ref<CommonItem> _commonItem;
};

/// A cost, red when it cannot be paid.
class SpendRes : public Component {
public:
    /// `showHorizontal` puts a minus in front.
    void Initialize(const Ref<ItemConfig>& config, int64_t count, bool showHorizontal = false, bool enough = true);
    /// "owned/cost"
    void ShowCostString(const Ref<ItemConfig>& config, int64_t count, int64_t ownCount, bool showHorizontal = false,
                        bool enough = true);

private:
    void Show(const ItemConfig& config, const std::string& text, bool showHorizontal, bool enough);

    Ref<Image> _imageIcon;
    Ref<Text> _textCount;
    Ref<GameObject> _fragment;
};

/// Opens the script-driven popups that describe a reward.
class CommonItemTipsUtil {
public:
    static void ShowTips(const Ref<RewardItem>& reward);
    static void ShowItemTips(const Ref<RewardItem>& reward);
    static void ShowDefaultTips(const Ref<RewardItem>& reward);
    static void ShowEquipInfoTips(int equipId, int level);
    static void ShowBonusTips(int id);
};

}  // namespace App::UI::Common

using App::UI::Common::CommonItem;
using App::UI::Common::CommonItemTipsUtil;
using App::UI::Common::SpendRes;
