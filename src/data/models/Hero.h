// The player's heroes, the line-up and the guardian slots.
#pragma once

#include "battle/modes/LineupData.h"
#include "data/HeroUpdateEvent.h"
#include "data/models/BaseHero.h"
#include "foundation/Events.h"

namespace UserData {

using App::GamePlay::ChapterSource::GuardianHeroData;
using App::GamePlay::ChapterSource::HeroData;

/// Putting a hero into the line-up takes it out of the guardian slots, and the other way round.
/// Slot searches give -1 when they find nothing.
class Hero : public BaseHero, public GlobalEventSender {
public:
    /// Gives a new player the default heroes and fills the gaps of the line-up. Safe to repeat.
    void InitialDataSetting();
    /// False when the hero has become its demon-king form, whose id `newHeroId` then is.
    bool CheckHeroId(int heroId, int& newHeroId) const;
    void FixMainChapterDemonKingHero();
    void NotifyUpdateHero(int heroId, int level, int oldLevel);

    Map<int, int> GetHeroTalents(int heroID) const;
    Map<int, int> GetHeroEquip(int heroID) const;
    /// The empty record for a hero that is not owned, as is the next.
    HeroData GetHeroData(int heroID) const;
    GuardianHeroData GetAppearGuardianHero(int heroID) const;
    /// One record for each slot, also for empty ones. Reports the line-up to analytics.
    List<HeroData> GetAppearHeroes() const;
    List<GuardianHeroData> GetAppearGuardianHeroes() const;
    bool IsHeroAwake(int heroID) const;
    int GetHeroCountByLevel(int level) const;

    /// An index outside the line-up asks for the first empty slot. Gives the slot used, else `index`.
    int SetAppearHero(int heroId, int index);
    void RemoveAppearHero(int heroId);
    void ClearAppearHeroByID(int heroID);
    bool IsHeroAppeared(int heroID) const;
    bool IsAppearHeroFull() const;
    int GetAppearHeroIndex(int heroId) const;
    int GetAppearLocationIndex() const;

    void SetGuardianHero(int heroID, int index);
    int GetGuardianHero(int index) const;
    void ClearGuardianHeroByID(int heroID);
    int GetGuardianHeroCount() const;
    bool IsGuardianHeroFull() const;
    int GetGuardianHeroIndex(int heroId) const;
    int GetGuardianLocationIndex() const;

    // The line-ups of activities. The getters give the stored slots themselves, or none; the setters do not save.
    ListRef<int> GetAppearHeroByActivityID(int id);
    void SetActivityAppearHero(int id, int index, int heroID);
    ListRef<int> GetAppearGuardianHeroByActivityID(int id);
    void SetActivityAppearGuardianHero(int id, int index, int heroID);

private:
    bool Owns(int heroId) const;
    int CurrentForm(int heroId) const;
    int DefaultForSlot(int slot, const List<int>& defaults) const;
    ListRef<int> InCurrentForms(const ListRef<int>& slots) const;
};

}  // namespace UserData
