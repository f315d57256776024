// The stored fields of battle power, as the server reports it.
#pragma once

#include "data/models/ModelPrelude.h"
#include "ui/home/HeroPowerData.h"

namespace UserData {

// Keeps battle power in parts: maps for heroes, lords and lord equipment, and single figures for
// talents, runes and treasures. Setters and containers only record these figures; no sum is formed
// here. Each setter hands `Store` the field, the new value and the field's own name.
class BasePower : public DataModel {
public:
    BasePower();

    void InitData() override;

    int LordTalent() const { return lordTalent; }
    void SetLordTalent(int value) { Store(lordTalent, value, "lordTalent"); }
    int GlobalTalent() const { return globalTalent; }
    void SetGlobalTalent(int value) { Store(globalTalent, value, "globalTalent"); }
    int Rune() const { return rune; }
    void SetRune(int value) { Store(rune, value, "rune"); }
    int Treasure() const { return treasure; }
    void SetTreasure(int value) { Store(treasure, value, "treasure"); }

    DBDictionary<int, Ref<App::UI::Power::HeroPowerData>> Heroes;
    DBDictionary<int, int> Lords;
    DBDictionary<int, int> LordEquips;

protected:
    // Called last in `InitData`, when all fields have their starting values, so a derived model
    // can adjust them here.
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) MapRef<int, Ref<App::UI::Power::HeroPowerData>> heroes;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> lords;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> lordEquips;
    DB_VALUE(Save, Remote, Remote) int lordTalent;
    DB_VALUE(Save, Remote, Remote) int globalTalent;
    DB_VALUE(Save, Remote, Remote) int rune;
    DB_VALUE(Save, Remote, Remote) int treasure;
};

}  // namespace UserData
