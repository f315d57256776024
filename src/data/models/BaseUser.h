// The stored fields of the account, its progress and its settings.
#pragma once

#include "data/models/ModelPrelude.h"
#include "meta/store/GiftSaveData.h"

namespace UserData {

// Each scalar has a getter and a setter, and the setter passes the field's own name to Store as
// its key. The containers are public objects that the constructor binds to the protected fields of
// the same name in lower case. The key text must stay equal to the field name in both places.
class BaseUser : public DataModel {
public:
    BaseUser();

    // Resets every field whatever its DB_VALUE marking, so settings and other Permanent values
    // also return to their defaults.
    void InitData() override;

    // Gives a reference to the field itself, so a later SetId or InitData changes what the caller
    // sees. Copy it to keep the old id.
    const std::string& Id() const { return id; }
    void SetId(const std::string& value) { Store(id, value, "id"); }
    /// The chapter of the battle being set up.
    int Chapter() const { return chapter; }
    // Assigns without Store, in line with the None marking of the field. The same holds for
    // isAuditing and internalChapter.
    void SetChapter(int value) { chapter = value; }
    int NewChapter() const { return newChapter; }
    void SetNewChapter(int value) { Store(newChapter, value, "newChapter"); }
    /// The last chapter whose first clear has been announced.
    int FirstPassChapter() const { return firstPassChapter; }
    void SetFirstPassChapter(int value) { Store(firstPassChapter, value, "firstPassChapter"); }
    int64_t LastEnergyRecoverTime() const { return lastEnergyRecoverTime; }
    void SetLastEnergyRecoverTime(int64_t value) { Store(lastEnergyRecoverTime, value, "lastEnergyRecoverTime"); }
    bool FirstLogin() const { return firstLogin; }
    void SetFirstLogin(bool value) { Store(firstLogin, value, "firstLogin"); }
    bool SettingMusic() const { return settingMusic; }
    void SetSettingMusic(bool value) { Store(settingMusic, value, "settingMusic"); }
    bool SettingSound() const { return settingSound; }
    void SetSettingSound(bool value) { Store(settingSound, value, "settingSound"); }
    bool SettingVibrate() const { return settingVibrate; }
    void SetSettingVibrate(bool value) { Store(settingVibrate, value, "settingVibrate"); }
    int AdEnergyRecoverCount() const { return adEnergyRecoverCount; }
    // Takes the new total, not an increment: to go from 2 to 3 the caller passes
    // AdEnergyRecoverCount() + 1. The other counters work the same way, and none of them checks a
    // range.
    void SetAdEnergyRecoverCount(int value) { Store(adEnergyRecoverCount, value, "adEnergyRecoverCount"); }
    int PurchaseEnergyRecoverCount() const { return purchaseEnergyRecoverCount; }
    void SetPurchaseEnergyRecoverCount(int value) {
        Store(purchaseEnergyRecoverCount, value, "purchaseEnergyRecoverCount");
    }
    int BattleSpeedGear() const { return battleSpeedGear; }
    void SetBattleSpeedGear(int value) { Store(battleSpeedGear, value, "battleSpeedGear"); }
    int GemFreeCount() const { return gemFreeCount; }
    void SetGemFreeCount(int value) { Store(gemFreeCount, value, "gemFreeCount"); }
    int PlayerLv() const { return playerLv; }
    void SetPlayerLv(int value) { Store(playerLv, value, "playerLv"); }
    int64_t NovicePackActiveTime() const { return novicePackActiveTime; }
    void SetNovicePackActiveTime(int64_t value) { Store(novicePackActiveTime, value, "novicePackActiveTime"); }
    /// Server time of the last daily rollover, in Unix seconds.
    int64_t LastLoginDay() const { return lastLoginDay; }
    // Holds a moment in seconds, not a day number, so two values on the same day can differ by up
    // to 86399. The default 0 is the start of 1970 and therefore reads as a day long past.
    void SetLastLoginDay(int64_t value) { Store(lastLoginDay, value, "lastLoginDay"); }
    int ResurrectionDailyCount() const { return resurrectionDailyCount; }
    // Apart from InitData nothing in this class returns the count to 0; the daily reset has to
    // come from the caller.
    void SetResurrectionDailyCount(int value) { Store(resurrectionDailyCount, value, "resurrectionDailyCount"); }
    int DrawCardCount() const { return drawCardCount; }
    void SetDrawCardCount(int value) { Store(drawCardCount, value, "drawCardCount"); }
    bool GotFirstRecharge() const { return gotFirstRecharge; }
    // Independent of payCount and the two money totals: storing one of them leaves the others as
    // they are, so the caller updates each.
    void SetGotFirstRecharge(bool value) { Store(gotFirstRecharge, value, "gotFirstRecharge"); }
    int PayCount() const { return payCount; }
    void SetPayCount(int value) { Store(payCount, value, "payCount"); }
    int ConsecutiveFailedTimes() const { return consecutiveFailedTimes; }
    // The caller both counts up and ends the run by storing 0.
    void SetConsecutiveFailedTimes(int value) { Store(consecutiveFailedTimes, value, "consecutiveFailedTimes"); }
    int ChapterEnhanceCount() const { return chapterEnhanceCount; }
    void SetChapterEnhanceCount(int value) { Store(chapterEnhanceCount, value, "chapterEnhanceCount"); }
    /// The next chapter battle gets the advert bonus.
    bool ChapterEnhance() const { return chapterEnhance; }
    // Separate from chapterEnhanceCount: switching the flag does not count a use.
    void SetChapterEnhance(bool value) { Store(chapterEnhance, value, "chapterEnhance"); }
    int ChapterWinBoxCount() const { return chapterWinBoxCount; }
    void SetChapterWinBoxCount(int value) { Store(chapterWinBoxCount, value, "chapterWinBoxCount"); }
    int DrawCardExp() const { return drawCardExp; }
    // Stores the number alone. Reaching a threshold does not raise drawCardLv, which the caller
    // sets itself.
    void SetDrawCardExp(int value) { Store(drawCardExp, value, "drawCardExp"); }
    int DrawCardLv() const { return drawCardLv; }
    void SetDrawCardLv(int value) { Store(drawCardLv, value, "drawCardLv"); }
    bool IsHoliday() const { return isHoliday; }
    void SetIsHoliday(bool value) { Store(isHoliday, value, "isHoliday"); }
    /// 0 while unverified.
    int Age() const { return age; }
    // Storing 0 puts the account back to unverified, as InitData does.
    void SetAge(int value) { Store(age, value, "age"); }
    float RechargeAmount() const { return rechargeAmount; }
    // A float holds most decimal fractions approximately, 0.1 for example, so compare the total
    // with a threshold rather than for equality. The same goes for payMoney.
    void SetRechargeAmount(float value) { Store(rechargeAmount, value, "rechargeAmount"); }
    bool IsAuditing() const { return isAuditing; }
    // Not stored, so the value has to be set again after the model is reset or built anew.
    void SetIsAuditing(bool value) { isAuditing = value; }
    bool X3SpeedWithAd() const { return x3SpeedWithAd; }
    void SetX3SpeedWithAd(bool value) { Store(x3SpeedWithAd, value, "x3SpeedWithAd"); }
    int CurrentElementTower() const { return currentElementTower; }
    void SetCurrentElementTower(int value) { Store(currentElementTower, value, "currentElementTower"); }
    int64_t CreateAt() const { return createAt; }
    void SetCreateAt(int64_t value) { Store(createAt, value, "createAt"); }
    int InternalChapter() const { return internalChapter; }
    void SetInternalChapter(int value) { internalChapter = value; }
    float PayMoney() const { return payMoney; }
    // A second total beside rechargeAmount, with a different DB_VALUE marking; neither is derived
    // from the other.
    void SetPayMoney(float value) { Store(payMoney, value, "payMoney"); }
    bool GotVipReward() const { return gotVipReward; }
    void SetGotVipReward(bool value) { Store(gotVipReward, value, "gotVipReward"); }

    /// Chapter id to best record.
    DBDictionary<int, int> Chapters;
    /// Box id to 1 once opened.
    DBDictionary<int, int> ChapterBoxes;
    /// The skills kept between main-chapter battles.
    DBDictionary<int, float> RetainSkills;
    // This and the other containers work on their field only once the constructor has bound them.
    // A container added here needs its own BindContainer line, with the field and its name.
    DBDictionary<int, int> DrawCardTimes;
    DBDictionary<int, int> GemDoubleCountUsed;
    DBDictionary<int, int> PurchaseChapter;
    DBDictionary<int, int> LastFreeDrawCardTime;
    DBDictionary<int, int> ExchangeMoneyAdCount;
    // The records are held through Ref, unlike the plain numbers of most other containers.
    DBDictionary<int, Ref<App::Gifts::GiftSaveData>> GiftGroupCd;
    /// Gift id to times bought.
    DBDictionary<int, int> GiftPurchaseCount;
    DBDictionary<int, Ref<App::Gifts::GiftSaveData>> GiftShowTime;
    DBList<int> GiftGetHeroes;
    DBList<int> GiftPermanent;
    /// Slot, from 1, to the trigger drawn for it.
    DBDictionary<int, int> StarGiftSlot;
    // The values are int64_t here, while the other number maps hold int or float.
    DBDictionary<int, int64_t> TripleGift;
    DBList<int> TripleGiftBuy;

protected:
    // Runs at the end of InitData, after all fields have their defaults. The call made during
    // construction ends in this empty body, because virtual calls in a base constructor do not
    // reach a derived class. An override therefore takes effect from the first later InitData on.
    virtual void InitDataFinish() {}

    // None of these fields has an initialiser; InitData gives each its first value. Renaming one
    // also means changing the key in its setter or its binding.
    DB_VALUE(Save, Local, Remote) std::string id;
    // None goes together with a setter that bypasses Store. Changing the marking of such a field
    // means changing its setter too.
    DB_VALUE(None, Local, Local) int chapter;
    DB_VALUE(Save, Local, Local) int newChapter;
    DB_VALUE(Save, Local, Local) int firstPassChapter;
    DB_VALUE(Save, Remote, Remote) int64_t lastEnergyRecoverTime;
    DB_VALUE(Save, Local, Local) bool firstLogin;
    // In this class the maps held through MapRef are those marked Remote, Remote, and the
    // containers held by value are marked Local, Local. InitData treats the two kinds differently:
    // Renew for the first, Clear for the second.
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> chapters;
    DB_VALUE(Permanent, Local, Local) bool settingMusic;
    DB_VALUE(Permanent, Local, Local) bool settingSound;
    DB_VALUE(Permanent, Local, Local) bool settingVibrate;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> chapterBoxes;
    DB_VALUE(Save, Remote, Remote) int adEnergyRecoverCount;
    DB_VALUE(Save, Remote, Remote) int purchaseEnergyRecoverCount;
    DB_VALUE(Permanent, Local, Local) int battleSpeedGear;
    DB_VALUE(Permanent, Local, Local) Map<int, float> retainSkills;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> drawCardTimes;
    DB_VALUE(Save, Remote, Remote) int gemFreeCount;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> gemDoubleCountUsed;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> purchaseChapter;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> lastFreeDrawCardTime;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> exchangeMoneyAdCount;
    DB_VALUE(Save, Remote, Remote) int playerLv;
    DB_VALUE(Save, Local, Remote) int64_t novicePackActiveTime;
    DB_VALUE(Save, Remote, Remote) int64_t lastLoginDay;
    DB_VALUE(Save, Local, Local) int resurrectionDailyCount;
    // The last two arguments differ here, as they do for id, novicePackActiveTime,
    // chapterEnhanceCount and chapterWinBoxCount, so do not copy the marking of a neighbour.
    DB_VALUE(Save, Remote, Local) int drawCardCount;
    DB_VALUE(Save, Remote, Remote) bool gotFirstRecharge;
    DB_VALUE(Save, Remote, Remote) int payCount;
    DB_VALUE(Permanent, Local, Local) Map<int, Ref<App::Gifts::GiftSaveData>> giftGroupCd;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int> giftPurchaseCount;
    DB_VALUE(Permanent, Local, Local) Map<int, Ref<App::Gifts::GiftSaveData>> giftShowTime;
    DB_VALUE(Permanent, Local, Local) int consecutiveFailedTimes;
    DB_VALUE(Permanent, Local, Local) List<int> giftGetHeroes;
    DB_VALUE(Permanent, Local, Local) List<int> giftPermanent;
    DB_VALUE(Save, Remote, Local) int chapterEnhanceCount;
    DB_VALUE(Permanent, Local, Local) bool chapterEnhance;
    DB_VALUE(Save, Remote, Local) int chapterWinBoxCount;
    // This and drawCardLv are the two fields that combine Permanent with Remote; the other
    // Permanent ones are Local, Local.
    DB_VALUE(Permanent, Remote, Remote) int drawCardExp;
    DB_VALUE(Permanent, Remote, Remote) int drawCardLv;
    DB_VALUE(Save, Local, Local) bool isHoliday;
    DB_VALUE(Save, Local, Local) int age;
    DB_VALUE(Save, Local, Local) float rechargeAmount;
    DB_VALUE(Save, Local, Local) Map<int, int> starGiftSlot;
    DB_VALUE(None, Local, Local) bool isAuditing;
    DB_VALUE(Permanent, Local, Local) bool x3SpeedWithAd;
    DB_VALUE(Save, Local, Local) Map<int, int64_t> tripleGift;
    DB_VALUE(Save, Local, Local) List<int> tripleGiftBuy;
    DB_VALUE(Permanent, Local, Local) int currentElementTower;
    DB_VALUE(Save, Remote, Remote) int64_t createAt;
    DB_VALUE(None, Local, Local) int internalChapter;
    DB_VALUE(Save, Remote, Remote) float payMoney;
    DB_VALUE(Save, Remote, Remote) bool gotVipReward;
};

}  // namespace UserData
