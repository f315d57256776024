/*
 * Works out what a chapter yields and closes the books on a finished battle. `Loot::Of` adds up
 * the waves and `GiveTo` hands the sum to the player, while `CloseBattle` checks for a repeat
 * before it takes the cost and raises the counters.
 */
#include "standins/server/Battles.h"

#include "config/tables/WaveTables.h"

namespace Server {
namespace {

constexpr int RememberedBattles = 20;
constexpr const char* TaskCounts[] = {"CombeTime", "KillBosses", "KillMonster", "MergeTime", "PassMergeBox"};

// A battle whose reply was lost is still saved on the client, and comes back under a new request id.
void RequireFirstSettlement(Player& player, std::int64_t gameId) {
    Json& settled = player.Edit("Own.settledBattles");
    Require(settled.IsNull() || !settled.AsArray().Contains(gameId), "the battle is settled already");
    settled.Add(gameId);
    // The 21st settlement pushes out the oldest id.
    if (settled.Count() > RememberedBattles) settled.AsArray().RemoveAt(0);
}

}  // namespace

Loot Loot::Of(const ChapterConfig& chapter, int days) {
    Loot loot;
    const auto waves = ConfigManager::LoadTableCSV<ChapterWaveTable>(chapter.ChapterWave);
    for (const auto& [day, wave] : waves->Rows()) {
        // Skips rather than stops, so the rows need not be in the order of their days.
        if (day > days) continue;
        loot.Cards += wave->CardCount;
        for (const auto& [id, count] : wave->ItemCount) loot.Items.GetOrAdd(id) += count;
    }
    // The caps hold for the whole sum, not for each day: 3 and 4 cards under a cap of 5 give 5.
    loot.Cards = std::min(loot.Cards, chapter.HeroCardMax);
    if (int* gold = loot.Items.Find(Gold)) *gold = std::min(*gold, chapter.CoinMax);
    return loot;
}

void Loot::GiveTo(Player& player) const {
    player.Give(Items);
    player.GiveCards(Cards);
}

void CloseBattle(Player& player, const Call& call) {
    if (call.Has("gameId")) RequireFirstSettlement(player, call.Int64("gameId"));
    player.Pay(call.Counts("cost"));
    const Call tasks(call.Body()["taskCount"]);
    for (const std::string name : TaskCounts) {
        // A negative count adds 0, so a battle cannot lower a total.
        if (tasks.Has(name)) player.Add("Own.counts." + name, std::max(tasks.Int(name), 0));
    }
    player.Add("Own.counts.battles");
}

}  // namespace Server
