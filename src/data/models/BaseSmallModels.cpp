/*
 * Resets and binds the storage of the small player models, all in the same two steps. The
 * constructor first runs `InitData`, which gives the fields their starting values, and then ties
 * each public container to its field under a storage name. `InitData` can run again on its own to
 * reset a model: it leaves the bindings alone and ends with the `InitDataFinish` hook.
 */
#include "data/models/BaseSmallModels.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BaseBag::BaseBag() {
    // Comes before the binding so that the field already has its starting value when the wrapper
    // is tied to it.
    BaseBag::InitData();
    BindContainer(*this, Contents, contents, "contents");
}

void BaseBag::InitData() {
    Renew(contents);
    InitDataFinish();
}

BaseBonusBox::BaseBonusBox() {
    BaseBonusBox::InitData();
    BindContainer(*this, Bonus, bonus, "bonus");
    BindContainer(*this, Records, records, "records");
}

void BaseBonusBox::InitData() {
    Renew(bonus);
    Renew(records);
    InitDataFinish();
}

BaseDailyReset::BaseDailyReset() {
    BaseDailyReset::InitData();
    BindContainer(*this, OneClickFormation, oneClickFormation, "oneClickFormation");
}

void BaseDailyReset::InitData() {
    // The counters are declared without initialisers, so a new one needs a line here or it starts
    // with an indeterminate value.
    mopFreeCount = 0;
    mopAdCount = 0;
    mopGemCount = 0;
    lastRefreshTime = 0;
    battlePassAdCount = 0;
    Renew(oneClickFormation);
    chattingShoutADCount = 0;
    chattingShoutGemCount = 0;
    InitDataFinish();
}

BaseElementTalent::BaseElementTalent() {
    BaseElementTalent::InitData();
    BindContainer(*this, Contents, contents, "contents");
}

void BaseElementTalent::InitData() {
    Renew(contents);
    InitDataFinish();
}

BaseGallery::BaseGallery() {
    BaseGallery::InitData();
    BindContainer(*this, MonsterOpen, monsterOpen, "monsterOpen");
    BindContainer(*this, MonsterRecords, monsterRecords, "monsterRecords");
}

void BaseGallery::InitData() {
    Renew(monsterOpen);
    Renew(monsterRecords);
    InitDataFinish();
}

BaseGrowthFund::BaseGrowthFund() {
    BaseGrowthFund::InitData();
    BindContainer(*this, ClaimFund0, claimFund0, "claimFund0");
    BindContainer(*this, ClaimFund1, claimFund1, "claimFund1");
    BindContainer(*this, ClaimFund2, claimFund2, "claimFund2");
}

void BaseGrowthFund::InitData() {
    unlockModule = false;
    unlockFund1 = false;
    unlockFund2 = false;
    // Held by value as a `Map`, so it is emptied in place; the fields of type `MapRef` and
    // `ListRef` go through `Renew`.
    claimFund0.Clear();
    claimFund1.Clear();
    claimFund2.Clear();
    InitDataFinish();
}

BaseModuleUnlocked::BaseModuleUnlocked() {
    BaseModuleUnlocked::InitData();
    BindContainer(*this, Contents, contents, "contents");
}

void BaseModuleUnlocked::InitData() {
    contents.Clear();
    InitDataFinish();
}

BaseSkin::BaseSkin() {
    BaseSkin::InitData();
    // The name passed in is that of the protected field, `used`, not of the wrapper `Used`.
    BindContainer(*this, Used, used, "used");
    BindContainer(*this, Bought, bought, "bought");
}

void BaseSkin::InitData() {
    Renew(used);
    Renew(bought);
    InitDataFinish();
}

BaseTreasure::BaseTreasure() {
    BaseTreasure::InitData();
    BindContainer(*this, Contents, contents, "contents");
}

void BaseTreasure::InitData() {
    Renew(contents);
    InitDataFinish();
}

}  // namespace UserData
