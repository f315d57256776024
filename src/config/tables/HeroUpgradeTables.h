// The talents, equipment and guardians of single heroes.
#pragma once

#include "config/ConfigTable.h"

// Declares plain row types, each followed by a table class that adds just a column count to
// ConfigTable. Talents, equipment and guardians are each split in two: one row type names the
// hero, and a second describes single levels and points back through TalentId or EquipId. There is
// no logic here, and number fields start at zero. Each __col_count equals the number of fields in
// its row, so a field and its count change together.
class AssetRef;

class TalentConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    int Level = 0;
    Ref<AssetRef> Icon;
    List<int> NextTalentId;
    std::string Desc;
};

class TalentConfigTable : public ConfigTable<TalentConfig> {
public:
    static constexpr int __col_count = 6;
};

class TalentLevelConfig : public Object {
public:
    int Id = 0;
    int TalentLevel = 0;
    int TalentId = 0;
    int Field = 0;
    // Param is a float either way, so its type alone does not show whether the value is a whole
    // number.
    int IsIntValue = 0;
    float Param = 0;
    Map<int, int> TalentStone;
    int TalentScore = 0;
    std::string Name;
    Ref<AssetRef> SkeletonAnim;
    bool LooksAwake = false;  ///< At most one such row per hero.
    int BattlePower = 0;
};

class TalentLevelConfigTable : public ConfigTable<TalentLevelConfig> {
public:
    static constexpr int __col_count = 12;
};

class EquipConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    Ref<AssetRef> Icon;
    std::string Name;
    int Position = 0;
};

class EquipConfigTable : public ConfigTable<EquipConfig> {
public:
    static constexpr int __col_count = 5;
};

class EquipLevelConfig : public Object {
public:
    int Id = 0;
    int EquipLevel = 0;
    int EquipId = 0;
    // With Field {5, 8} and Param {10, 0.2}, field 5 goes with 10 and field 8 with 0.2, so an
    // entry added to one list needs its partner in the other.
    List<int> Field;
    List<int> IsIntValueField;
    List<float> Param;  ///< Paired with `Field` by position.
    Map<int, int> Cost;
    List<std::string> Name;
    int BattlePower = 0;
};

class EquipLevelConfigTable : public ConfigTable<EquipLevelConfig> {
public:
    static constexpr int __col_count = 9;
};

class GuardianConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    int Level = 0;  ///< The hero level that opens it.
    Ref<AssetRef> Icon;
    List<int> NextTalentId;
    std::string Desc;
};

class GuardianConfigTable : public ConfigTable<GuardianConfig> {
public:
    static constexpr int __col_count = 6;
};

class GuardianLevelConfig : public Object {
public:
    int Id = 0;
    int TalentLevel = 0;
    int TalentId = 0;  ///< The guardian.
    int Field = 0;
    // For example, a row with SkillValueId 0, Field 12 and Param 0.5 sets field 12 to 0.5.
    int SkillValueId = 0;  ///< Below 1 the level is passive and sets `Field` to `Param`.
    int IsIntValue = 0;
    float Param = 0;
    Map<int, int> TalentStone;
    int TalentScore = 0;
    std::string Name;
    int BattlePower = 0;
};

class GuardianLevelConfigTable : public ConfigTable<GuardianLevelConfig> {
public:
    static constexpr int __col_count = 11;
};
