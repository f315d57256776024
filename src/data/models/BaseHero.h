// The stored fields of the hero collection.
#pragma once

#include "data/models/ModelPrelude.h"

namespace UserData {

class BaseHero : public DataModel {
public:
    static constexpr int SlotCount = 4;

    BaseHero();

    void InitData() override;

    /// Hero id to level, for every owned hero.
    DBDictionary<int, int> Contents;
    /// The line-up; 0 is an empty slot.
    DBArray<int> Appear;
    /// Talent or guardian id to level.
    DBDictionary<int, int> Talents;
    DBList<int> ViewedTalentHeroes;
    /// Activity id to its own line-up.
    DBDictionary<int, ListRef<int>> ActivityAppears;
    /// Equipment id to level.
    DBDictionary<int, int> Equips;
    DBDictionary<int, int> Skins;
    DBList<int> BoughtSkins;
    DBArray<int> GuardianHero;
    DBDictionary<int, ListRef<int>> ActivityGuardianAppears;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) MapRef<int, int> contents;
    DB_VALUE(Save, Local, Local) List<int> appear;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> talents;
    DB_VALUE(Permanent, Local, Local) List<int> viewedTalentHeroes;
    DB_VALUE(Save, Local, Local) Map<int, ListRef<int>> activityAppears;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> equips;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> skins;
    DB_VALUE(Save, Remote, Remote) ListRef<int> boughtSkins;
    DB_VALUE(Save, Local, Local) List<int> guardianHero;
    DB_VALUE(Save, Local, Local) Map<int, ListRef<int>> activityGuardianAppears;
};

}  // namespace UserData
