// The facts of a level that a script fills in.
#include "battle/modes/scripted/AnonymousChapterDataSource.h"

#include "battle/Game.h"
#include "config/ConfigManager.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/SkillTables.h"
#include "data/DB.h"

namespace App::GamePlay::ChapterSource {

// Answers the battle's questions about a level from values and callbacks that a script has set,
// with a plain fallback where a callback or path is unset. Heroes and guardians sit in a fixed
// number of slots that are overwritten in place, while retained skills, rules and property data
// are lists that grow with every call until they are cleared.
std::string AnonymousChapterDataSource::GamePlayLayerPath() const {
    if (!_gamePlayLayerPath.empty()) return _gamePlayLayerPath;
    return ConfigManager::GetConfig<GameViewConst>()->DefaultGamePlayLayerPath;
}

ListRef<IntPair> AnonymousChapterDataSource::GetSkillBox(int tier) const {
    return OnGetSkillBox ? OnGetSkillBox(tier) : nullptr;
}

bool AnonymousChapterDataSource::CheckRestrictEnemySpawnPosition(int day) const {
    // Without the callback the answer is false, so spawning is not restricted.
    return OnCheckRestrictEnemySpawnPosition && OnCheckRestrictEnemySpawnPosition(day);
}

int AnonymousChapterDataSource::GetSceneId(const Ref<Game>& game) const {
    return OnGetSceneId ? OnGetSceneId(game) : -1;
}

int AnonymousChapterDataSource::GetComboStepIncrease(const Ref<Game>& game, int comboCount) const {
    // Without the callback the combo count is its own step: a combo of 3 gives 3.
    return OnGetComboStepIncrease ? OnGetComboStepIncrease(game, comboCount) : comboCount;
}

void AnonymousChapterDataSource::SetHero(int index, const HeroData& data) {
    if (index >= 0 && index < SlotCount) (*_appearHeroes)[index] = data;
}

void AnonymousChapterDataSource::ClearHeroes() {
    // The entries are reset one by one instead of replacing the list, because a holder of the list
    // would otherwise keep the old heroes.
    for (HeroData& hero : *_appearHeroes) hero = HeroData();
}

void AnonymousChapterDataSource::SetGuardianHero(int index, const GuardianHeroData& data) {
    // The list is made on demand, since a null list is how a level says that it has no guardians.
    if (!_appearGuardianHeroes) _appearGuardianHeroes = NewList(List<GuardianHeroData>(SlotCount));
    if (index >= 0 && index < SlotCount) (*_appearGuardianHeroes)[index] = data;
}

void AnonymousChapterDataSource::ClearGuardianHeroes() {
    if (!_appearGuardianHeroes) return;
    for (GuardianHeroData& guardian : *_appearGuardianHeroes) guardian = GuardianHeroData();
}

void AnonymousChapterDataSource::SetRetainSkill(int id, float value) {
    // The id is resolved to its config row now, so the list carries rows and not ids. Setting the
    // same id twice leaves two entries.
    _retainSkills->Add({ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(id), value});
}

void AnonymousChapterDataSource::AddElementTalentRules() {
    // Takes the rules that are active at this moment; talents that change later are not followed,
    // and a second call adds the ids again.
    _rules->AddRange(DB::ElementTalent->GetActiveRuleIds());
}

void AnonymousChapterDataSource::AddPropertyData(PropertyFilterType filterType, int filterValue, PropertyField field,
                                                 float fieldValue) {
    // The type needs its qualifier, because inside this class the plain name finds the member
    // function PropertyData.
    _propertyData->Add(New<ChapterSource::PropertyData>(filterType, filterValue, field, fieldValue));
}

}  // namespace App::GamePlay::ChapterSource
