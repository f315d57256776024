// A large card that shows one reward, and for a hero's card how far it gets the hero.
#pragma once

#include "config/RewardItem.h"
#include "net/UpdateData.h"
#include "ui/common/WidgetParts.h"

class ItemConfig;
namespace LuaScript {
class LuaBehaviour;
}

namespace App::UI {

/// Each `heroId` here is the id of the hero's card.
class DrawCardItem : public Component {
public:
    static Ref<DrawCardItem> Create(const Ref<Transform>& parent, int heroId, int count, RewardType rewardType);

    /// Without `isNew`, the progress is that before the reward.
    void FreshUI(const ItemModel& reward, bool isNew, RewardType rewardType);
    void SetLevelProgress(bool isNew);
    void PlayProgressAnim();
    void SetGetCountPos(bool isPos1);
    void SetLevelContentVisible(bool isVisible) { SetShown(_levelObj, isVisible); }
    void ShowNewLabel();
    void SetDailySpecialItemIcon();

    static void SetHeroNameAndIcon(int heroId, int gotCount, const Ref<Image>& imageItemBg, const Ref<Image>& imageIcon,
                                   const Ref<Image>& imageIconBg, const Ref<Image>& imageQuality,
                                   const Ref<Text>& textName, const Ref<Text>& textGotCount);
    /// `gotCount` of the bag's cards are left out.
    static void SetHeroLevelInfo(int heroId, const Ref<GameObject>& objRoot, const Ref<GameObject>& objNew,
                                 const Ref<GameObject>& objProgress, const Ref<GameObject>& objLevelUp,
                                 const Ref<Image>& imageLevelBg, const Ref<Image>& imageProgress,
                                 const Ref<Text>& textLevel, const Ref<Text>& textLevelProgress,
                                 const Ref<GameObject>& objFragment, int gotCount);

protected:
    void OnDestroy() override;

private:
    enum class Look { Card, Item, Equip };

    void ShowParts(Look look);
    void ShowPlain(const Ref<Sprite>& icon, const std::string& name, int count);
    /// Also a count of 0 is shown.
    void ShowProfileItem(const Ref<Sprite>& icon, const std::string& name, int count);

    Ref<Image> _imageItemBg;
    Ref<Image> _imageIcon;
    Ref<Image> _imageIconBg;
    Ref<Image> _imageQuality;
    Ref<Image> _imageProgress;
    Ref<GameObject> _nodeFragment;
    Ref<Image> _imageLevelBg;
    Ref<Text> _textLevel;
    Ref<Text> _textGradeProgress;
    Ref<GameObject> _nodeUpgradeProgress;
    Ref<Text> _textGetCount;
    Ref<Transform> _countPos1;
    Ref<Transform> _coutPos2;
    Ref<GameObject> _levelObj;
    Ref<GameObject> _cardProgressObj;
    Ref<GameObject> _cardNewObj;
    Ref<GameObject> _cardRootObj;
    Ref<GameObject> _itemRootObj;
    Ref<Image> _imageItemIcon;
    Ref<Text> _textItemCount;
    Ref<Text> _textName;
    Ref<LuaScript::LuaBehaviour> _equipItem;

    std::optional<ItemModel> _reward;
    Ref<ItemConfig> _itemConfig;
};

}  // namespace App::UI
