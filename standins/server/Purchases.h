// What a product gives, however it was paid for.
#pragma once

#include "config/tables/StoreTables.h"
#include "standins/server/Player.h"

namespace Server {

/// `giftId` is the gift or chapter pack that the product is bought for, or 0.
bool IsOnSale(const Player& player, const InappConfig& product, int giftId);
/// Refuses what is not on sale, and counts the product in "Own.products".
void Deliver(Player& player, const InappConfig& product, int giftId);

}  // namespace Server
