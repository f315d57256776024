// The kinds of item that the bag holds.
#pragma once

enum class ItemType {
    Common = 1,
    Card = 2,
    BattlePass = 3,
    RandomCard = 4,
    EquipItem = 7,
    RandomGift = 10,
    RefineMaterial = 11,
    ActivityItem = 101,
    PVPItem = 201,
    GuildExpeditionTicket = 231,
    GuildScoreItem = 302,
    SkinScoreItem = 401,
    ActivityFundItem = 402,
    GuildStoreExchangeCoin = 999,
};
