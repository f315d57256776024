// The player's lords and their equipment, and the events that announce their changes.
#pragma once

#include "base/Json.h"
#include "data/models/BaseLords.h"
#include "foundation/Events.h"

namespace UserData {

class LordSelectedChange : public EventBase<> {};
/// What a lord wears has changed.
class LordEquipStageChange : public EventBase<> {};
class EquipDeleted : public EventBase<> {};
class LordTalentNormalChange : public EventBase<> {};
class LordTalentSkillChange : public EventBase<> {};

class LordEvent : public EventBase<int> {
public:
    int LordId() const { return Field1(); }
};

class ActivateNewLord : public LordEvent {};
class LordStarUp : public LordEvent {};
class LordLevelUp : public LordEvent {};
/// Sent only by scripts.
class LordEquipDataChange : public LordEvent {};

class GetNewEquip : public EventBase<List<int>> {
public:
    List<int> GetNewEquips() const { return Field1(); }
};

/// Carries the model's own list, which the next update empties.
class EquipRefineChange : public EventBase<ListRef<int>> {
public:
    const ListRef<int>& RefinedList() const { return Field1(); }
};

class EquipLevelChange : public EventBase<int> {
public:
    int LordEquipId() const { return Field1(); }
};

/// A query about something that is not held answers empty, 0 or false.
class Lords : public BaseLords, public GlobalEventSender {
public:
    /// Merges the server's update, or its text, and announces each difference. Saves only what is new.
    void UpdateInfo(const Json& data);
    /// The equipment whose row changed in the last update.
    const ListRef<int>& GetRefinedList() const;

    Ref<App::Lord::Lord> GetLordById(int lordId) const;
    int GetLordCount() const;

    Ref<App::Lord::LordEquip> GetEquipByGuid(int equipGuid) const;
    List<int> GetEquipGuids() const;
    MapRef<int, Ref<App::Lord::LordEquip>> GetEquips() const;
    Ref<App::Lord::Lord> GetLordByEquipId(int equipGuid) const;
    bool CheckBeEquipped(int equipGuid) const;
    bool CheckEquipInLord(int equipGuid) const;
    bool CheckEquippedInCurrentLord(int equipGuid) const;
    int GetLordEquipGuidByPart(int lordId, int part) const;

    bool GetAppearLordByActivityID(int activityId, int& lordId) const;
    void SetActivityAppearLord(int id, int lordId);

private:
    void MergeLord(int id, const Ref<App::Lord::Lord>& received);
    void MergeEquips(const Map<int, Ref<App::Lord::LordEquip>>& received);
    void MergeTalent(const App::Lord::LordTalent& received);

    ListRef<int> _refinedList = NewList<int>();
    /// True only between the removal walk of an update's equipment and the end of its merge.
    bool _equipDeleted = false;
};

}  // namespace UserData
