// The missions of the arcade game, which are won in order. Only the first win of each is rewarded.
#include "config/tables/NumberGateTables.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

const Command getNumberGate("getNumberGate", Code::DataError, [](Player& player, Call& call) {
    call.Reply.Set("won", player.Int("Own.gateMissionsWon"));
});

const Command settleNumberGate("settleNumberGate", Code::DataError, [](Player& player, Call& call) {
    const NumberGateMissionConfig& mission = Row<NumberGateMissionConfigTable>(call.Int("missionId"));
    const int won = player.Int("Own.gateMissionsWon");
    Require(mission.Id <= won + 1, "an earlier mission is not won");
    call.Reply.Set("firstPass", mission.Id > won);
    if (mission.Id <= won) return;
    player.Add("Own.gateMissionsWon");
    player.Give(mission.Rewards);
});

}  // namespace
}  // namespace Server
