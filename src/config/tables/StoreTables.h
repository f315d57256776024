// What the store sells, and the spending limits for minors.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"
#include "meta/store/ConsumeItem.h"

class AssetRef;

/// The kinds of product named by `InappConfig::ProductFunction`; other products name the screen that sells them.
enum class ShowType { Diamonds, ChapterPack };

/// A product sold for money.
class InappConfig : public Object {
public:
    int Id = 0;
    std::string Namedes;
    std::string Name;
    Ref<AssetRef> Icon;
    std::string GoogleProductId;
    std::string AppleProductId;
    std::string ProductFunction;  ///< The name of a `ShowType`, or "Gift" or another word.
    int ProductType = 0;
    float ShowOriginalPrice = 0;
    std::string ShowDiscount;
    float UsDollor = 0;
    float Rmb = 0;
    List<Ref<RewardItem>> Items;
    int DoubleCount = 0;  ///< How many purchases are doubled.
    List<int> FreeAdCount;
    std::string Description;
    int CumulativeNum = 0;
    int VoucherCoin = 0;  ///< The price in vouchers.

    /// The product's id in the platform's store.
    const std::string& ProductID() const { return GoogleProductId; }
};

class InappConfigTable : public ConfigTable<InappConfig> {
public:
    static constexpr int __col_count = 18;
};

/// Keyed by a price in vouchers.
class InappVoucherConfig : public Object {
public:
    int Id = 0;
    Map<std::string, int> Currency;  ///< Currency code to voucher count.
    Map<std::string, int> IosCurrency;
};

class InappVoucherConfigTable : public ConfigTable<InappVoucherConfig> {
public:
    static constexpr int __col_count = 3;
};

/// Ids run from 1 without gaps.
class AntiAddictionConfig : public Object {
public:
    int Id = 0;
    int Age = 0;  ///< Applies to players younger than this.
    int PurchaseOnce = 0;
    int PurchaseTotal = 0;
    std::string PurchaseOnceHint;
    std::string PurchaseTotalHint;
};

class AntiAddictionConfigTable : public ConfigTable<AntiAddictionConfig> {
public:
    static constexpr int __col_count = 6;
};

/// A pack offered once its chapter is passed.
class StoreChapterConfig : public Object {
public:
    int Id = 0;
    int ChapterId = 0;
    int StoreId = 0;  ///< An `InappConfig` id.
    std::string Name;
    Ref<AssetRef> Res;
    int Count = 0;  ///< How often it can be bought.
    List<Ref<RewardItem>> Items;
};

class StoreChapterConfigTable : public PostProcessedConfigTable<StoreChapterConfig> {
public:
    static constexpr int __col_count = 7;
};

class StoreDrawCardLvConfig : public Object {
public:
    int Id = 0;
    int Exp = 0;
};

class StoreDrawCardLvConfigTable : public PostProcessedConfigTable<StoreDrawCardLvConfig> {
public:
    static constexpr int __col_count = 2;
};

class StoreDrawCardsConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int UnlockChapter = 0;
    List<Ref<App::Store::ConsumeItem>> PreCost;  ///< Tried before `Cost`; an entry may be empty.
    Map<int, int> Cost;
    Map<int, int> ChapterBox;
    int Exp = 0;
    Map<int, int> LvBox;  ///< Lowest draw level to `DrawCardsConfig` id.
};

/// The `DrawCardsConfig` id of a store draw box at a draw level: that of the highest `LvBox` level not above it; 0
/// below the first. Kept out of the row, which holds its columns only.
NO_SCRIPT int DrawBoxIdAt(const StoreDrawCardsConfig& row, int level);

class StoreDrawCardsConfigTable : public PostProcessedConfigTable<StoreDrawCardsConfig> {
public:
    static constexpr int __col_count = 8;
};

/// Gold for gems.
class StoreExchangeConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    int Gem = 0;
    int Count = 0;
    int Offlinetime = 0;
    List<int> FreeAdCount;  ///< The unpaid exchanges in order: 1 free, 2 after an advert.
};

class StoreExchangeConfigTable : public PostProcessedConfigTable<StoreExchangeConfig> {
public:
    static constexpr int __col_count = 7;
};
