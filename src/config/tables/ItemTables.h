// Items and the boxes that hold them.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

class AssetRef;

class ItemConfig : public Object {
public:
    int Id = 0;
    int Type = 0;  ///< An `ItemType`.
    int Quality = 0;
    int RandomCardQuality = 0;
    std::string Remark;
    std::string Name;
    Ref<AssetRef> Icon;
    int LinkType = 0;  ///< 1 opens the card draw whose store id is `LinkParam`.
    std::string LinkParam;
    std::string GetSource;
    Ref<AssetRef> Background;
    std::string Description;
};

class ItemConfigTable : public ConfigTable<ItemConfig> {
public:
    static constexpr int __col_count = 12;
};

/// Keyed by the id of an item that opens into rewards.
class ItemBoxConfig : public Object {
public:
    int Id = 0;
    List<Ref<RewardItem>> FixedRewards;
    std::string RandomRewards;
    int DetailType = 0;  ///< Number of the tips popup; 0 for the default.
};

class ItemBoxConfigTable : public ConfigTable<ItemBoxConfig> {
public:
    static constexpr int __col_count = 4;
};

/// What a "box" reward names.
class DrawCardsConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    std::string Desc;
    int Icon = 0;         ///< Number of the picture set.
    std::string Items;    ///< Fixed contents: "id:count|...".
    int OutshowItem = 0;  ///< The hero presented in the store.
    List<Ref<RewardItem>> ShowItem;
    std::string DrawPool;
    std::string DrawRandomPool;
    int DisableLock = 0;
    int DisableMax = 0;
    int UseDynamic = 0;
    int DisabledNotHas = 0;

    /// The pool ids of `DrawPool` in order; empty when any piece is malformed.
    List<int> GetDrawPools() const;
};

class DrawCardsConfigTable : public ConfigTable<DrawCardsConfig> {
public:
    static constexpr int __col_count = 13;
};

/// `Items` of a draw box as item id to count. Kept out of the row, which holds its columns only.
NO_SCRIPT Map<int, int> FixedItems(const DrawCardsConfig& box);

/// What a "bonus" reward names.
class BonusBoxConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    int Channel = 0;
    Ref<RewardItem> Reward;
    int BoxNum = 0;
    List<int> RandomInterval;
    int GetTime = 0;
};

class BonusBoxConfigTable : public ConfigTable<BonusBoxConfig> {
public:
    static constexpr int __col_count = 8;
};

/// Keyed by the id of a collectable item.
class ActivityCollectorCardItemConfig : public Object {
public:
    int Id = 0;
    int Quality = 0;
    Ref<AssetRef> Frame;
    Ref<AssetRef> Icon;
    Ref<AssetRef> ShortFrame;
    Ref<AssetRef> ShortIcon;
    List<float> BgColor;
};

class ActivityCollectorCardItemConfigTable : public ConfigTable<ActivityCollectorCardItemConfig> {
public:
    static constexpr int __col_count = 7;
};
