// The game modes. Tables, scripts and the server hold these numbers.
#pragma once

namespace App::GamePlay {

struct LevelMode {
    static constexpr int Main = 1;
    static constexpr int DailyChallenge = 2;
    static constexpr int Activity = 3;
    static constexpr int LostTemple = 4;
    static constexpr int TowerChallenge = 5;
    static constexpr int BossRushChallenge = 6;
    static constexpr int CollectionActivity = 7;
    static constexpr int BossChallenge = 8;
    static constexpr int LightingActivity = 9;
    static constexpr int ElementTrial = 10;
    static constexpr int PVPLineup = 11;
    static constexpr int InternalWorld = 12;
    static constexpr int GuildBossChallengeLineUp = 13;
    static constexpr int GuildExpeditionLineUp = 14;
    static constexpr int GuildWarLineUp = 15;
    static constexpr int PVPRankedBattleLineup = 16;
    static constexpr int PVP = 100;
    static constexpr int GuildBossChallenge = 101;
    static constexpr int GuildExpedition = 102;
    static constexpr int GuildWar = 103;
    static constexpr int LegionWar = 104;
    static constexpr int LegionWarLineup = 105;
    static constexpr int GMFight = 1001;

    /// A mode in which the player only arranges a board for a later battle.
    static constexpr bool IsLineup(int mode) {
        return mode == PVPLineup || mode == LegionWarLineup ||
               (mode >= GuildBossChallengeLineUp && mode <= PVPRankedBattleLineup);
    }
};

}  // namespace App::GamePlay
