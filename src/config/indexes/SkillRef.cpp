// Joins skills with their grades and heroes, and tells which of them a battle can offer.
#include "config/indexes/SkillRef.h"

#include "config/ConfigManager.h"
#include "config/indexes/PlayerFacts.h"
#include "config/tables/HeroTables.h"

namespace App::Config::Ref {

// Builds one group per skill, then attaches the value rows and the heroes. That order matters:
// rows and heroes find their groups by id, and a hero's id replaces the 0 of a global skill. The
// hero lists, the global list and the id map share the same groups. A battle gets filtered copies
// instead, so its chapter limit leaves the shared groups whole. Draw weights are worked out apart
// from this, from the battle's day and the times a value was learned.
SkillRef::SkillGroup::SkillGroup(Base::Ref<::SkillConfig> skillConfig) : _skillConfig(std::move(skillConfig)) {
    if (_skillConfig->SkillType > 0) {
        _orderConfig = ConfigManager::GetConfig<TacticalOrderConfigTable>()->GetRowData(_skillConfig->SkillType);
    }
}

void SkillRef::SkillGroup::AddValue(const Base::Ref<SkillValueConfig>& valueConfig) {
    if (valueConfig->SkillId != _skillConfig->Id || valueConfig->Grade == 0) return;
    _skillValueConfigs.Add(valueConfig->Grade, valueConfig);
}

Base::Ref<SkillRef::SkillGroup> SkillRef::SkillGroup::ToFiltered(int maxChapter) const {
    auto filtered = New<SkillGroup>(_skillConfig);
    // The constructor leaves -1 here, so the owner has to be carried over by hand.
    filtered->HeroID = HeroID;
    for (const auto& [grade, value] : _skillValueConfigs) {
        // The limit itself is excluded: with `maxChapter` 3, a row of chapter 2 stays and one of
        // chapter 3 goes.
        if (value->UnlockChapter < maxChapter) filtered->AddValue(value);
    }
    return filtered;
}

SkillRef::SkillRef(const List<Base::Ref<SkillConfig>>& skills, const List<Base::Ref<SkillValueConfig>>& values,
                   const List<Base::Ref<HeroConfig>>& heroes) {
    for (const auto& skill : skills) {
        const auto group = New<SkillGroup>(skill);
        _allSkillGroups.Add(skill->Id, group);
        if (skill->IsGlobalSkill == 0) continue;
        group->HeroID = 0;
        _globalSkillGroups.Add(group);
    }
    for (const auto& value : values) GetSkillGroup(value->SkillId)->AddValue(value);
    for (const auto& hero : heroes) AddHero(*hero);
}

void SkillRef::AddHero(const HeroConfig& hero) {
    List<HeroSkill> skills;
    for (const auto& [level, skillID] : hero.Skills) skills.Add({level, GetSkillGroup(skillID)});
    // Extra skills have no level of their own; 0 opens them from the start.
    for (const int skillID : hero.ExtraSkills) skills.Add({0, GetSkillGroup(skillID)});
    for (const HeroSkill& skill : skills) skill.Group->HeroID = hero.Id;
    _heroSkillGroups.TryAdd(hero.Id, Base::NewList(std::move(skills)));
}

List<Base::Ref<SkillRef::SkillGroup>> SkillRef::GetValidSkillGroups(const Map<int, int>& heroes, int maxChapter) const {
    List<Base::Ref<SkillGroup>> result;
    const auto offer = [&](const SkillGroup& group) {
        const auto filtered = group.ToFiltered(maxChapter);
        // A skill with no row left under the chapter limit is not offered at all.
        if (!filtered->SkillValueConfigs().IsEmpty()) result.Add(filtered);
    };
    for (const auto& [heroID, level] : heroes) {
        const auto skills = GetHeroSkills(heroID);
        if (!skills) continue;
        for (const HeroSkill& skill : *skills) {
            if (level >= skill.UnlockLevel) offer(*skill.Group);
        }
    }
    for (const auto& group : _globalSkillGroups) offer(*group);
    return result;
}

}  // namespace App::Config::Ref

namespace App::Config::Utility {

int SkillValueConfigExt::GetFinalRandomFactor(const SkillValueConfig& config, GamePlay::Game& game) {
    return GetRandomFactor(config, PlayerFacts::DayOf(game), PlayerFacts::TimesLearned(game, config.Id));
}

int SkillValueConfigExt::GetRandomFactor(const SkillValueConfig& config, int day, int timesLearned) {
    // Days before `VisibleDay` count as 0, so they cannot turn the daily change around.
    const int days = std::max(day - config.VisibleDay, 0);
    int weight = config.BasicRandomFactor + config.DailyFactorModify * days + config.RepeatFactorModify * timesLearned;
    // A `MaxFactor` below 1 means no cap. With a base of 100, 10 per day over 3 days and -30 for
    // each of 2 times learned, the weight is 70; a cap of 50 makes it 50.
    if (config.MaxFactor >= 1) weight = std::min(weight, config.MaxFactor);
    // Negative modifiers can push the sum below 0, which would be no valid weight.
    return std::max(weight, 0);
}

}  // namespace App::Config::Utility
