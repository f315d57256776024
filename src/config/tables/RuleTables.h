// The rules that chapters, equipment and talents bring into a battle.
#pragma once

#include "config/ConfigTable.h"

class AssetRef;

class RuleConfig : public Object {
public:
    int Id = 0;
    int Type = 0;             ///< A `RuleType`.
    List<int> EffectiveMode;  ///< The battle modes in which it is in force.
    int TypeParam = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    Ref<AssetRef> Background;
    float Value = 0;
    List<float> ExtraValues;
    std::string Description;  ///< Text key; {0} is `Value`, {1} `TypeParam`, then `ExtraValues`.
    int BattlePower = 0;
};

class RuleConfigTable : public ConfigTable<RuleConfig> {
public:
    static constexpr int __col_count = 11;
};
