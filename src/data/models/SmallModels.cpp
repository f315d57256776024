#include "data/models/SmallModels.h"

#include "config/ConfigManager.h"
#include "config/indexes/ElementTalentRef.h"
#include "config/tables/EnemyTables.h"
#include "foundation/labels/UserLabelGetters.h"
#include "meta/progression/HeroSkinUpdate.h"

namespace UserData {

namespace {

List<int> EnemiesOf(int galleryId) {
    const auto row = ConfigManager::GetConfig<EnemyGalleryConfigTable>()->GetRowData(galleryId);
    return row ? row->EnemyId : List<int>();
}

}  // namespace

void BonusBox::UpdateBonus(int id, int count) {
    bonus.Set(id, count);
}

void DailyReset::SetAutoMergeData(int key, int value) {
    oneClickFormation.Set(key, value);
}

List<int> ElementTalent::GetActiveRuleIds() const {
    List<int> ruleIds;
    for (const auto& [node, grade] : contents) {
        const auto row = ConfigManager::Instance()->ElementTalentRef()->GetElementTalentNodeGradeConfig(node, grade);
        if (row) ruleIds.Add(row->RuleId);
    }
    return ruleIds;
}

int Gallery::GetKillCount(int galleryId) const {
    int kills = 0;
    for (const int enemyId : EnemiesOf(galleryId)) kills += monsterRecords.GetOrDefault(enemyId);
    return kills;
}

Ref<EnemyConfig> Gallery::GetFirstEnemyConfig(int galleryId) const {
    const List<int> enemies = EnemiesOf(galleryId);
    return enemies.IsEmpty() ? nullptr : ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(enemies.First());
}

bool Skin::HeroSkinBought(int id) const {
    return bought.Contains(id);
}

void Skin::NotifyUpdateSkin() {
    DispatchEvent<App::Hero::HeroSkinUpdate>(0);
}

void Track::SetRegion(const std::string& value) {
    if (value == region) return;
    BaseTrack::SetRegion(value);
    Oxbow::UserLabel::UserLabelGetters::SetHaveUpdateData(true);
}

}  // namespace UserData
