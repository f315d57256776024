// Sums and announces the battle power that the server works out.
#pragma once

#include "base/Json.h"
#include "foundation/Events.h"
#include "foundation/Singleton.h"
#include "ui/home/UISystemManager.h"

namespace App::UI::Power {

/// An id below 1, or one without a figure, has no power.
class BattlePowerManager : public Singleton<BattlePowerManager>, public GlobalEventSender {
public:
    int GetHeroBattlePower(int heroID) const;
    int GetGuardianHeroBattlePower(int heroID) const;
    int GetLordBattlePower(int lordID) const;
    /// Counts towards no sum.
    int GetLordEquipBattlePower(int uid) const;
    int GetPlayerTotalBattlePower() const;
    int GetBattlePowerBySystem(UISystemEnum system) const;

    /// Merges the "Power" of a reply. Any change is announced, and a new total also shown.
    void UpdateData(const Json& data);

private:
    int GetAllHeroBattlePower() const;
    int GetAllLordBattlePower() const;
};

}  // namespace App::UI::Power

using App::UI::Power::BattlePowerManager;
