// Treasures and their stars.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

// Declares the rows of the treasure, treasure gift and star upgrade tables, each with a table
// class stating its column count. Treasure and upgrade rows both carry a `Quality`, and stars
// appear as map keys in the one and as the `Star` column in the other.
class AssetRef;

class TreasureConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    std::string Desc;
    Ref<AssetRef> Icon;
    int Quality = 0;
    int ExtraAttributeConfigId = 0;
    Map<int, float> StarAttributeValue;  ///< Star level to value.
    int FragmentItemId = 0;
    std::string UnlockCondition;
    Map<int, int> BattlePower;
};

class TreasureConfigTable : public ConfigTable<TreasureConfig> {
public:
    // Ten, one for each field from `Id` to `BattlePower`; a new column changes both together.
    static constexpr int __col_count = 10;
};

class TreasureGiftConfig : public Object {
public:
    int Id = 0;
    int Type = 0;
    int CostType = 0;
    int GiftId = 0;
    int Times = 0;
    List<Ref<RewardItem>> FreeReward;
    int Sort = 0;
};

class TreasureGiftConfigTable : public ConfigTable<TreasureGiftConfig> {
public:
    static constexpr int __col_count = 7;
};

class TreasureUpStarConfig : public Object {
public:
    int Id = 0;
    int Quality = 0;
    int Star = 0;
    int ConsumeFragmentCount = 0;
    std::string SpecialItem;
};

class TreasureUpStarConfigTable : public ConfigTable<TreasureUpStarConfig> {
public:
    static constexpr int __col_count = 5;
};
