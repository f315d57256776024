// Bonds between heroes, and transfers into demon kings.
#pragma once

#include "config/ConfigTable.h"

class AssetRef;

class HeroBondConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Picture;
    List<int> HeroId;
    std::string Desc;
    List<int> BondAssembleId;  ///< The stages, in order.
    int Sort = 0;
};

class HeroBondConfigTable : public ConfigTable<HeroBondConfig> {
public:
    static constexpr int __col_count = 7;
};

/// One stage of a bond.
class HeroBondAssembleConfig : public Object {
public:
    int Id = 0;
    int ConditionId = 0;       ///< A `HeroBondConditionType`.
    float ConditionParam = 0;  ///< The level that every hero needs.
    int EffectFieldId = 0;
    int EffectConditionType = 0;  ///< A `HeroBondEffectConditionType`.
    float EffectParam = 0;
};

class HeroBondAssembleConfigTable : public ConfigTable<HeroBondAssembleConfig> {
public:
    static constexpr int __col_count = 6;
};

class HeroDemonKingConfig : public Object {
public:
    int Id = 0;
    std::string Requirement;  ///< "origin hero:level".
    Map<int, int> Cost;
    int DemonHeroId = 0;
};

class HeroDemonKingConfigTable : public ConfigTable<HeroDemonKingConfig> {
public:
    static constexpr int __col_count = 4;
};
