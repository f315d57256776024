// Reading and buying energy.
#include "config/sheets/ConstConfig.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

// Reports the player's energy and sells more of it, for an advert or for one currency. The values
// of this enum are the "type" numbers of the call, so they must keep their order.
enum Payment { ByAdvert, ByGems, ByGold };

const Command getEnergy("getEnergy", Code::DataError, [](Player& player, Call& call) {
    call.Reply = JsonObject{{"energy", player.Count(Energy)},
                            {"lastEnergyRecoverTime", player.Get("User.lastEnergyRecoverTime")}};
});

const Command buyEnergy("buyEnergy", Code::BuyEnergyError, [](Player& player, Call& call) {
    const ConstConfig& rules = Constants<ConstConfig>();
    const int type = call.Int("type");
    if (type == ByAdvert) {
        player.UseUp("User.adEnergyRecoverCount", rules.EnergyRecoverAdTime);
        player.Give(Energy, rules.EnergyRecoverAd);
    } else {
        // The rules choose gold or gems, and the other one is refused along with unknown numbers.
        // Past this line, anything but ByGold means gems.
        Require(type == (rules.IsEnergyUseGold ? ByGold : ByGems), "energy is not sold that way");
        player.UseUp("User.purchaseEnergyRecoverCount", rules.EnergyRecoverPurchaseTime);
        type == ByGold ? player.Pay(Gold, rules.EnergyRecoverCostGold)
                       : player.Pay(Gems, rules.EnergyRecoverCostDiamond);
        player.Give(Energy, rules.EnergyRecoverPurchase);
    }
    // Advert and paid refills both count; ProgressOf in the live events finds such counts by name.
    player.Add("Own.counts.buyEnergy");
});

}  // namespace
}  // namespace Server
