/*
 * Keeps four separate sets of battle inputs in memory: gains by source and type, treasures by star
 * level, talent ids, and skills by page and slot. Callers fill them first and read them when a
 * battle is prepared. Gains and skills are answered from what was put in alone, while treasures
 * and mode-filtered talent values are looked up in the config tables at each read.
 */
#include "meta/progression/BattleInputs.h"

#include "config/ConfigManager.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/TalentTables.h"
#include "config/tables/TreasureTables.h"

namespace App::Gain {

// Adding 0.2 and then 0.5 for the same source and type leaves one entry of 0.5, and the second
// call returns true. GetGain relies on this to count a source once per type.
bool GainManager::AddGain(const std::string& src, int type, float value) {
    const int index = _gains.FindIndex([&](const Gain& gain) { return gain.Src == src && gain.Type == type; });
    if (index < 0) {
        _gains.Add({src, type, value});
    } else {
        _gains[index].Value = value;
    }
    return index >= 0;
}

void GainManager::RemoveGain(const std::string& src) {
    _gains.RemoveAll([&](const Gain& gain) { return gain.Src == src; });
}

void GainManager::RemoveGain(const std::string& src, int type) {
    _gains.RemoveAll([&](const Gain& gain) { return gain.Src == src && gain.Type == type; });
}

float GainManager::GetGain(int type) const {
    float sum = 0;
    for (const Gain& gain : _gains) {
        if (gain.Type == type) sum += gain.Value;
    }
    return sum;
}

}  // namespace App::Gain

namespace App::Treasure {

using namespace GamePlay::ChapterSource;

// Each treasure yields one property: the attribute row gives the filter and field, and the star
// level, used unshifted as the key into StarAttributeValue, gives the amount.
List<Ref<PropertyData>> TreasureWarpData::GetTreasureProperties() const {
    List<Ref<PropertyData>> properties;
    for (const auto& [id, star] : _treasures) {
        const auto treasure = ConfigManager::GetConfig<TreasureConfigTable>()->GetRowData(id);
        const auto attribute =
            ConfigManager::GetConfig<ExtraAttributeConfigTable>()->GetRowData(treasure->ExtraAttributeConfigId);
        properties.Add(New<PropertyData>(static_cast<PropertyFilterType>(attribute->FilterType), attribute->FilterParam,
                                         static_cast<PropertyField>(attribute->AttributeField),
                                         treasure->StarAttributeValue[star]));
    }
    return properties;
}

}  // namespace App::Treasure

namespace App::GlobalTalent {

void GlobalTalentData::AddGlobalTalentValue(int valueId) {
    if (!_globalTalentValueConfigIds->Contains(valueId)) _globalTalentValueConfigIds->Add(valueId);
}

void GlobalTalentData::RemoveGlobalTalentValue(int valueId) {
    _globalTalentValueConfigIds->Remove(valueId);
}

// Appends to the ids already held; they stay until ClearConfigList.
void GlobalTalentData::SetGlobalTalentConfigId(int talentId) {
    _globalTalentConfigIds.Add(talentId);
}

void GlobalTalentData::ClearConfigList() {
    // Emptied in place, so a list handed out earlier for mode 0 becomes empty too.
    _globalTalentValueConfigIds->Clear();
    _globalTalentConfigIds.Clear();
}

bool GlobalTalentData::CheckGlobalTalentID(int talentId) const {
    return talentId < 1 || _globalTalentConfigIds.Contains(talentId);
}

ListRef<int> GlobalTalentData::GetGlobalTalentValueListByMode(int mode) const {
    if (mode == 0) return _globalTalentValueConfigIds;
    return NewList(_globalTalentValueConfigIds->Where([mode](int id) {
        return !ConfigManager::GetConfig<GlobalTalentValueConfigTable>()->GetRowData(id)->ForbidMode.Contains(mode);
    }));
}

}  // namespace App::GlobalTalent

namespace App::TacticalOrder {

void TacticalOrderData::SetTacticalOrderData(int pageId, int slot, int skillId) {
    _tacticalOrder.GetOrAdd(pageId).Set(slot, skillId);
}

// Looks the page up without creating it, so a missing page and an unset slot both give NoSkill.
int TacticalOrderData::GetSkillId(int pageId, int slot) const {
    const Map<int, int>* page = _tacticalOrder.Find(pageId);
    return page ? page->GetOrDefault(slot, NoSkill) : NoSkill;
}

}  // namespace App::TacticalOrder
