/*
 * Merges received battle power into the model's stored maps and single numbers, and answers
 * lookups from them. `UpdateData` hands each key of the reply to the `Merge` overload that fits
 * the field, and each overload reports whether it changed a value. A key or map entry that the
 * reply leaves out keeps its held value, so merging never removes an entry. The fields are merged
 * one after another, so when a later key fails, the earlier ones stay merged.
 */
#include "data/models/Power.h"

#include "base/Errors.h"
#include "engine/reflect/JsonMapping.h"

namespace UserData {

namespace {

/// A key that is present: null has the wrong shape for every key, and fails it like any other.
const Json& Present(const Json& value, const char* key) {
    if (value.IsNull()) throw NullReferenceError(std::string("No value for the power's ") + key);
    return value;
}

bool Differs(int held, int received) {
    return held != received;
}

// Compares the figures inside the records. Parsing makes new records each time, so comparing the
// handles would not tell whether a figure changed.
bool Differs(const Ref<App::UI::Power::HeroPowerData>& held, const Ref<App::UI::Power::HeroPowerData>& received) {
    return held->power != received->power || held->support != received->support;
}

/// An entry equal to the received one is left as it is.
template <class T>
bool Merge(Map<int, T>& held, const Json& reply, const char* key) {
    const Json* received = reply.Find(key);
    if (!received) return false;
    bool changed = false;
    for (const auto& [id, value] : Engine::FromJson<Map<int, T>>(Present(*received, key))) {
        const T* old = held.Find(id);
        // An id not held yet counts as a change even when its value is 0. With 5:100 and 7:40
        // held, receiving 5:100, 7:45 and 9:0 sets 7 and 9 and gives true.
        if (old && !Differs(*old, value)) continue;
        changed = true;
        held.Set(id, value);
    }
    return changed;
}

bool Merge(int& held, const Json& reply, const char* key) {
    const Json* received = reply.Find(key);
    if (!received) return false;
    const int value = Present(*received, key).AsInt();
    return std::exchange(held, value) != value;
}

}  // namespace

bool Power::UpdateData(const Json& data) {
    const Json reply = (data.IsString() ? Json::Parse(data.AsString()) : data).AsObject();
    bool changed = Merge(*heroes, reply, "heroes");
    // `|=` runs each merge whatever the earlier ones gave; a short-circuiting `||` would skip the
    // remaining keys after the first change.
    changed |= Merge(*lords, reply, "lords");
    changed |= Merge(*lordEquips, reply, "lordEquips");
    changed |= Merge(lordTalent, reply, "lordTalent");
    changed |= Merge(globalTalent, reply, "globalTalent");
    changed |= Merge(rune, reply, "rune");
    changed |= Merge(treasure, reply, "treasure");
    return changed;
}

int Power::GetHeroBaseBattlePower(int heroID) const {
    const auto* entry = heroes->Find(heroID);
    return entry ? (*entry)->power : 0;
}

int Power::GetHeroGuardianBattlePower(int heroID) const {
    const auto* entry = heroes->Find(heroID);
    return entry ? (*entry)->support : 0;
}

int Power::GetHeroBattlePower(int heroID) const {
    return GetHeroBaseBattlePower(heroID) + GetHeroGuardianBattlePower(heroID);
}

int Power::GetLordBattlePower(int lordID) const {
    return lords->GetOrDefault(lordID);
}

int Power::GetLordEquipBattlePower(int uid) const {
    return lordEquips->GetOrDefault(uid);
}

}  // namespace UserData
