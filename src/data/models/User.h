// The player's account and progress.
#pragma once

#include "base/DateTime.h"
#include "data/models/BaseUser.h"
#include "foundation/Events.h"

namespace UserData {

/// The highest chapter has changed.
class ChapterUpdateEvent : public EventBase<> {};
/// The reply to a sweep has been applied.
class WipeUpdateEvent : public EventBase<> {};

class User : public BaseUser, public GlobalEventSender {
public:
    void InitData() override;

    bool IsNoAds() const;
    /// The highest chapter reached below `MainChapterMaxId`; at least 1.
    int MaxChapter() const;
    /// `MaxChapter`, but no higher than the chapter table goes.
    int SafeMaxChapter() const;
    int GetChapterHighestRecord(int chapterId) const;
    void NotifyUpdateChapter();

    /// On a new UTC date of the server, resets the daily values and fetches the player data again.
    void UpdateLastDay();

    bool TripleGiftHasBuy(int giftId) const;
    void AddTripleGiftBuy(int giftId);
    void RemoveTripleGiftBuy(int giftId);
    void ClearTripleGiftBuyList();

    // Set by scripts, and kept in memory only.
    int ChapterId() const { return _chapterId; }
    void SetChapterId(int value) { _chapterId = value; }
    int TotalMergeMaxHeroCount() const { return _totalMergeMaxHeroCount; }
    void SetTotalMergeMaxHeroCount(int value) { _totalMergeMaxHeroCount = value; }

private:
    int _chapterId = 0;
    int _totalMergeMaxHeroCount = 0;
    /// The fetched data may bring the old `lastLoginDay` back; one rollover a date is enough.
    DateTime _rolledOverOn;
};

}  // namespace UserData
