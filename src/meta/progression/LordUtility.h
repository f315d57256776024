// Turns a lord with its equipment and talents into the input of a battle.
#pragma once

#include "battle/modes/LineupData.h"
#include "foundation/Prelude.h"

class LordSkillValueConfig;

namespace App::Lord {

/// The forms without a level and a star read the player's own lord.
class LordUtility {
public:
    enum class AdditionalKey { HeroAmount = 1, LordAmount = 2 };

    /// By `LordAttributeField`.
    using Attributes = Map<int, float>;
    using Additional = Map<AdditionalKey, int>;
    /// The lord, and the ids of the rules that it adds to the battle.
    using BattleInput = std::pair<GamePlay::ChapterSource::LordData, List<int>>;

    /// An id below 1 gives no lord. Throws for a lord that is not owned.
    static BattleInput GetLordData(int lordId, int mode, bool initFullEnergy);
    /// `equips` maps row ids to levels; a talent level is the id of the last talent unlocked.
    static BattleInput GetLordData(int lordId, int level, int star, const Map<int, int>& equips, int normalTalent,
                                   int skillTalent, int mode, bool initFullEnergy, const Additional& additional);

    static void AddLordRoleAttributes(Attributes& attributes, int lordId, int level, int star);
    static void AddLordRoleAttributes(Attributes& attributes, int lordId);
    /// Of the player's own lord at its present level and star, whatever the battle is given; none when not owned.
    static void AddLordRoleSkills(List<int>& skills, int lordId);
    static void AddLordRoleSkillAttributes(Attributes& attributes, int lordId, int level, int star,
                                           const Additional& additional);
    static void AddLordRoleSkillAttributes(Attributes& attributes, int lordId);
    static void AddLordEquipAttributesAndRule(Attributes& attributes, List<int>& rules, int mode,
                                              const Map<int, int>& equips);
    static void AddLordEquipAttributesAndRule(Attributes& attributes, int lordId, List<int>& rules, int mode);
    static void AddLordTalentAttributesAndRule(Attributes& attributes, List<int>& rules, int mode, int normalTalent,
                                               int skillTalent);
    static void AddLordTalentAttributesAndRule(Attributes& attributes, List<int>& rules, int mode);
    /// The two keys that count heroes or lords become damage and hit points.
    static void AddLordAttributeValue(Attributes& attributes, int key, float value, int lordId, int level,
                                      const Additional& additional);
    static void AddAttributeValue(Attributes& attributes, int key, float value);

    /// Empty while the skill is locked.
    static Ref<LordSkillValueConfig> GetEffectiveSkillValueConfig(int level, int star, int skillId);
};

}  // namespace App::Lord
