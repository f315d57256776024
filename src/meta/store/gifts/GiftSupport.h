// What the sources of the gift packs share.
#pragma once

#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/GiftTables.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "ui/common/rewards/HeroCardItems.h"

namespace App::Gifts::Detail {

using App::UI::ReplacePicture;
using App::UI::SetPicture;
using App::UI::SetShown;
using App::UI::SetText;
using App::UI::SetTextKey;

constexpr int StarGiftType = 8;

template <class Table>
auto RowOf(int id) {
    return ConfigManager::GetConfig<Table>()->GetRowData(id);
}

inline Ref<ConstConfig> Constants() {
    return ConfigManager::GetConfig<ConstConfig>();
}

List<Ref<GiftTriggerConfig>> TriggersOfType(int type);
bool IsOnOffer(int giftId);
/// Its purchase limit is not reached.
bool CanBuy(const GiftConfig& gift);

/// Reuses the children of `layout`, adds cells where they do not suffice, and hides the rest.
void ShowRewards(const Ref<Transform>& layout, const Ref<CommonGiftItem>& cell, const List<Ref<RewardItem>>& rewards);
/// Replaces the label's countdown. It runs in real time, also while a battle stands still.
void CountDown(const Ref<Text>& label, int seconds, const Action<>& onEnd);

}  // namespace App::Gifts::Detail
