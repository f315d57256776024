// What the lord wears.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

// Declares the rows for the lord's equipment, with separate tables for the pieces, their parts,
// their qualities and their levels. The rows carry data alone and refer to one another by number,
// so nothing here checks that a referenced row exists. Each table's column count matches the
// fields of its row.
class AssetRef;

class LordEquipConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int Part = 0;
    int Quality = 0;
    int RefineToEquip = 0;
    // Kept as raw text, while RefineReset below holds RewardItem objects.
    std::string RefineCost;
    List<Ref<RewardItem>> RefineReset;
    int ResetToEquip = 0;
    // An entry "7:100:5" names attribute 7 with a base of 100 and 5 per level; it stays one string
    // in the row.
    List<std::string> Attributes;  ///< "attribute:base:per level".
    // An entry from 4 to 70 means that rule 70 requires quality 4. The quality is the key, so a
    // piece has at most one rule for each quality.
    Map<int, int> LordRules;       ///< Required quality to rule id.
    Ref<AssetRef> Icon;
};

class LordEquipConfigTable : public ConfigTable<LordEquipConfig> {
public:
    static constexpr int __col_count = 11;
};

class LordEquipPartConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    int LevelMaterial = 0;
    List<int> RefineMaterial;
};

class LordEquipPartConfigTable : public ConfigTable<LordEquipPartConfig> {
public:
    static constexpr int __col_count = 5;
};

class LordEquipQualityConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int Quality = 0;
    int QualityGroup = 0;
    Ref<AssetRef> QualityBg;
    Ref<AssetRef> QualityRefineTag;
    Ref<AssetRef> QualityTag;
    Ref<AssetRef> QualityLockTag;
    int LevelMax = 0;
};

class LordEquipQualityConfigTable : public ConfigTable<LordEquipQualityConfig> {
public:
    static constexpr int __col_count = 9;
};

class LordEquipLevelConfig : public Object {
public:
    int Id = 0;
    int Level = 0;
    int Cost = 0;
    int MaterialCost = 0;
};

class LordEquipLevelConfigTable : public ConfigTable<LordEquipLevelConfig> {
public:
    static constexpr int __col_count = 4;
};
