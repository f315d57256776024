// What the settlements and sweeps of all modes have in common.
#pragma once

#include "config/tables/ChapterTables.h"
#include "standins/server/Command.h"

namespace Server {

struct Loot {
    int Cards = 0;
    Server::Items Items;

    /// Of the first `days` days of a chapter with fixed waves, within the chapter's caps.
    static Loot Of(const ChapterConfig& chapter, int days);
    void GiveTo(Player& player) const;
};

/// Refuses a "gameId" that was settled before, takes the battle's "cost", and adds its "taskCount" to "Own.counts".
void CloseBattle(Player& player, const Call& call);

}  // namespace Server
