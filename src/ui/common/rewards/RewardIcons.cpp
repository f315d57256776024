#include "ui/common/rewards/RewardIcons.h"

#include "meta/progression/BagManager.h"
#include "net/CommonResponseDataHandle.h"

namespace App::UI::Common {

namespace {

List<int> IdsOf(const std::optional<Map<int, int64_t>>& entries) {
    return entries ? entries->Keys() : List<int>();
}

}  // namespace

RewardIcons RewardIcons::Of(const Ref<UpdateDataResponseData>& updateData) {
    if (!updateData) return {};
    RewardIcons gains{.Items = updateData->bag, .NewHeroes = Bag::RewardUtility::GetNewHeroItems(updateData)};
    // A copy, which the calls below cannot change.
    if (const auto profile = updateData->UserInfo) {
        gains.Avatars = IdsOf(profile->avatars);
        gains.Frames = IdsOf(profile->frames);
        gains.Bubbles = IdsOf(profile->bubbles);
    }
    if (const auto& skins = updateData->skin) gains.Skins = skins->newSkinList;
    if (const auto& lords = updateData->lords) gains.Equips = lords->newEquips;
    if (const auto& boxes = updateData->bonusBox) gains.Bonus = boxes->newBonus;
    return gains;
}

void RewardIcons::AddIcons(const Callback<Ref<CommonItem>(std::optional<int>)>& makeIcon) const {
    for (const ItemModel& item : Items) {
        if (!item.IsGain()) continue;
        const auto icon = makeIcon(item.id);
        icon->FreshItemUI(item.id, item.ShownCount());
        if (NewHeroes.Contains(item.id)) icon->ShowNewLabel();
    }
    const auto addEach = [&](RewardType type, const List<int>& ids) {
        for (const int id : ids) makeIcon(std::nullopt)->FreshRewardUI(type, id, 1);
    };
    addEach(RewardType::Avatar, Avatars);
    addEach(RewardType::Frame, Frames);
    if (SkinsBeforeBubbles) addEach(RewardType::Skin, Skins);
    addEach(RewardType::Bubble, Bubbles);
    if (!SkinsBeforeBubbles) addEach(RewardType::Skin, Skins);
    addEach(RewardType::Equip, Equips);
    for (const auto& [id, count] : Bonus) makeIcon(std::nullopt)->FreshBonusUI(id, count);
}

}  // namespace App::UI::Common
