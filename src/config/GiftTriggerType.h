// The occasions on which gift packs are offered.
#pragma once

enum class GiftTriggerType {
    HomeChapter = 1,
    Failed,
    Revive,
    SeniorHero,
    BuyItem,
    NormalHero,
    MainHeroCheck,
    StarGift
};
