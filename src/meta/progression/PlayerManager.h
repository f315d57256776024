// The player's level, and the level-ups that have not been shown yet.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

namespace App::Player {

class PlayerLevelUpdatedEvent : public EventBase<int, int> {
public:
    int Current() const { return Field1(); }
    int Previous() const { return Field2(); }
};

class PlayerManager : public Singleton<PlayerManager>, public GlobalEventSender {
public:
    /// The levels gained and not yet shown. Kept in memory only.
    int LevelUpNumber() const { return _levelUpNumber; }
    void SetLevelUpNumber(int count) { _levelUpNumber = count; }

    void DBUpdatePlayerLv(int level);
    /// Item id to count, for the levels left behind. Empty while no level-up is pending.
    Map<int, int> GetLvUpRewards(int currentLevel, int oldLevel) const;
    /// The experience that the levels left behind took.
    int GetLvUpCost(int currentLevel, int oldLevel) const;

    /// One dialog for each level gained, the lowest on top; closing the last runs `onClose`.
    void ShowLevelUpDialog(int level, int previousLevel, const Action<>& onClose);
    void SendLvUpEvent();

private:
    int _levelUpNumber = 0;
};

}  // namespace App::Player

using App::Player::PlayerManager;
