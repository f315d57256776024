// Who takes part in a battle. A default record has the id 0 and stands for nobody.
#pragma once

#include "base/Map.h"

namespace App::GamePlay::ChapterSource {

using namespace Base;

struct HeroData {
    static HeroData Create(int id, int level, int skinID, Map<int, int> talents, Map<int, int> equips) {
        return {id, level, skinID, std::move(talents), std::move(equips)};
    }

    int ID = 0;
    int Level = 0;
    int SkinID = 0;
    /// Both from id to level.
    Map<int, int> Talents;
    Map<int, int> Equips;
};

struct GuardianHeroData {
    static GuardianHeroData Create(int id, int level, int skinID, List<int> selectableSkills,
                                   Map<int, float> passiveSkills) {
        return {id, level, skinID, std::move(selectableSkills), std::move(passiveSkills)};
    }

    bool Effective() const { return ID > 0; }

    int ID = 0;
    int Level = 0;
    int SkinID = 0;
    /// Skill value ids.
    List<int> SelectableSkills;
    /// Skill field to value.
    Map<int, float> PassiveSkills;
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
