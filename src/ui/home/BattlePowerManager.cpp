/*
 * Adds up battle power from figures kept in the power model, for one hero or lord, for one system
 * or for the whole player. The sums are worked out anew on each call, by walking the heroes and
 * lords in their own models. UpdateData compares the total on both sides of a merge to decide what
 * to show.
 */
#include "ui/home/BattlePowerManager.h"

#include "ui/home/TotalBattlePowerChanged.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Power {

int BattlePowerManager::GetHeroBattlePower(int heroID) const {
    return heroID < 1 ? 0 : DB::Power->GetHeroBaseBattlePower(heroID);
}

int BattlePowerManager::GetGuardianHeroBattlePower(int heroID) const {
    return heroID < 1 ? 0 : DB::Power->GetHeroGuardianBattlePower(heroID);
}

int BattlePowerManager::GetLordBattlePower(int lordID) const {
    return lordID < 1 ? 0 : DB::Power->GetLordBattlePower(lordID);
}

int BattlePowerManager::GetLordEquipBattlePower(int uid) const {
    return uid < 1 ? 0 : DB::Power->GetLordEquipBattlePower(uid);
}

int BattlePowerManager::GetAllHeroBattlePower() const {
    int sum = 0;
    // A hero counts twice over, for itself and as a guardian: 1200 and 300 add 1500.
    for (const int id : DB::Hero->Contents.Keys()) sum += GetHeroBattlePower(id) + GetGuardianHeroBattlePower(id);
    return sum;
}

int BattlePowerManager::GetAllLordBattlePower() const {
    int sum = 0;
    for (const int id : DB::Lords->BaseLords::Lords.Keys()) sum += GetLordBattlePower(id);
    return sum;
}

int BattlePowerManager::GetPlayerTotalBattlePower() const {
    return GetAllHeroBattlePower() + GetAllLordBattlePower() + DB::Power->LordTalent() + DB::Power->GlobalTalent() +
           DB::Power->Rune() + DB::Power->Treasure();
}

// The five systems together make up GetPlayerTotalBattlePower, with the lord talent counted under
// Lord. A new source of power has to go into both methods to keep that so.
int BattlePowerManager::GetBattlePowerBySystem(UISystemEnum system) const {
    switch (system) {
        case UISystemEnum::Hero: return GetAllHeroBattlePower();
        case UISystemEnum::Lord: return GetAllLordBattlePower() + DB::Power->LordTalent();
        case UISystemEnum::GlobalTalent: return DB::Power->GlobalTalent();
        case UISystemEnum::ElementTrail: return DB::Power->Rune();
        case UISystemEnum::Treasure: return DB::Power->Treasure();
        default: return 0;
    }
}

void BattlePowerManager::UpdateData(const Json& data) {
    // Has to be read before the merge, which changes the figures it sums.
    const int before = GetPlayerTotalBattlePower();
    if (!DB::Power->UpdateData(data)) return;
    const int after = GetPlayerTotalBattlePower();
    if (after != before) {
        const auto tips = Hero::Detail::OpenScripted(LayerId::Dialog, "ui/battlepower/BattlePowerTips");
        Hero::Detail::CallScript(tips, "Initialize", before, after);
    }
    // Goes out even when the total stands still, as after a change to lord equipment alone; both
    // values are then equal.
    DispatchEvent<TotalBattlePowerChanged>(before, after);
}

}  // namespace App::UI::Power
