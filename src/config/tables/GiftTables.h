// Gift packs and what offers them.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

class AssetRef;

class GiftConfig : public Object {
public:
    int Id = 0;
    std::string Desc;
    std::string Name;
    Ref<AssetRef> Entrance;
    int AutoShow = 0;
    int ShowInHome = 0;  ///< Above 0 it is listed, highest first.
    int PeriodgiftShowHome = 0;
    int ShowInPage = 0;
    std::string TimeLimit;  ///< "D:days", "T:hours" or "M:minutes".
    List<Ref<RewardItem>> StarItem;
    Ref<AssetRef> Prefab;
    Ref<AssetRef> Icon;
    int Discount = 0;
    int PurchaseId = 0;  ///< An `InappConfig` id.
    List<Ref<RewardItem>> ShowItems;
    List<Ref<RewardItem>> Items;
    List<int> NextPurchaseId;    ///< Gifts that may follow.
    int PurchaseLimitCount = 0;  ///< -1 for no limit.
    List<int> OptionalPool;
};

class GiftConfigTable : public ConfigTable<GiftConfig> {
public:
    static constexpr int __col_count = 19;
};

class GiftTriggerConfig : public Object {
public:
    int Id = 0;
    std::string Des;
    List<int> Group;
    int TriggerType = 0;  ///< A `GiftTriggerType`.
    int TriggerValue = 0;
    std::string TriggerParam;  ///< "hero:lowest level:highest level", or empty.
    Map<int, int> CdGroup;     ///< Group to minutes of cool-down.
    List<int> GiftChain;       ///< Gift ids, offered in order.
};

class GiftTriggerConfigTable : public ConfigTable<GiftTriggerConfig> {
public:
    static constexpr int __col_count = 8;
};

/// Keyed by gift id.
class GiftResourseConfig : public Object {
public:
    int Id = 0;
    std::string Desc;
    Ref<AssetRef> Head;
};

class GiftResourseConfigTable : public ConfigTable<GiftResourseConfig> {
public:
    static constexpr int __col_count = 3;
};

class GiftBuyAllConfig : public Object {
public:
    int Id = 0;
    int GiftId = 0;
    int Sort = 0;
    List<int> Group;
    int Type = 0;
    List<Ref<RewardItem>> AdAward;
};

class GiftBuyAllConfigTable : public ConfigTable<GiftBuyAllConfig> {
public:
    static constexpr int __col_count = 6;
};

class GrowthFundConfig : public Object {
public:
    int Id = 0;
    int Stage = 0;
    int Score = 0;
    Ref<RewardItem> FreeAward;
    Ref<RewardItem> SmallFundAward;
    Ref<RewardItem> FundAward;
};

class GrowthFundConfigTable : public ConfigTable<GrowthFundConfig> {
public:
    static constexpr int __col_count = 6;
};

/// A screen that gathers several entries.
class EntryStorageConfig : public Object {
public:
    int Id = 0;
    std::string EntryName;
    Ref<AssetRef> EntryIcon;
    std::string Layer;  ///< Asset path of the screen.
    int EntryType = 0;
    int EntryPosition = 0;
    int EntrySort = 0;
    int GlobalSort = 0;
    List<int> Module;
};

class EntryStorageConfigTable : public ConfigTable<EntryStorageConfig> {
public:
    static constexpr int __col_count = 9;
};
