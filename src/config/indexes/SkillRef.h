// Joins skills with their grades and heroes, and tells which of them a battle can offer.
#pragma once

#include "config/tables/SkillTables.h"

class HeroConfig;

namespace App::GamePlay {
class Game;
}

namespace App::Config::Ref {

class SkillRef : public Object {
public:
    /// One skill with its value rows.
    class SkillGroup : public Object {
    public:
        explicit SkillGroup(Base::Ref<::SkillConfig> skillConfig);

        const Base::Ref<::SkillConfig>& SkillConfig() const { return _skillConfig; }
        /// By grade.
        const Map<int, Base::Ref<SkillValueConfig>>& SkillValueConfigs() const { return _skillValueConfigs; }
        /// Empty unless the skill belongs to a tactical order.
        const Base::Ref<TacticalOrderConfig>& OrderConfig() const { return _orderConfig; }

        /// Ignores rows of grade 0 and of other skills; a repeated grade throws.
        void AddValue(const Base::Ref<SkillValueConfig>& valueConfig);
        /// A copy with the rows whose `UnlockChapter` lies below `maxChapter`.
        Base::Ref<SkillGroup> ToFiltered(int maxChapter) const;

        /// 0 for a global skill, -1 for one that nobody has; of several heroes the last.
        int HeroID = -1;

    private:
        Base::Ref<::SkillConfig> _skillConfig;
        Map<int, Base::Ref<SkillValueConfig>> _skillValueConfigs;
        Base::Ref<TacticalOrderConfig> _orderConfig;
    };

    struct HeroSkill {
        int UnlockLevel = 0;
        Base::Ref<SkillGroup> Group;
    };

    /// Throws when a value row or a hero names an unknown skill.
    SkillRef(const List<Base::Ref<SkillConfig>>& skills, const List<Base::Ref<SkillValueConfig>>& values,
             const List<Base::Ref<HeroConfig>>& heroes);

    /// Throws for an unknown skill.
    Base::Ref<SkillGroup> GetSkillGroup(int skillID) const { return _allSkillGroups[skillID]; }
    /// None for a hero without an entry.
    Base::ListRef<HeroSkill> GetHeroSkills(int heroID) const { return _heroSkillGroups.GetOrDefault(heroID); }
    const List<Base::Ref<SkillGroup>>& GetGlobalSkills() const { return _globalSkillGroups; }

    /// New groups for what is open to `heroes` (id to level): their own skills first, then the global ones.
    List<Base::Ref<SkillGroup>> GetValidSkillGroups(const Map<int, int>& heroes, int maxChapter) const;

private:
    void AddHero(const HeroConfig& hero);

    Map<int, Base::Ref<SkillGroup>> _allSkillGroups;
    List<Base::Ref<SkillGroup>> _globalSkillGroups;
    Map<int, Base::ListRef<HeroSkill>> _heroSkillGroups;
};

}  // namespace App::Config::Ref

namespace App::Config::Utility {

/// The weight with which a skill value is drawn; never negative.
class SkillValueConfigExt {
public:
    static int GetFinalRandomFactor(const SkillValueConfig& config, GamePlay::Game& game);
    static int GetRandomFactor(const SkillValueConfig& config, int day, int timesLearned);
};

}  // namespace App::Config::Utility
