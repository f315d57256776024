// Joins the talents, equipment and guardians of heroes with their level rows. Unknown keys give empty results.
#pragma once

#include <optional>

#include "config/tables/HeroUpgradeTables.h"

class SkillValueConfig;

namespace App::Config::Ref {

/// The talent or equipment, and its level, at which a hero's looks awaken.
struct Awakening {
    int Id = 0;
    int Level = 0;
};

class TalentRef : public Object {
public:
    class TalentGroup : public Object {
    public:
        explicit TalentGroup(Base::Ref<::TalentConfig> config) : _talentConfig(std::move(config)) {}

        const Base::Ref<::TalentConfig>& TalentConfig() const { return _talentConfig; }
        int TalentID() const { return _talentConfig->Id; }
        int HeroID() const { return _talentConfig->HeroId; }
        int TotalLevel() const { return _talentLevelConfigs.Count(); }

        void AddLevelConfig(const Base::Ref<TalentLevelConfig>& row) { _talentLevelConfigs.Add(row->TalentLevel, row); }
        Base::Ref<TalentLevelConfig> GetLevelConfig(int level) const { return _talentLevelConfigs.GetOrDefault(level); }

    private:
        Base::Ref<::TalentConfig> _talentConfig;
        Map<int, Base::Ref<TalentLevelConfig>> _talentLevelConfigs;
    };

    TalentRef(const TalentConfigTable& heads, const TalentLevelConfigTable& levels);

    Base::Ref<TalentGroup> GetTalentGroup(int id) const { return _allTalentGroups.GetOrDefault(id); }
    List<Base::Ref<TalentGroup>> GetHeroTalentGroups(int heroID) const;
    std::optional<Awakening> GetAwakeTalent(int heroID) const;

private:
    Map<int, Base::Ref<TalentGroup>> _allTalentGroups;
    Map<int, Awakening> _awakenTalentInfo;
};

class EquipRef : public Object {
public:
    class EquipGroup : public Object {
    public:
        explicit EquipGroup(Base::Ref<::EquipConfig> config) : _equipConfig(std::move(config)) {}

        const Base::Ref<::EquipConfig>& EquipConfig() const { return _equipConfig; }
        int EquipID() const { return _equipConfig->Id; }
        int HeroID() const { return _equipConfig->HeroId; }
        int TotalLevel() const { return _equipLevelConfigs.Count(); }

        void AddLevelConfig(const Base::Ref<EquipLevelConfig>& row) { _equipLevelConfigs.Add(row->EquipLevel, row); }
        Base::Ref<EquipLevelConfig> GetLevelConfig(int level) const { return _equipLevelConfigs.GetOrDefault(level); }

    private:
        Base::Ref<::EquipConfig> _equipConfig;
        Map<int, Base::Ref<EquipLevelConfig>> _equipLevelConfigs;
    };

    EquipRef(const EquipConfigTable& heads, const EquipLevelConfigTable& levels);

    Base::Ref<EquipGroup> GetEquipGroup(int id) const { return _allEquipGroups.GetOrDefault(id); }
    List<Base::Ref<EquipGroup>> GetHeroEquipGroups(int heroID) const;
    /// Always empty: no equipment level awakens a hero.
    std::optional<Awakening> GetAwakeEquip(int /*heroID*/) const { return std::nullopt; }

private:
    Map<int, Base::Ref<EquipGroup>> _allEquipGroups;
};

class GuardianRef : public Object {
public:
    class GuardianGroup : public Object {
    public:
        explicit GuardianGroup(Base::Ref<::GuardianConfig> config) : _guardianConfig(std::move(config)) {}

        const Base::Ref<::GuardianConfig>& GuardianConfig() const { return _guardianConfig; }
        int GuardianID() const { return _guardianConfig->Id; }
        int HeroID() const { return _guardianConfig->HeroId; }
        int TotalLevel() const { return _guardianLevelConfigs.Count(); }

        void AddLevelConfig(const Base::Ref<GuardianLevelConfig>& row) {
            _guardianLevelConfigs.Add(row->TalentLevel, row);
        }
        Base::Ref<GuardianLevelConfig> GetLevelConfig(int level) const {
            return _guardianLevelConfigs.GetOrDefault(level);
        }
        /// The skill values that its levels offer; the entry of an unknown one is empty.
        List<Base::Ref<SkillValueConfig>> GetGuardianSelectableSkill() const;

    private:
        Base::Ref<::GuardianConfig> _guardianConfig;
        Map<int, Base::Ref<GuardianLevelConfig>> _guardianLevelConfigs;
    };

    GuardianRef(const GuardianConfigTable& heads, const GuardianLevelConfigTable& levels);

    Base::Ref<GuardianGroup> GetGuardianGroup(int id) const { return _allGuardianGroups.GetOrDefault(id); }
    List<Base::Ref<GuardianGroup>> GetHeroGuardianGroups(int heroID) const;
    /// Throws for an unknown guardian.
    Base::Ref<GuardianLevelConfig> GetGuardianLevelConfig(int talentID, int level) const;
    bool IsGuardianHero(int heroID) const;
    /// Those of the first of the hero's guardians that offers any.
    List<Base::Ref<SkillValueConfig>> GetHeroGuardianSelectableSkillList(int heroID) const;

    bool IsUnlockGuardian(int heroID) const;
    /// The first hero outside the line-up whose first guardian the player can unlock and pay for now, or 0.
    int GetEnoughGuardianHero() const;
    /// Whether a hero outside the line-up has its first guardian unlocked.
    bool HasUnlockGuardianHero() const;

private:
    /// The first guardian of each hero outside the line-up that has reached its level, in hero order.
    List<Base::Ref<GuardianGroup>> OpenFirstGuardians() const;

    Map<int, Base::Ref<GuardianGroup>> _allGuardianGroups;
};

}  // namespace App::Config::Ref
