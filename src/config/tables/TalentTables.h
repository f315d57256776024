// The permanent talents that change battles.
#pragma once

#include "config/ConfigTable.h"

// Declares the row types of the talent tables, each paired with a table class that carries the row
// type and its column count. Element talents are linked by plain ids: a grade row names its node
// by `ElementTalentNodeId`, and a node row names its talent by `ElementTalentId`. Global talents
// stand apart in one wide row. The rows hold data only and check nothing, so a number left unset
// stays 0.
class AssetRef;

class ElementTalentConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Bg;
    Ref<AssetRef> Prefab;
    Ref<AssetRef> Icon;
};

class ElementTalentConfigTable : public ConfigTable<ElementTalentConfig> {
public:
    // Equals the number of fields in the row, here Id, Name, Bg, Prefab and Icon, so adding or
    // removing a field has to change both.
    static constexpr int __col_count = 5;
};

class ElementTalentNodeConfig : public Object {
public:
    int Id = 0;
    int ElementTalentId = 0;
    Ref<AssetRef> Bg;
    Ref<AssetRef> BgDisable;
    int FrontNode = 0;
};

class ElementTalentNodeConfigTable : public ConfigTable<ElementTalentNodeConfig> {
public:
    static constexpr int __col_count = 5;
};

/// The rule that one grade of a node switches on.
class ElementTalentNodeGradeConfig : public Object {
public:
    int Id = 0;
    int Grade = 0;
    int ElementTalentNodeId = 0;
    List<int> Condition;
    int RuleId = 0;
    Map<int, int> Cost;
    bool ShowAttribute = false;
    int BattlePower = 0;
};

class ElementTalentNodeGradeConfigTable : public ConfigTable<ElementTalentNodeGradeConfig> {
public:
    static constexpr int __col_count = 8;
};

class ElementTalentConditionConfig : public Object {
public:
    int Id = 0;
    int Type = 0;
    List<int> Done;
    std::string Desc;
};

class ElementTalentConditionConfigTable : public ConfigTable<ElementTalentConditionConfig> {
public:
    static constexpr int __col_count = 4;
};

class GlobalTalentValueConfig : public Object {
public:
    int Id = 0;
    int TalentLevel = 0;
    int TalentType = 0;  ///< 1 unlocks the skill value, 2 applies it at the start of a battle.
    List<int> ForbidMode;
    int TalentId = 0;
    int SkillValueId = 0;
    float Param = 0;
    Map<int, int> TalentStone;
    std::string Desc;
    int BattlePower = 0;
    int SkillTypeDesc = 0;
    std::string EffectiveMode;
};

class GlobalTalentValueConfigTable : public ConfigTable<GlobalTalentValueConfig> {
public:
    // Twelve, one for each field from `Id` to `EffectiveMode`.
    static constexpr int __col_count = 12;
};
