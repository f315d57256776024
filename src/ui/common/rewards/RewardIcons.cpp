/*
 * Collects the gains of a server reply into plain lists and turns those lists into icons. `Of`
 * only gathers, while `AddIcons` drops entries that are no gain and asks the caller for a blank
 * icon per reward, so the caller decides on template and parent.
 */
#include "ui/common/rewards/RewardIcons.h"

#include <functional>

#include "meta/progression/BagManager.h"
#include "net/CommonResponseDataHandle.h"

namespace App::UI::Common {

namespace {

// A missing map counts as empty, and the values are dropped.
List<int> IdsOf(const std::optional<Map<int, int64_t>>& entries) {
    return entries ? entries->Keys() : List<int>();
}

}  // namespace

RewardIcons RewardIcons::Of(const Ref<UpdateDataResponseData>& updateData) {
    if (!updateData) return {};
    RewardIcons gains{.Items = *updateData->bag, .NewHeroes = Bag::RewardUtility::GetNewHeroItems(updateData)};
    // A copy, which the calls below cannot change.
    if (const auto profile = updateData->UserInfo) {
        gains.Avatars = IdsOf(profile->avatars);
        gains.Frames = IdsOf(profile->frames);
        gains.Bubbles = IdsOf(profile->bubbles);
    }
    if (const auto& skins = updateData->skin) gains.Skins = skins->newSkinList.value_or(List<int>{});
    if (const auto& lords = updateData->lords) gains.Equips = lords->newEquips.value_or(List<int>{});
    if (const auto& boxes = updateData->bonusBox) gains.Bonus = boxes->newBonus;
    return gains;
}

void RewardIcons::AddIcons(const Callback<Ref<CommonItem>(std::optional<int>)>& makeIcon) const {
    for (const ItemModel& item : Items) {
        // Skipped before `makeIcon` is called, as that already adds an icon to the dialog.
        if (!item.IsGain()) continue;
        const auto icon = makeIcon(item.id);
        icon->FreshItemUI(item.id, item.ShownCount());
        if (NewHeroes.Contains(item.id)) icon->ShowNewLabel();
    }
    const auto addEach = [&](void (CommonItem::*fresh)(int, int), const List<int>& ids) {
        // These rewards are single pieces, hence the count of 1. The icon is dereferenced at once,
        // so `makeIcon` must not return null.
        for (const int id : ids) std::invoke(fresh, *makeIcon(std::nullopt), id, 1);
    };
    addEach(&CommonItem::FreshAvatarUI, Avatars);
    addEach(&CommonItem::FreshFrameUI, Frames);
    // Exactly one of the two skin lines runs, so skins are never drawn twice.
    if (SkinsBeforeBubbles) addEach(&CommonItem::FreshSkinUI, Skins);
    addEach(&CommonItem::FreshChatBubbleUI, Bubbles);
    if (!SkinsBeforeBubbles) addEach(&CommonItem::FreshSkinUI, Skins);
    addEach(&CommonItem::FreshEquipUI, Equips);
    for (const auto& [id, count] : Bonus) makeIcon(std::nullopt)->FreshBonusUI(id, count);
}

}  // namespace App::UI::Common
