/*
 * Gives the gift code its shared lookups in the config tables and player data, and two display
 * helpers that fill a row of reward cells and run a countdown on a label.
 */
#include "meta/store/gifts/GiftSupport.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/time/TimeUtil.h"

namespace App::Gifts::Detail {

List<Ref<GiftTriggerConfig>> TriggersOfType(int type) {
    const auto rows = ConfigManager::GetConfig<GiftTriggerConfigTable>()->Rows().Values();
    return rows.Where([type](const auto& row) { return row->TriggerType == type; });
}

bool IsOnOffer(int giftId) {
    return DB::User->GiftShowTime.ContainsKey(giftId);
}

bool CanBuy(const GiftConfig& gift) {
    constexpr int Unlimited = -1;
    // A gift never bought counts as 0. A limit of 2 allows a purchase at a count of 1 but not at
    // 2, and a limit of 0 allows none.
    return gift.PurchaseLimitCount == Unlimited ||
           gift.PurchaseLimitCount > DB::User->GiftPurchaseCount.GetOrDefault(gift.Id);
}

void ShowRewards(const Ref<Transform>& layout, const Ref<CommonGiftItem>& cell, const List<Ref<RewardItem>>& entries) {
    // Mends a broken popup: filling a cell with an entry that holds no reward throws, and the rest stays unfilled.
    const auto rewards = entries.Where([](const Ref<RewardItem>& entry) { return entry != nullptr; });
    while (layout->ChildCount() < rewards.Count()) Instantiate(cell, layout);
    // With 5 cells and 3 rewards, cells 0 to 2 are filled and cells 3 and 4 hidden.
    for (int i = 0; i < layout->ChildCount(); ++i) {
        SetShown(layout->GetChild(i), rewards.HasIndex(i));
        if (rewards.HasIndex(i)) layout->GetChild(i)->GetComponent<CommonGiftItem>()->FreshRewardUI(rewards[i]);
    }
}

void CountDown(const Ref<Text>& label, int seconds, const Action<>& onEnd) {
    // Otherwise the old countdown would go on writing to the same label.
    Tweens::Kill(label);
    SetText(label, TimeFormat::FormatSecToDay(seconds));
    // Counts down over as many seconds as its start value, so one step lasts one second.
    TweenShortcuts::Counter(label, seconds, 0, static_cast<float>(seconds), &TimeFormat::FormatSecToDay)
        ->SetUnscaled()
        ->OnComplete(onEnd);
}

}  // namespace App::Gifts::Detail
