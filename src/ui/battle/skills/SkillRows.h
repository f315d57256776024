// The table rows behind a skill on screen.
#pragma once

#include "config/ConfigManager.h"
#include "config/indexes/SkillRef.h"
#include "config/tables/SkillTables.h"

namespace App::GamePlay::UI {

inline Ref<Config::Ref::SkillRef::SkillGroup> GroupOf(const SkillValueConfig& row) {
    return ConfigManager::Instance()->SkillRef()->GetSkillGroup(row.SkillId);
}

inline Ref<SkillConfig> SkillOf(const SkillValueConfig& row) {
    return GroupOf(row)->SkillConfig();
}

}  // namespace App::GamePlay::UI
