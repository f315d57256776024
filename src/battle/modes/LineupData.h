// Who takes part in a battle. A default record has the id 0 and stands for nobody.
#pragma once

#include "base/List.h"
#include "base/Map.h"

namespace App::GamePlay::ChapterSource {

using namespace Base;

struct HeroData {
    static HeroData Create(int id, int level, int skinID, MapRef<int, int> talents, MapRef<int, int> equips) {
        return {id, level, skinID, std::move(talents), std::move(equips)};
    }

    int ID = 0;
    int Level = 0;
    int SkinID = 0;
    /// Both from id to level; absent in the default record.
    MapRef<int, int> Talents;
    MapRef<int, int> Equips;
};

struct GuardianHeroData {
    static GuardianHeroData Create(int id, int level, int skinID, ListRef<int> selectableSkills,
                                   MapRef<int, float> passiveSkills) {
        return {id, level, skinID, std::move(selectableSkills), std::move(passiveSkills)};
    }

    bool Effective() const { return ID > 0; }

    int ID = 0;
    int Level = 0;
    int SkinID = 0;
    /// Skill value ids; absent in the default record.
    ListRef<int> SelectableSkills;
    /// Skill field to value; absent in the default record.
    MapRef<int, float> PassiveSkills;
};

struct LordData {
    static LordData Create(int id, Map<int, float> attributes, List<int> skills, bool initFullEnergy) {
        return {id, std::move(attributes), std::move(skills), initFullEnergy};
    }

    bool Effective() const { return ID > 0; }

    int ID = 0;
    Map<int, float> Attributes;
    List<int> Skills;
    bool InitFullEnergy = false;
};

}  // namespace App::GamePlay::ChapterSource
