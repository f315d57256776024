// Decides which gift packs are on offer, and until when.
#pragma once

#include "config/GiftTriggerType.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"
#include "meta/store/GiftSaveData.h"
#include "meta/store/gifts/GiftEvents.h"

class GiftConfig;
class GiftTriggerConfig;

namespace App::Gifts {

/// Its times are those of `Now`. An `int type` is a `GiftTriggerType`, as tables and player data hold it.
class GiftManager : public Singleton<GiftManager>, public GlobalEventSender {
public:
    using Triggers = List<Ref<GiftTriggerConfig>>;

    /// The gifts whose home entrance was tapped in this run.
    List<int> GiftClickEntrance;

    /// Seconds since 1970 by the local wall clock, which is not Unix time.
    static int64_t Now();
    /// The seconds left until `endTime`.
    int64_t GetGiftExpiredTime(int64_t endTime) const { return endTime - Now(); }

    /// Drops the stored offers and cool-downs that have ended, and restarts the timers of the others.
    void InitData();

    void CheckHomeChapterTriggerGift();
    void CheckFailedTriggerGift();
    void CheckReviveTriggerGift();
    void CheckGetHeroesTriggerGift();
    /// Tries the owned heroes that can still rise, in random order.
    void ReCheckHeroesTriggerGift(GiftTriggerType type);
    // True when a gift was offered.
    bool CheckHeroesTriggerGift(int heroId, GiftTriggerType type);
    bool CheckGetItemTriggerGift(int triggerValue);

    /// Puts a gift on offer. With a trigger, groups cool down: its own until midnight, or else those of its `CdGroup`.
    void AddNewShowGiftLayer(const Ref<GiftConfig>& giftConfig, int type,
                             const Ref<GiftTriggerConfig>& giftTriggerConfig, bool endOfDay, bool show);
    void RemoveShowGift(int giftId);
    /// A random one of the follow-ups that can still be bought, or none.
    Ref<GiftConfig> GetNextGiftConfig(const Ref<GiftConfig>& giftConfig) const;
    void NotifyShowGiftChanged(bool showInShop);

    /// Sees that every open star slot has a gift on offer.
    void CheckStarTriggerGift();
    /// `index` counts from 0.
    void CheckTriggerStarGift(int index, const Triggers& triggers);
    /// Replaces a bought star gift by its follow-up.
    void AddNextGift(int giftID, int triggerID);
    /// Draws another trigger for the slot that holds this one.
    void StarGiftEnd(int giftID, int triggerID);

private:
    bool CheckTriggerAndShowGift(const Triggers& triggers, bool endOfDay = false);
    void OfferByTrigger(const Ref<GiftConfig>& gift, const Ref<GiftTriggerConfig>& trigger, bool endOfDay = false);
    void SetShowGift(int giftId, const Ref<GiftSaveData>& offer, const Ref<GiftTriggerConfig>& trigger);
    void OpenEntryScreen(int giftId) const;
    void SetGroupCdTime(int groupId, int64_t endTime, int type);
    void EndGroupCd(int groupId);
    void ExpireStoredGift(int giftId);
    void CheckTimer();
    static int64_t GetEndTime(const std::string& timeLimit);

    /// 0 for a gift that a star slot looks after, else its id.
    static int CheckGift(int giftID);
    void InitStarGiftGroup();
    static Triggers LoadStarGiftGroup(int group);
    Triggers GetTriggerPool(int group, int currentTriggerID) const;
    static int GetTriggerFirstGift(const Ref<GiftTriggerConfig>& triggerConfig);
    static int GetRandomStarGiftTriggerID(const Triggers& triggers);
    static bool CheckStarGiftParam(const std::string& param);
    static void PrintLog(const std::string& title, const std::string& value);

    // Gift or group id to the id of its delayed call.
    Map<int, int> _giftTimers;
    Map<int, int> _giftGroupTimers;
    // By slot index.
    List<int> _starGiftSlotUnlockChapter;
    List<int> _starGiftSlotGroup;
    Map<int, Triggers> _starGiftGroupMap;
    /// The entry-storage row of the gift entry screen.
    int _mergeID = 101;
};

}  // namespace App::Gifts

using App::Gifts::GiftManager;
