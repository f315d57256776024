// What the gift packs ask beside their purchase.
#include "standins/server/Command.h"

namespace Server {
namespace {

const Command getInappCountByIds("getInappCountByIds", Code::BuyGiftError, [](Player& player, Call& call) {
    for (const int id : call.Ints("inappIds")) call.Reply.Set(std::to_string(id), player.Int({"Own.products", id}));
});

}  // namespace
}  // namespace Server
