/*
 * Merges updates received as JSON into the held lords, equipment and talent, and answers queries
 * about who wears what. UpdateInfo reads each key that is present and hands its records to the
 * merge methods, which compare them with the held state, change what differs and send events.
 * Lords missing from an update are kept, whereas the equipment is a full set and anything missing
 * from it is deleted. State is changed before its event goes out, so listeners read the new
 * values.
 */
#include "data/models/Lords.h"

#include "base/Errors.h"
#include "base/Parse.h"
#include "config/ConfigManager.h"
#include "config/tables/LordEquipTables.h"
#include "engine/reflect/JsonMapping.h"

namespace UserData {

using App::Lord::Lord;
using App::Lord::LordEquip;
using App::Lord::LordTalent;
using Engine::FromJson;

namespace {

/// The value's text as a decimal integer: a fraction, a null or anything else fails.
int ReadId(const Json& value) {
    return ParseInt(value.ToString());
}

/// A key's value that is present: null has the wrong shape for every key and fails like any other.
const Json& Present(const Json& value, const char* key) {
    if (value.IsNull()) throw NullReferenceError(std::string("No value for the lords' ") + key);
    return value;
}

/// A key's records by id: a null record has the wrong shape as well, and fails the whole key.
template <class Record>
Map<int, Ref<Record>> ReadRecords(const Json& value, const char* key) {
    Map<int, Ref<Record>> records = FromJson<Map<int, Ref<Record>>>(Present(value, key));
    if (records.Values().Any([](const Ref<Record>& record) { return !record; })) {
        throw NullReferenceError(std::string("A null record among the lords' ") + key);
    }
    return records;
}

bool HaveSameItems(const List<int>& a, const List<int>& b) {
    // Order does not matter: {3, 5} matches {5, 3}. Both directions are needed, since with equal
    // counts every item of {1, 1, 2} is in {1, 2, 3}, yet 3 is not in the first.
    return a.Count() == b.Count() && a.All([&](int item) { return b.Contains(item); }) &&
           b.All([&](int item) { return a.Contains(item); });
}

}  // namespace

void Lords::UpdateInfo(const Json& data) {
    // Accepts either an object or a string that contains one as JSON text.
    const Json update = (data.IsString() ? Json::Parse(data.AsString()) : data).AsObject();
    if (const Json* id = update.Find("curLord")) {
        // Stores the new id and compares the old one in a single step, so receiving the id already
        // held sends no event.
        if (const int received = ReadId(*id); std::exchange(curLord, received) != received) {
            DispatchEvent<LordSelectedChange>();
        }
    }
    if (const Json* id = update.Find("maxId")) maxId = ReadId(*id);
    if (const Json* received = update.Find("lords")) {
        // All records are read and checked before the first merge, so a bad one leaves the lords
        // unchanged. Keys handled earlier, curLord and maxId, have been applied by then.
        for (const auto& [id, lord] : ReadRecords<Lord>(*received, "lords")) MergeLord(id, lord);
    }
    // Cleared even when the update has no equipment, so the list describes the latest update
    // alone.
    _refinedList->Clear();
    if (const Json* received = update.Find("equips")) {
        // Without the key the equipment stays as it is; an empty set under the key removes all of
        // it.
        MergeEquips(ReadRecords<LordEquip>(*received, "equips"));
    }
    if (const Json* received = update.Find("talent")) {
        MergeTalent(*FromJson<Ref<LordTalent>>(Present(*received, "talent")));
    }
}

void Lords::MergeLord(int id, const Ref<Lord>& received) {
    const Ref<Lord> held = GetLordById(id);
    // Mends a crash: a null lord already held (a damaged store, a script) is replaced rather than merged into.
    if (!held) {
        // Qualified because plain `Lords` inside this class means the class itself. The received
        // object is stored whole, and no star, level or equipment events follow for a new lord.
        BaseLords::Lords.Set(id, received);
        return DispatchEvent<ActivateNewLord>(id);
    }
    // The three parts are compared independently, so one update can send up to three events for a
    // lord.
    if (held->Star() != received->Star()) {
        held->UpdateStar(received->Star());
        DispatchEvent<LordStarUp>(id);
    }
    if (held->Level() != received->Level()) {
        held->UpdateLevel(received->Level());
        DispatchEvent<LordLevelUp>(id);
    }
    if (!HaveSameItems(*held->LordEquips(), *received->LordEquips())) {
        held->UpdateEquips(received->LordEquips());
        DispatchEvent<LordEquipStageChange>();
    }
}

void Lords::MergeEquips(const Map<int, Ref<LordEquip>>& received) {
    List<int> added;
    for (const auto& [guid, equip] : received) {
        const Ref<LordEquip> held = GetEquipByGuid(guid);
        if (!held) {
            added.Add(guid);
            Equips.Set(guid, equip);
            // A new item is reported through `added` alone, without level or refine events.
            continue;
        }
        if (held->Level() != equip->Level()) {
            held->UpdateEquipLevel(equip->Level());
            DispatchEvent<EquipLevelChange>(guid);
        }
        // A changed config id under the same guid counts as a refinement; these are collected and
        // sent together at the end.
        if (held->ConfigId() != equip->ConfigId()) {
            held->UpdateEquipConfigId(equip->ConfigId());
            _refinedList->Add(guid);
        }
    }

    // Goes through the keys rather than the map, because entries are removed on the way. Holding
    // 1, 2, 3 and receiving 2, 3, 4 adds 4 and removes 1.
    for (const int guid : equips->Keys()) {
        if (!received.ContainsKey(guid) && equips->Remove(guid)) _equipDeleted = true;
    }
    // Sent after additions and removals are both done, so listeners see the final set. Level
    // changes were already announced during the loop.
    if (!added.IsEmpty()) DispatchEvent<GetNewEquip>(added);
    if (_equipDeleted) DispatchEvent<EquipDeleted>();
    if (!_refinedList->IsEmpty()) DispatchEvent<EquipRefineChange>(_refinedList);
    // Reset after its event, so the next update does not report this deletion again.
    _equipDeleted = false;
}

void Lords::MergeTalent(const LordTalent& received) {
    // Compares before setting, so an unchanged level sends no event.
    if (talent->NormalLevel() != received.NormalLevel()) {
        talent->SetNormalLevel(received.NormalLevel());
        DispatchEvent<LordTalentNormalChange>();
    }
    if (talent->SkillLevel() != received.SkillLevel()) {
        talent->SetSkillLevel(received.SkillLevel());
        DispatchEvent<LordTalentSkillChange>();
    }
}

const ListRef<int>& Lords::GetRefinedList() const {
    // The same list is cleared and refilled by the next update; copy it to keep the result.
    return _refinedList;
}

Ref<Lord> Lords::GetLordById(int lordId) const {
    return lords->GetOrDefault(lordId);
}

int Lords::GetLordCount() const {
    return lords->Count();
}

Ref<LordEquip> Lords::GetEquipByGuid(int equipGuid) const {
    return equips->GetOrDefault(equipGuid);
}

List<int> Lords::GetEquipGuids() const {
    // The guids alone; GetEquips hands out the held map itself, so changes made through that reach
    // the model.
    return equips->Keys();
}

MapRef<int, Ref<LordEquip>> Lords::GetEquips() const {
    return equips;
}

Ref<Lord> Lords::GetLordByEquipId(int equipGuid) const {
    // Mends a crash: a null lord held (a damaged store, a script) would make every equipment query throw.
    return lords->Values().Find([&](const Ref<Lord>& lord) { return lord && lord->LordEquips()->Contains(equipGuid); });
}

bool Lords::CheckBeEquipped(int equipGuid) const {
    return GetLordByEquipId(equipGuid) != nullptr;
}

bool Lords::CheckEquipInLord(int equipGuid) const {
    // Looks at all lords, just as CheckBeEquipped does, not at one in particular.
    return CheckBeEquipped(equipGuid);
}

bool Lords::CheckEquippedInCurrentLord(int equipGuid) const {
    const Ref<Lord> lord = GetLordById(curLord);
    // Limited to the selected lord, and false when that lord is not held.
    return lord && lord->LordEquips()->Contains(equipGuid);
}

int Lords::GetLordEquipGuidByPart(int lordId, int part) const {
    const Ref<Lord> lord = GetLordById(lordId);
    if (!lord) return 0;
    // Goes from guid to item to config row to part. If guid 11 has a row with part 1 and guid 12
    // one with part 2, asking for part 2 gives 12. Guids without a held item or a row are passed
    // over.
    return lord->LordEquips()->Find([&](int guid) {
        const Ref<LordEquip> equip = GetEquipByGuid(guid);
        if (!equip) return false;
        const auto row = ConfigManager::GetConfig<LordEquipConfigTable>()->GetRowData(equip->ConfigId());
        return row && row->Part == part;
    });
}

bool Lords::GetAppearLordByActivityID(int activityId, int& lordId) const {
    // The result tells whether a lord was set for the activity; check it before using lordId.
    return ActivityLordAppear.TryGetValue(activityId, lordId);
}

void Lords::SetActivityAppearLord(int id, int lordId) {
    ActivityLordAppear.Set(id, lordId);
}

}  // namespace UserData
