// The icons of hero cards.
#pragma once

#include "foundation/widgets/Button.h"
#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/common/rewards/CommonItem.h"

class HeroConfig;

namespace App::UI::Common {

/// A hero card, with how far the player's cards reach towards the hero's next level.
class CommonItemHero : public Component {
public:
    /// The reward's id is that of the card item.
    void FreshRewardUI(const Ref<RewardItem>& rewardItem);
    void OnClickShowTips();

private:
    void ShowProgress(const HeroConfig& hero, int level);

    Ref<Text> _textCount;
    Ref<Text> _textName;
    Ref<Text> _textCountProgress;
    Ref<Image> _imageNormalBg;
    Ref<Image> _imageIconBg;
    Ref<Image> _imageIcon;
    Ref<Image> _imageQuality;
    Ref<Image> _imageProgress;
    Ref<GameObject> _nodeUpgradeProgress;
    Ref<GameObject> _objProgress;
    Ref<GameObject> _objNew;
    Ref<GameObject> _maxNode;
    Ref<Text> _maxLevel_CardCount;
    Ref<Material> _quelity6Material;
    Ref<GameObject> _quelity6FilowNode;

    Ref<RewardItem> _rewardItem;
};

/// Shows a hero card as such, and an item or an avatar frame as a plain icon. Other rewards leave it as it is.
class CommonGiftItem : public Component {
public:
    void FreshRewardUI(const Ref<RewardItem>& rewardItem);

private:
    Ref<CommonItem> _commonItem;
    Ref<CommonItemHero> _commonItemHero;
};

/// One hero of a random card's pool. A locked hero hides itself.
class RandomCardItemHero : public Component {
public:
    void FreshHero(const Ref<HeroConfig>& heroConfig);
    /// Tells how the hero is unlocked.
    void ShowUnlock();

private:
    Ref<Text> _textCondition;
    Ref<Utility::UIGrayscaleImage> _imageNormalBg;
    Ref<Utility::UIGrayscaleImage> _imageIconBg;
    Ref<Utility::UIGrayscaleImage> _imageIcon;
    Ref<Utility::UIGrayscaleImage> _imageQuality;
    Ref<Oxbow::UI::Button> _button;
    Ref<GameObject> _lock;

    Ref<HeroConfig> _heroConfig;
};

}  // namespace App::UI::Common

using App::UI::Common::CommonGiftItem;
using App::UI::Common::CommonItemHero;
