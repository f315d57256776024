/*
 * Keeps the main line-up, the guardian slots and the line-ups of activities, and builds the hero
 * records used in battle. Ownership and level come from `contents`, talents and equipment from
 * their own maps, and the rest from the configuration. Slots hold hero ids, with 0 for an empty
 * one. Changes to the main slots either go through the stored arrays' Set or write the raw array
 * and then call Save. Heroes that have become demon kings are replaced by their new ids where a
 * line-up is repaired or an activity's line-up is read.
 */
#include "data/models/Hero.h"

#include "config/ConfigManager.h"
#include "config/indexes/HeroDemonKingRef.h"
#include "config/indexes/HeroUpgradeRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "meta/progression/SkinManager.h"
#include "platform/analytics/LogEvent.h"

namespace UserData {

namespace {

// Searches for a free slot look for this value: in {5, 0, 7} the first free index is 1.
constexpr int EmptySlot = 0;

/// The entries of `levels` whose group belongs to the hero.
template <class FindGroup>
Map<int, int> LevelsOfHero(const Map<int, int>& levels, int heroID, FindGroup findGroup) {
    // The keys are talent or equipment ids, not hero ids; findGroup maps each to its group. An id
    // without a group is left out, and a hero with no entries gets an empty map.
    Map<int, int> result;
    for (const auto& [id, level] : levels) {
        if (const auto group = findGroup(id); group && group->HeroID() == heroID) result.Add(id, level);
    }
    return result;
}

// Null when the hero is missing, which is logged. The pointer leads into the map, so use it before
// the map changes.
const int* FindLevel(const Map<int, int>& heroes, int heroID) {
    const int* level = heroes.Find(heroID);
    if (!level) Engine::Log::Info("hero id({0}) not find!", heroID);
    return level;
}

void SetActivitySlot(Map<int, ListRef<int>>& lineups, int id, int index, int heroID) {
    ListRef<int> slots = lineups.GetOrDefault(id);
    // The first placement for an activity creates its slots. The index must lie between 0 and
    // SlotCount - 1, as it is not checked here.
    if (!slots) slots = NewList(List<int>(BaseHero::SlotCount));
    (*slots)[index] = heroID;
    // Needed for a list just created, which is not in the map until now.
    lineups.Set(id, slots);
}

void ClearFirst(DBArray<int>& slots, int heroID) {
    // Clears the first match and writes nothing when the hero is absent.
    if (const int index = slots.AsArray().IndexOf(heroID); index >= 0) slots.Set(index, EmptySlot);
}

}  // namespace

void Hero::InitialDataSetting() {
    const List<int> defaults = ConfigManager::GetConfig<GamePlayConst>()->DefaultHeroIds;
    for (const int id : defaults) Contents.AddUnique(id, 1);

    // Owns is false for 0, so one empty slot is enough to start the repair. A full line-up of
    // owned heroes returns here without saving.
    if (appear.All([this](int id) { return Owns(id); })) return;
    // The smaller count keeps the index valid in both lists.
    const int count = std::min(defaults.Count(), appear.Count());
    // Settles all kept heroes before any gap is filled, so the search for free defaults sees no
    // unowned ids or old forms in later slots. With defaults 1, 2, 3 and slots {9, 1}, 9 not owned
    // and no hero transferred, this gives {0, 1}; slot 0 then finds 1 taken and gets 2 if no
    // guardian slot holds it.
    for (int i = 0; i < count; ++i) appear[i] = Owns(appear[i]) ? CurrentForm(appear[i]) : EmptySlot;
    for (int i = 0; i < count; ++i) {
        if (appear[i] == EmptySlot) appear[i] = DefaultForSlot(i, defaults);
    }
    Appear.Save();
}

// Mends a plainly wrong result: a default already placed would stand twice, so it gives way to the next free one.
int Hero::DefaultForSlot(int slot, const List<int>& defaults) const {
    const auto isFree = [this](int id) { return !appear.Contains(id) && !guardianHero.Contains(id); };
    // Keeps the order of the defaults, so the entry at `slot` is that slot's own default, in its
    // current form.
    const List<int> candidates = defaults.Select([this](int id) { return CurrentForm(id); });
    return isFree(candidates[slot]) ? candidates[slot] : candidates.Find(isFree);
}

bool Hero::Owns(int heroId) const {
    // An entry at level 0 does not count as owned.
    return heroId != EmptySlot && contents->GetOrDefault(heroId) >= 1;
}

bool Hero::CheckHeroId(int heroId, int& newHeroId) const {
    const auto demonKings = ConfigManager::Instance()->HeroDemonKingRef();
    const bool transferred = demonKings->HeroIsTransfered(heroId);
    // Set in both cases, so callers may use the id without looking at the result.
    newHeroId = transferred ? demonKings->GetHeroTransferedHeroID(heroId) : heroId;
    return !transferred;
}

int Hero::CurrentForm(int heroId) const {
    // The first parameter is a copy, so using the same variable for the output is sound. The
    // result can be ignored, since the output holds the right id either way.
    CheckHeroId(heroId, heroId);
    return heroId;
}

void Hero::FixMainChapterDemonKingHero() {
    for (int slot = 0; slot < appear.Count(); ++slot) {
        // The slot is in range, so the new form replaces the old one in place. Each replacement
        // also takes the new form out of the guardian slots and saves.
        if (int newHeroId = 0; !CheckHeroId(appear[slot], newHeroId)) SetAppearHero(newHeroId, slot);
    }
}

void Hero::NotifyUpdateHero(int heroId, int level, int oldLevel) {
    // Announces the change and stores nothing; the caller updates the level itself.
    DispatchEvent<HeroUpdateEvent>(heroId, level, oldLevel);
}

Map<int, int> Hero::GetHeroTalents(int heroID) const {
    return LevelsOfHero(*talents, heroID,
                        [](int id) { return ConfigManager::Instance()->TalentRef()->GetTalentGroup(id); });
}

Map<int, int> Hero::GetHeroEquip(int heroID) const {
    return LevelsOfHero(*equips, heroID,
                        [](int id) { return ConfigManager::Instance()->EquipRef()->GetEquipGroup(id); });
}

HeroData Hero::GetHeroData(int heroID) const {
    const int* level = FindLevel(*contents, heroID);
    if (!level) return {};
    const int skinID = SkinManager::Instance()->GetHeroSkinID(heroID);
    // The talents and equipment go in as new maps, so later changes to the record do not reach the
    // stored ones.
    return HeroData::Create(heroID, *level, skinID, NewMap(GetHeroTalents(heroID)), NewMap(GetHeroEquip(heroID)));
}

GuardianHeroData Hero::GetAppearGuardianHero(int heroID) const {
    const int* level = FindLevel(*contents, heroID);
    if (!level) return {};
    GuardianHeroData guardian = GuardianHeroData::Create(heroID, *level, SkinManager::Instance()->GetHeroSkinID(heroID),
                                                         NewList<int>(), NewMap<int, float>());
    for (const auto& group : ConfigManager::Instance()->GuardianRef()->GetHeroGuardianGroups(heroID)) {
        // Guardian ids are looked up among the talents. A group without a held talent, or without
        // a row for its level, adds nothing.
        const int* talentLevel = talents->Find(group->GuardianID());
        const auto row = talentLevel ? group->GetLevelConfig(*talentLevel) : nullptr;
        if (!row) continue;
        // A row without a skill id of at least 1 is a passive bonus: id 0, field 3 and param 0.5
        // set entry 3 to 0.5. A row with id 12 adds 12 to the selectable skills.
        if (row->SkillValueId < 1) {
            guardian.PassiveSkills->Set(row->Field, row->Param);
        } else {
            guardian.SelectableSkills->Add(row->SkillValueId);
        }
    }
    return guardian;
}

List<HeroData> Hero::GetAppearHeroes() const {
    const List<HeroData> heroes = appear.Select([this](int id) { return GetHeroData(id); });
    std::string text;
    // Builds text such as "5:10|7:3", hero 5 at level 10 and hero 7 at level 3.
    for (const HeroData& hero : heroes) text += Format("{0}{1}:{2}", text.empty() ? "" : "|", hero.ID, hero.Level);
    // Runs on every call, so this getter is not free of side effects.
    LogEvent::I()->Track()->Add("BattleArray", text)->UserSet();
    return heroes;
}

List<GuardianHeroData> Hero::GetAppearGuardianHeroes() const {
    return guardianHero.Select([this](int id) { return GetAppearGuardianHero(id); });
}

bool Hero::IsHeroAwake(int heroID) const {
    const auto awakening = ConfigManager::Instance()->TalentRef()->GetAwakeTalent(heroID);
    if (!awakening) return false;
    const auto [talentId, requiredLevel] = *awakening;
    // The key is checked first, so a talent not held means not awake.
    return talents->ContainsKey(talentId) && (*talents)[talentId] >= requiredLevel;
}

int Hero::GetHeroCountByLevel(int level) const {
    // Counts heroes at or above the level: for levels 1, 3 and 5, asking for 3 gives 2.
    return contents->Values().CountIf([level](int held) { return held >= level; });
}

int Hero::SetAppearHero(int heroId, int index) {
    // With {5, 0, 7}, index -1 leads to slot 1. In a full line-up the search gives -1 and no slot
    // is written.
    const int slot = appear.HasIndex(index) ? index : GetAppearLocationIndex();
    if (slot >= 0) appear[slot] = heroId;
    ClearGuardianHeroByID(heroId);
    // The slot was written in the raw array, so it has to be saved explicitly.
    Appear.Save();
    return slot >= 0 ? slot : index;
}

void Hero::RemoveAppearHero(int heroId) {
    ClearFirst(Appear, heroId);
}

void Hero::ClearAppearHeroByID(int heroID) {
    ClearFirst(Appear, heroID);
}

bool Hero::IsHeroAppeared(int heroID) const {
    return appear.Contains(heroID);
}

bool Hero::IsAppearHeroFull() const {
    return !appear.Contains(EmptySlot);
}

int Hero::GetAppearHeroIndex(int heroId) const {
    return appear.IndexOf(heroId);
}

int Hero::GetAppearLocationIndex() const {
    return appear.IndexOf(EmptySlot);
}

void Hero::SetGuardianHero(int heroID, int index) {
    // Checked before anything changes, so a bad index does not cost the hero its place in the
    // line-up. Unlike SetAppearHero, this does not look for a free slot.
    if (!guardianHero.HasIndex(index)) return;
    ClearAppearHeroByID(heroID);
    GuardianHero.Set(index, heroID);
}

int Hero::GetGuardianHero(int index) const {
    return GuardianHero.Get(index);
}

void Hero::ClearGuardianHeroByID(int heroID) {
    ClearFirst(GuardianHero, heroID);
}

int Hero::GetGuardianHeroCount() const {
    return guardianHero.CountIf([](int id) { return id > 0; });
}

bool Hero::IsGuardianHeroFull() const {
    return !guardianHero.Contains(EmptySlot);
}

int Hero::GetGuardianHeroIndex(int heroId) const {
    return guardianHero.IndexOf(heroId);
}

int Hero::GetGuardianLocationIndex() const {
    return guardianHero.IndexOf(EmptySlot);
}

ListRef<int> Hero::InCurrentForms(const ListRef<int>& slots) const {
    if (!slots) return nullptr;
    for (int& id : *slots) {
        // Rewrites the stored list itself, so the activity keeps the new ids from then on. Empty
        // slots are skipped.
        if (id > 0) id = CurrentForm(id);
    }
    return slots;
}

ListRef<int> Hero::GetAppearHeroByActivityID(int id) {
    return InCurrentForms(activityAppears.GetOrDefault(id));
}

void Hero::SetActivityAppearHero(int id, int index, int heroID) {
    // Leaves the activity's guardian slots alone: the exclusion between line-up and guardians is
    // applied to the main slots, not here.
    SetActivitySlot(activityAppears, id, index, heroID);
}

ListRef<int> Hero::GetAppearGuardianHeroByActivityID(int id) {
    return InCurrentForms(activityGuardianAppears.GetOrDefault(id));
}

void Hero::SetActivityAppearGuardianHero(int id, int index, int heroID) {
    SetActivitySlot(activityGuardianAppears, id, index, heroID);
}

}  // namespace UserData
