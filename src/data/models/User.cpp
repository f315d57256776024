/*
 * Answers questions about purchases and chapters from the stored fields, and carries out the daily
 * rollover. `UpdateLastDay` stamps the login time, clears the daily values and then asks for fresh
 * player data; `_rolledOverOn` keeps it from repeating that on the same date. The chapter queries
 * combine the player's records with limits from the configuration.
 */
#include "data/models/User.h"

#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/ChapterTables.h"
#include "foundation/time/TimeManager.h"
#include "meta/store/daily/DailySpecialManager.h"
#include "net/login/LoginManager.h"

namespace UserData {

void User::InitData() {
    BaseUser::InitData();
    // Lets a model that is set up anew roll over on a date already handled.
    _rolledOverOn = {};
}

bool User::IsNoAds() const {
    return giftPurchaseCount->GetOrDefault(ConfigManager::GetConfig<ConstConfig>()->GiftNoAdsId) > 0;
}

int User::MaxChapter() const {
    int highest = 1;
    if (chapters->IsEmpty()) return highest;
    const int cap = ConfigManager::GetConfig<GamePlayConst>()->MainChapterMaxId;
    for (const auto& [chapterId, record] : *chapters) {
        // The cap itself is left out: with a cap of 50, records for 3, 12 and 50 give 12.
        if (chapterId < cap) highest = std::max(highest, chapterId);
    }
    return highest;
}

int User::SafeMaxChapter() const {
    const int cap = ConfigManager::GetConfig<GamePlayConst>()->MainChapterMaxId;
    const auto table = ConfigManager::GetConfig<ChapterConfigTable>();
    int last = 1;
    for (const auto& [chapterId, row] : table->Rows()) {
        if (chapterId <= cap) last = std::max(last, chapterId);
    }
    // If the table ends at 10 and `MaxChapter` gives 12, the result is 10. A table without rows up
    // to the cap gives 1.
    return std::min(last, MaxChapter());
}

int User::GetChapterHighestRecord(int chapterId) const {
    return chapters->GetOrDefault(chapterId);
}

void User::NotifyUpdateChapter() {
    DispatchEvent<ChapterUpdateEvent>();
}

void User::UpdateLastDay() {
    // Without a synced clock or an earlier login stamp there is no day to compare, so nothing is
    // reset.
    if (!TimeManager::IsServerTimeSynced() || lastLoginDay <= 0) return;
    const int64_t now = TimeManager::ServerTimeUTC();
    const DateTime today = DateTime::FromUnixSeconds(now).Date();
    // Only the day of the month counts: the same day number a month later is still the same day.
    if (DateTime::FromUnixSeconds(lastLoginDay).Day() == today.Day()) return;

    SetLastLoginDay(now);
    // The exchange records today and gives the date before it. If the fetch below brings an older
    // stamp back, the next call renews the stamp but stops here, without a second reset and fetch.
    if (std::exchange(_rolledOverOn, today) == today) return;
    ExchangeMoneyAdCount.Clear();
    SetResurrectionDailyCount(0);
    SetGemFreeCount(0);
    LoginManager::Instance()->GetUserData();
    DailySpecialManager::Instance()->DayRefresh();
}

bool User::TripleGiftHasBuy(int giftId) const {
    return tripleGiftBuy.Contains(giftId);
}

void User::AddTripleGiftBuy(int giftId) {
    if (!TripleGiftHasBuy(giftId)) TripleGiftBuy.Add(giftId);
}

void User::RemoveTripleGiftBuy(int giftId) {
    for (int i = tripleGiftBuy.Count() - 1; i >= 0; --i) {
        // Removes one entry, the last match, and returns at once, so the loop never goes on over
        // shifted indexes. An id that is not listed changes nothing.
        if (tripleGiftBuy[i] == giftId) return TripleGiftBuy.RemoveAt(i);
    }
}

void User::ClearTripleGiftBuyList() {
    TripleGiftBuy.Clear();
}

}  // namespace UserData
