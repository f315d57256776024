// What a running battle buys or reports.
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

const Command finishAdTask("finishAdTask", Code::SpecialAdsTaskFailed,
                           [](Player& player, Call&) { player.Add("Own.counts.adverts"); });

const Command clientCostItems("clientCostItems", Code::DataError,
                              [](Player& player, Call& call) { player.Pay(call.Counts("cost")); });

const Command revivePlayer("revivePlayer", Code::ReviveFailed, [](Player& player, Call&) {
    player.Pay(Gems, Constants<GamePlayConst>().ResurgenceDiamondCost);
});

// Each day a mode has its free uses, and then one paid use for each price; a ticket takes the place of the gems.
const Command oneClickFormation("oneClickFormation", Code::BuyGiftError, [](Player& player, Call& call) {
    const AutoMergeConst& rules = Constants<AutoMergeConst>();
    const int mode = call.Int("type");
    const int paidUse =
        player.Add({"DailyReset.oneClickFormation", mode}) - rules.AutoMerge_Num_Free.GetOrDefault(mode);
    if (paidUse < 1) return;
    Require(rules.AutoMerge_Num_DiaCost.ContainsKey(paidUse), "no use is left today");
    const int ticket = rules.AutoMerge_RefreshTicketItemID;
    player.Count(ticket) > 0 ? player.Pay(ticket, 1) : player.Pay(Gems, rules.AutoMerge_Num_DiaCost[paidUse]);
});

}  // namespace
}  // namespace Server
