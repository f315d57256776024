// The stored fields of the small player models.
#pragma once

#include "data/models/ModelPrelude.h"

namespace UserData {

// Defines the stored fields of the bag, bonus box and other small models. Every class has the same
// build: protected fields marked with `DB_VALUE` hold the data, and public containers or getter
// and setter pairs give access to it. Containers are bound to their fields in the constructor,
// while setters pass the field and its name to `Store`. `InitData` puts all fields back to their
// starting values and then calls `InitDataFinish`, which a derived model can override.
class BaseBag : public DataModel {
public:
    BaseBag();

    void InitData() override;

    /// Item id to count.
    DBDictionary<int, int> Contents;

protected:
    // During construction this empty version runs even if a derived class overrides it.
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) MapRef<int, int> contents;
};

class BaseBonusBox : public DataModel {
public:
    BaseBonusBox();

    void InitData() override;

    /// Box id to count.
    DBDictionary<int, int> Bonus;
    DBDictionary<int, int> Records;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) MapRef<int, int> bonus;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> records;
};

// Holds the day's counters beside the time of the last refresh. Nothing here looks at the clock,
// and setting `LastRefreshTime` leaves the counters alone, so the code that starts a new day has
// to set each of them itself or call `InitData`, which zeroes the time as well.
class BaseDailyReset : public DataModel {
public:
    BaseDailyReset();

    void InitData() override;

    int MopFreeCount() const { return mopFreeCount; }
    void SetMopFreeCount(int value) { Store(mopFreeCount, value, "mopFreeCount"); }
    int MopAdCount() const { return mopAdCount; }
    void SetMopAdCount(int value) { Store(mopAdCount, value, "mopAdCount"); }
    int MopGemCount() const { return mopGemCount; }
    void SetMopGemCount(int value) { Store(mopGemCount, value, "mopGemCount"); }
    int64_t LastRefreshTime() const { return lastRefreshTime; }
    // Takes 64 bits like the field; an `int` in between could not hold anything above 2147483647.
    void SetLastRefreshTime(int64_t value) { Store(lastRefreshTime, value, "lastRefreshTime"); }
    int BattlePassAdCount() const { return battlePassAdCount; }
    void SetBattlePassAdCount(int value) { Store(battlePassAdCount, value, "battlePassAdCount"); }
    int ChattingShoutADCount() const { return chattingShoutADCount; }
    void SetChattingShoutADCount(int value) { Store(chattingShoutADCount, value, "chattingShoutADCount"); }
    int ChattingShoutGemCount() const { return chattingShoutGemCount; }
    void SetChattingShoutGemCount(int value) { Store(chattingShoutGemCount, value, "chattingShoutGemCount"); }

    /// Game mode to automatic merges used today.
    DBDictionary<int, int> OneClickFormation;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) int mopFreeCount;
    DB_VALUE(Save, Remote, Remote) int mopAdCount;
    DB_VALUE(Save, Remote, Remote) int mopGemCount;
    DB_VALUE(Save, Remote, Remote) int64_t lastRefreshTime;
    DB_VALUE(Save, Remote, Remote) int battlePassAdCount;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> oneClickFormation;
    DB_VALUE(Save, Remote, Remote) int chattingShoutADCount;
    DB_VALUE(Save, Remote, Remote) int chattingShoutGemCount;
};

class BaseElementTalent : public DataModel {
public:
    BaseElementTalent();

    void InitData() override;

    /// Node id to grade.
    DBDictionary<int, int> Contents;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) MapRef<int, int> contents;
};

// Both its fields are marked `Permanent`, where the fields of the other models in this header are
// marked `Save`.
class BaseGallery : public DataModel {
public:
    BaseGallery();

    void InitData() override;

    DBList<int> MonsterOpen;
    /// Enemy id to kills.
    DBDictionary<int, int> MonsterRecords;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Permanent, Remote, Remote) ListRef<int> monsterOpen;
    DB_VALUE(Permanent, Remote, Remote) MapRef<int, int> monsterRecords;
};

// Funds 1 and 2 each have an unlock flag, while fund 0 has only its claim map. Nothing in this
// class ties the flags to the maps, so checking the flag before recording a claim is up to the
// caller.
class BaseGrowthFund : public DataModel {
public:
    BaseGrowthFund();

    void InitData() override;

    bool UnlockModule() const { return unlockModule; }
    void SetUnlockModule(bool value) { Store(unlockModule, value, "unlockModule"); }
    bool UnlockFund1() const { return unlockFund1; }
    void SetUnlockFund1(bool value) { Store(unlockFund1, value, "unlockFund1"); }
    bool UnlockFund2() const { return unlockFund2; }
    void SetUnlockFund2(bool value) { Store(unlockFund2, value, "unlockFund2"); }

    DBDictionary<int, int> ClaimFund0;
    DBDictionary<int, int> ClaimFund1;
    DBDictionary<int, int> ClaimFund2;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Local, Local) bool unlockModule;
    DB_VALUE(Save, Local, Local) bool unlockFund1;
    DB_VALUE(Save, Local, Local) bool unlockFund2;
    DB_VALUE(Save, Local, Local) Map<int, int> claimFund0;
    DB_VALUE(Save, Local, Local) Map<int, int> claimFund1;
    DB_VALUE(Save, Local, Local) Map<int, int> claimFund2;
};

class BaseModuleUnlocked : public DataModel {
public:
    BaseModuleUnlocked();

    void InitData() override;

    /// Module name to 1 once unlocked.
    DBDictionary<std::string, int> Contents;

protected:
    virtual void InitDataFinish() {}

    // The one map here with text keys, so a module name has to be spelled the same when it is
    // stored and when it is looked up.
    DB_VALUE(Save, Local, Local) Map<std::string, int> contents;
};

class BaseSkin : public DataModel {
public:
    BaseSkin();

    void InitData() override;

    /// Hero id to the skin it wears.
    DBDictionary<int, int> Used;
    // A list of its own, apart from `Used`: adding a skin here does not put it on a hero.
    DBList<int> Bought;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) MapRef<int, int> used;
    DB_VALUE(Save, Remote, Remote) ListRef<int> bought;
};

class BaseTreasure : public DataModel {
public:
    BaseTreasure();

    void InitData() override;

    DBDictionary<int, int> Contents;

protected:
    virtual void InitDataFinish() {}

    // Renewed by `InitData`; code outside the class reaches it through `Contents`.
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> contents;
};

}  // namespace UserData
