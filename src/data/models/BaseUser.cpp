/*
 * Puts the user model into its starting state and connects its public containers to the fields
 * behind them. The constructor first resets the fields and then binds each container to its field
 * under that field's name. InitData can be run again later to return the whole model to its
 * defaults. A new field needs a line in InitData, and a new container needs a binding as well.
 */
#include "data/models/BaseUser.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BaseUser::BaseUser() {
    // The qualified call names this class's version; a derived override could not run here in any
    // case, because the derived part is not yet constructed.
    BaseUser::InitData();
    BindContainer(*this, Chapters, chapters, "chapters");
    BindContainer(*this, ChapterBoxes, chapterBoxes, "chapterBoxes");
    BindContainer(*this, RetainSkills, retainSkills, "retainSkills");
    BindContainer(*this, DrawCardTimes, drawCardTimes, "drawCardTimes");
    BindContainer(*this, GemDoubleCountUsed, gemDoubleCountUsed, "gemDoubleCountUsed");
    BindContainer(*this, PurchaseChapter, purchaseChapter, "purchaseChapter");
    BindContainer(*this, LastFreeDrawCardTime, lastFreeDrawCardTime, "lastFreeDrawCardTime");
    BindContainer(*this, ExchangeMoneyAdCount, exchangeMoneyAdCount, "exchangeMoneyAdCount");
    BindContainer(*this, GiftGroupCd, giftGroupCd, "giftGroupCd");
    BindContainer(*this, GiftPurchaseCount, giftPurchaseCount, "giftPurchaseCount");
    BindContainer(*this, GiftShowTime, giftShowTime, "giftShowTime");
    BindContainer(*this, GiftGetHeroes, giftGetHeroes, "giftGetHeroes");
    BindContainer(*this, GiftPermanent, giftPermanent, "giftPermanent");
    BindContainer(*this, StarGiftSlot, starGiftSlot, "starGiftSlot");
    BindContainer(*this, TripleGift, tripleGift, "tripleGift");
    BindContainer(*this, TripleGiftBuy, tripleGiftBuy, "tripleGiftBuy");
}

// Assigns the fields directly instead of through Store. The scalars have no initialisers in the
// class, so one left out here would start with an indeterminate value.
void BaseUser::InitData() {
    id = "";
    chapter = 0;
    newChapter = 0;
    firstPassChapter = 0;
    lastEnergyRecoverTime = 0;
    firstLogin = true;
    // Maps held through MapRef go through Renew, while those held by value are cleared in place.
    Renew(chapters);
    settingMusic = true;
    settingSound = true;
    settingVibrate = true;
    Renew(chapterBoxes);
    adEnergyRecoverCount = 0;
    purchaseEnergyRecoverCount = 0;
    battleSpeedGear = 0;
    retainSkills.Clear();
    Renew(drawCardTimes);
    gemFreeCount = 0;
    Renew(gemDoubleCountUsed);
    Renew(purchaseChapter);
    Renew(lastFreeDrawCardTime);
    Renew(exchangeMoneyAdCount);
    // Levels start at 1, unlike the counters, which start at 0.
    playerLv = 1;
    novicePackActiveTime = 0;
    lastLoginDay = 0;
    resurrectionDailyCount = 0;
    drawCardCount = 0;
    gotFirstRecharge = false;
    payCount = 0;
    giftGroupCd.Clear();
    Renew(giftPurchaseCount);
    giftShowTime.Clear();
    consecutiveFailedTimes = 0;
    giftGetHeroes.Clear();
    giftPermanent.Clear();
    chapterEnhanceCount = 0;
    chapterEnhance = false;
    chapterWinBoxCount = 0;
    drawCardExp = 0;
    drawCardLv = 1;
    isHoliday = false;
    age = 0;
    rechargeAmount = 0;
    starGiftSlot.Clear();
    isAuditing = false;
    x3SpeedWithAd = false;
    tripleGift.Clear();
    tripleGiftBuy.Clear();
    currentElementTower = 0;
    createAt = 0;
    internalChapter = 0;
    payMoney = 0;
    gotVipReward = false;
    // Last, so that an override finds every default in place and may change it.
    InitDataFinish();
}

}  // namespace UserData
