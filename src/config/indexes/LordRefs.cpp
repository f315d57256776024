// Finds a lord's level, star and skill rows.
#include "config/indexes/LordRefs.h"

#include "config/indexes/PlayerFacts.h"

namespace App::Config::Ref {

namespace {

// Sorts each table's rows into one list per owner when an index is built, and answers later
// look-ups from those lists. The highest level is simply the number of rows, which holds because
// levels run from 1 without gaps. The skill row in force is not picked from the lists: that
// question goes to `PlayerFacts` with a level and a star.
template <class Row>
int CountOf(const LevelLists<Row>& lists, int id) {
    const auto* rows = lists.Find(id);
    return rows ? rows->Count() : 0;
}

}  // namespace

LordLevelRef::LordLevelRef(const LordLevelConfigTable& table)
    : _levelRef(GroupByLevel(table.Rows(), &LordLevelConfig::CommanderId, *_sorter)) {}

int LordLevelRef::GetMaxLevel(int id) const {
    return CountOf(_levelRef, id);
}

LordStarLevelRef::LordStarLevelRef(const LordStarLevelConfigTable& table)
    : _levelRef(GroupByLevel(table.Rows(), &LordStarLevelConfig::Quality, *_sorter)) {}

int LordStarLevelRef::GetMaxLevel(int quality) const {
    return CountOf(_levelRef, quality);
}

LordSkillRef::LordSkillRef(const LordSkillValueConfigTable& table) {
    const auto lists = GroupByLevel(table.Rows(), &LordSkillValueConfig::SkillId, *_sorter);
    for (const auto& [skillID, rows] : lists) {
        // Rows with a skill id below 1 are left out, so skill 0 has a highest level of 0 and no
        // list.
        if (skillID >= 1) _levelRef.Add(skillID, Base::NewList(rows));
    }
}

int LordSkillRef::GetMaxLevel(int skillID) const {
    const auto* rows = _levelRef.Find(skillID);
    return rows ? (*rows)->Count() : 0;
}

Base::ListRef<Base::Ref<LordSkillValueConfig>> LordSkillRef::GetAllSkillValueConfig(int skillID) const {
    return _levelRef.GetOrDefault(skillID);
}

Base::Ref<LordSkillValueConfig> LordSkillRef::GetCurrentSkillValueConfig(int lordID, int skillID) const {
    const auto rank = PlayerFacts::RankOfLord(lordID);
    // The rank must be checked first, as a lord that is not owned has no level or star to pass on.
    return rank ? PlayerFacts::EffectiveLordSkill(rank->Level, rank->Star, skillID) : nullptr;
}

Base::Ref<LordSkillValueConfig> LordSkillRef::GetCustomerCurrentSkillValueConfig(int skillID, int level,
                                                                                 int star) const {
    return PlayerFacts::EffectiveLordSkill(level, star, skillID);
}

}  // namespace App::Config::Ref
