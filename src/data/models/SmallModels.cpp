/*
 * Holds the few methods that the small player models add to their stored fields. Some only write a
 * map entry or send an event, while the gallery joins its configured enemies with the recorded
 * kills. The talent sequence does its work during the walk: its iterator looks up the row of each
 * grade and steps over those that have none.
 */
#include "data/models/SmallModels.h"

#include "config/ConfigManager.h"
#include "config/indexes/ElementTalentRef.h"
#include "config/tables/EnemyTables.h"
#include "data/DB.h"
#include "foundation/labels/UserLabelGetters.h"
#include "meta/progression/HeroSkinUpdate.h"

namespace UserData {

namespace {

// A gallery id without a row gives an empty list, from which `GetKillCount` makes 0 and
// `GetFirstEnemyConfig` an empty handle.
List<int> EnemiesOf(int galleryId) {
    const auto row = ConfigManager::GetConfig<EnemyGalleryConfigTable>()->GetRowData(galleryId);
    return row ? row->EnemyId : List<int>();
}

}  // namespace

void BonusBox::UpdateBonus(int id, int count) {
    bonus->Set(id, count);
}

void DailyReset::SetAutoMergeData(int key, int value) {
    oneClickFormation->Set(key, value);
}

// The sequence holds a handle to this model, not a copy of its grades. The cast is needed because
// the handle is to a non-const model; the sequence only reads through it.
ElementTalent::RuleIdSequence ElementTalent::GetActiveRuleIds() const {
    return RuleIdSequence(Ref<ElementTalent>(const_cast<ElementTalent*>(this)));
}

ElementTalent::RuleIdSequence::Iterator ElementTalent::RuleIdSequence::begin() const {
    const Map<int, int>& contents = *_model->contents;
    return {contents.begin(), contents.end()};
}

ElementTalent::RuleIdSequence::Iterator ElementTalent::RuleIdSequence::end() const {
    const Map<int, int>& contents = *_model->contents;
    return {contents.end(), contents.end()};
}

// Settling at once puts `begin()` on an entry with a row. When no grade has one, it lands on the
// end and the loop body never runs.
ElementTalent::RuleIdSequence::Iterator::Iterator(Map<int, int>::const_iterator at, Map<int, int>::const_iterator end)
    : _at(at), _end(end) {
    Settle();
}

ElementTalent::RuleIdSequence::Iterator& ElementTalent::RuleIdSequence::Iterator::operator++() {
    ++_at;
    // The step comes first, as `Settle` would otherwise stop at the same entry again.
    Settle();
    return *this;
}

void ElementTalent::RuleIdSequence::Iterator::Settle() {
    for (; !(_at == _end); ++_at) {
        const auto row =
            ConfigManager::Instance()->ElementTalentRef()->GetElementTalentNodeGradeConfig(_at->Key, _at->Value);
        if (row) {
            // Kept so that reading the iterator needs no second lookup. At the end it still holds
            // the last rule found, so compare with `end()` before reading.
            _ruleId = row->RuleId;
            return;
        }
    }
}

int Gallery::GetKillCount(int galleryId) const {
    int kills = 0;
    const auto& records = *DB::Gallery->monsterRecords;
    // An enemy without a record adds 0, and one listed twice counts twice: kills of 3, none and 4
    // give 7.
    for (const int enemyId : EnemiesOf(galleryId)) kills += records.GetOrDefault(enemyId);
    return kills;
}

Ref<EnemyConfig> Gallery::GetFirstEnemyConfig(int galleryId) const {
    const List<int> enemies = EnemiesOf(galleryId);
    return enemies.IsEmpty() ? nullptr : ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(enemies.First());
}

bool Skin::HeroSkinBought(int id) const {
    return bought->Contains(id);
}

void Skin::NotifyUpdateSkin() {
    DispatchEvent<App::Hero::HeroSkinUpdate>(0);
}

void Track::SetRegion(const std::string& value) {
    // An unchanged region returns before the base setter and leaves the label flag alone.
    if (value == region) return;
    BaseTrack::SetRegion(value);
    Oxbow::UserLabel::UserLabelGetters::SetHaveUpdateData(true);
}

}  // namespace UserData
