// The battle power of the player's heroes, lords and other systems.
#pragma once

#include "base/Json.h"
#include "data/models/BasePower.h"

namespace UserData {

/// What has no entry has no power.
class Power : public BasePower {
public:
    /// Merges the server's figures, or their text, without saving. True when anything changed.
    bool UpdateData(const Json& data);

    int GetHeroBaseBattlePower(int heroID) const;
    int GetHeroGuardianBattlePower(int heroID) const;
    int GetHeroBattlePower(int heroID) const;
    int GetLordBattlePower(int lordID) const;
    int GetLordEquipBattlePower(int uid) const;
};

}  // namespace UserData
