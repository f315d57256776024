// Finds a lord's level, star and skill rows.
#include "config/indexes/LordRefs.h"

#include "config/indexes/PlayerFacts.h"

namespace App::Config::Ref {

namespace {

constexpr int UnlockByLevel = 1;
constexpr int UnlockByStar = 2;

template <class Row>
int CountOf(const LevelLists<Row>& lists, int id) {
    const auto* rows = lists.Find(id);
    return rows ? rows->Count() : 0;
}

}  // namespace

LordLevelRef::LordLevelRef(const LordLevelConfigTable& table)
    : _levelRef(GroupByLevel(table.Rows(), &LordLevelConfig::CommanderId, &LordLevelConfig::Level)) {}

int LordLevelRef::GetMaxLevel(int id) const {
    return CountOf(_levelRef, id);
}

LordStarLevelRef::LordStarLevelRef(const LordStarLevelConfigTable& table)
    : _levelRef(GroupByLevel(table.Rows(), &LordStarLevelConfig::Quality, &LordStarLevelConfig::Level)) {}

int LordStarLevelRef::GetMaxLevel(int quality) const {
    return CountOf(_levelRef, quality);
}

LordSkillRef::LordSkillRef(const LordSkillValueConfigTable& table)
    : _levelRef(GroupByLevel(table.Rows(), &LordSkillValueConfig::SkillId, &LordSkillValueConfig::SkillLevel)) {
    for (const int skillID : _levelRef.Keys()) {
        if (skillID < 1) _levelRef.Remove(skillID);
    }
}

int LordSkillRef::GetMaxLevel(int skillID) const {
    return CountOf(_levelRef, skillID);
}

List<Base::Ref<LordSkillValueConfig>> LordSkillRef::GetAllSkillValueConfig(int skillID) const {
    return _levelRef.GetOrDefault(skillID);
}

Base::Ref<LordSkillValueConfig> LordSkillRef::GetCurrentSkillValueConfig(int lordID, int skillID) const {
    const auto rank = PlayerFacts::RankOfLord(lordID);
    return rank ? GetCustomerCurrentSkillValueConfig(skillID, rank->Level, rank->Star) : nullptr;
}

Base::Ref<LordSkillValueConfig> LordSkillRef::GetCustomerCurrentSkillValueConfig(int skillID, int level,
                                                                                 int star) const {
    const auto* rows = _levelRef.Find(skillID);
    if (!rows) return nullptr;
    const int unlockType = rows->First()->UnlockType;
    const int reached = unlockType == UnlockByLevel ? level : unlockType == UnlockByStar ? star : 0;

    Base::Ref<LordSkillValueConfig> inForce;
    for (const auto& row : *rows) {
        if (row->UnlockParam > reached) break;
        inForce = row;
    }
    return inForce;
}

}  // namespace App::Config::Ref
