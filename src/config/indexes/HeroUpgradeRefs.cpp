// Joins the talents, equipment and guardians of heroes with their level rows.
#include "config/indexes/HeroUpgradeRefs.h"

#include "config/ConfigManager.h"
#include "config/indexes/PlayerFacts.h"
#include "config/tables/HeroTables.h"
#include "config/tables/SkillTables.h"

namespace App::Config::Ref {

namespace {

/// Throws when a level row names an unknown head, or repeats a level.
template <class Group, class Head, class Level>
Map<int, Base::Ref<Group>> Join(const ConfigTable<Head>& heads, const ConfigTable<Level>& levels, int Level::* headId) {
    // Talents, equipment and guardians all go through here. `headId` points at the level row's
    // column that names its owner, so one template serves row types whose owner columns have
    // different names.
    Map<int, Base::Ref<Group>> groups;
    // Heads go in before any level row, so each row below finds its group whatever the order of
    // its table. A head without level rows still gets a group, whose `TotalLevel` is 0.
    for (const auto& [id, head] : heads.Rows()) groups.Add(id, New<Group>(head));
    for (const auto& [id, level] : levels.Rows()) groups[(*level).*headId]->AddLevelConfig(level);
    return groups;
}

// Walks all groups on every call, as they are keyed by their own id and not by hero. The list
// refers to the index's own groups; a hero without any gets an empty list.
template <class Group>
List<Base::Ref<Group>> OfHero(const Map<int, Base::Ref<Group>>& groups, int heroID) {
    List<Base::Ref<Group>> result;
    for (const auto& [id, group] : groups) {
        if (group->HeroID() == heroID) result.Add(group);
    }
    return result;
}

// Guardian levels are stored among the talent levels, under the guardian's id.
bool IsUnlocked(const Base::Ref<GuardianRef::GuardianGroup>& guardian) {
    return PlayerFacts::TalentLevel(guardian->GuardianID()) > 0;
}

// Holding exactly the price is enough: a price of 5 passes with 5 items and fails with 4. An empty
// price can always be paid. Nothing is spent here.
bool CanPay(const Map<int, int>& price) {
    for (const auto& [itemId, count] : price) {
        if (PlayerFacts::ItemCount(itemId) < count) return false;
    }
    return true;
}

}  // namespace

TalentRef::TalentRef(const TalentConfigTable& heads, const TalentLevelConfigTable& levels)
    : _allTalentGroups(Join<TalentGroup>(heads, levels, &TalentLevelConfig::TalentId)) {
    for (const auto& [id, level] : levels.Rows()) {
        if (!level->LooksAwake) continue;
        // The level row knows only its talent, so the hero comes from the group joined above.
        // `Add` refuses a repeated key, so a hero may have at most one row with `LooksAwake` set.
        _awakenTalentInfo.Add(_allTalentGroups[level->TalentId]->HeroID(), {level->TalentId, level->TalentLevel});
    }
}

List<Base::Ref<TalentRef::TalentGroup>> TalentRef::GetHeroTalentGroups(int heroID) const {
    return OfHero(_allTalentGroups, heroID);
}

std::optional<Awakening> TalentRef::GetAwakeTalent(int heroID) const {
    const Awakening* awakening = _awakenTalentInfo.Find(heroID);
    return awakening ? std::optional(*awakening) : std::nullopt;
}

EquipRef::EquipRef(const EquipConfigTable& heads, const EquipLevelConfigTable& levels)
    : _allEquipGroups(Join<EquipGroup>(heads, levels, &EquipLevelConfig::EquipId)) {}

List<Base::Ref<EquipRef::EquipGroup>> EquipRef::GetHeroEquipGroups(int heroID) const {
    return OfHero(_allEquipGroups, heroID);
}

List<Base::Ref<SkillValueConfig>> GuardianRef::GuardianGroup::GetGuardianSelectableSkill() const {
    const auto values = ConfigManager::GetConfig<SkillValueConfigTable>();
    List<Base::Ref<SkillValueConfig>> skills;
    for (const auto& [level, row] : _guardianLevelConfigs) {
        // Ids below 1 mark a level that offers no skill: levels with 0, 301, 0, 302 give two
        // entries.
        if (row->SkillValueId >= 1) skills.Add(values->GetRowData(row->SkillValueId));
    }
    return skills;
}

// Guardian level rows name their guardian in the `TalentId` column.
GuardianRef::GuardianRef(const GuardianConfigTable& heads, const GuardianLevelConfigTable& levels)
    : _allGuardianGroups(Join<GuardianGroup>(heads, levels, &GuardianLevelConfig::TalentId)) {}

List<Base::Ref<GuardianRef::GuardianGroup>> GuardianRef::GetHeroGuardianGroups(int heroID) const {
    return OfHero(_allGuardianGroups, heroID);
}

Base::Ref<GuardianLevelConfig> GuardianRef::GetGuardianLevelConfig(int talentID, int level) const {
    // Only the guardian must exist; a level that it lacks gives an empty reference.
    return _allGuardianGroups[talentID]->GetLevelConfig(level);
}

bool GuardianRef::IsGuardianHero(int heroID) const {
    return !GetHeroGuardianGroups(heroID).IsEmpty();
}

List<Base::Ref<SkillValueConfig>> GuardianRef::GetHeroGuardianSelectableSkillList(int heroID) const {
    for (const auto& guardian : GetHeroGuardianGroups(heroID)) {
        auto skills = guardian->GetGuardianSelectableSkill();
        if (!skills.IsEmpty()) return skills;
    }
    return {};
}

bool GuardianRef::IsUnlockGuardian(int heroID) const {
    return GetHeroGuardianGroups(heroID).Any(IsUnlocked);
}

int GuardianRef::GetEnoughGuardianHero() const {
    for (const auto& guardian : OpenFirstGuardians()) {
        // The price is read from the level 1 row, so a locked guardian that gets here must have
        // one.
        if (!IsUnlocked(guardian) && CanPay(guardian->GetLevelConfig(1)->TalentStone)) return guardian->HeroID();
    }
    return 0;
}

bool GuardianRef::HasUnlockGuardianHero() const {
    return OpenFirstGuardians().Any(IsUnlocked);
}

List<Base::Ref<GuardianRef::GuardianGroup>> GuardianRef::OpenFirstGuardians() const {
    List<Base::Ref<GuardianGroup>> result;
    for (const int heroID : ConfigManager::GetConfig<HeroConfigTable>()->Rows().Keys()) {
        auto guardians = GetHeroGuardianGroups(heroID);
        // Must come before the sort and `First`, which needs at least one guardian.
        if (guardians.IsEmpty() || PlayerFacts::IsInLineUp(heroID)) continue;
        // Puts the guardian with the lowest required hero level in front. The list is this call's
        // own, so the index keeps its order.
        guardians.SortBy([](const Base::Ref<GuardianGroup>& guardian) { return guardian->GuardianConfig()->Level; });
        const auto& first = guardians.First();
        // With guardians at levels 30 and 10, the one at 10 is first: a hero of level 10 passes,
        // one of level 9 does not. A hero that is not owned counts as level 0.
        if (PlayerFacts::HeroLevel(heroID).value_or(0) >= first->GuardianConfig()->Level) result.Add(first);
    }
    return result;
}

}  // namespace App::Config::Ref
