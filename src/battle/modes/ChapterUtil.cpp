// What a chapter holds: its rewards, enemies and bosses.
#include "battle/modes/ChapterUtil.h"

#include <ranges>

#include "battle/modes/WaveTableAccess.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/RandomWaveTables.h"
#include "meta/progression/BagManager.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay {

using EnemyData = App::UI::Home::AttributeResistance::EnemyData;

namespace {

// Answers what a chapter gives and whom it sends, from the wave table that its config row names.
// LoadWaves turns a chapter id into that table, and the other helpers sum its rewards or collect
// its enemies. They are templates, so ordinary and elite chapters share the logic and differ only
// in the table type. An unknown chapter gives a null table, which the helpers turn into an empty
// list.
constexpr int NormalEnemy = 1;
constexpr int BossEnemy = 2;

template <class Table>
Ref<Table> LoadWaves(int chapterId) {
    const auto chapter = ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(chapterId);
    return chapter ? ConfigManager::LoadTableCSV<Table>(chapter->ChapterWave) : nullptr;
}

template <class Table>
List<Ref<RewardItem>> AllRewards(const Ref<Table>& waves) {
    if (!waves) return {};
    // The largest int as the day limit takes in every wave. Cards are summed apart from the items
    // and join the list last, as the universal card item.
    const auto [cards, items] = Detail::SumWaveRewards(*waves, std::numeric_limits<int>::max());
    List<Ref<RewardItem>> rewards;
    for (const auto& [id, count] : items) rewards.Add(NewRewardItem(RewardType::Item, id, count));
    rewards.Add(NewRewardItem(RewardType::Item, Bag::IdOf(Bag::Item::UniversalCard), cards));
    return rewards;
}

// Groups come first, then fixed enemies, with repeats kept. An id without a row leaves an empty
// handle in the list, so readers must check each entry.
List<Ref<EnemyConfig>> EnemiesOf(const WaveRow& wave) {
    const auto table = ConfigManager::GetConfig<EnemyConfigTable>();
    List<Ref<EnemyConfig>> enemies;
    for (const EnemyGroupInfo& group : wave.EnemyGroup) enemies.Add(table->GetRowData(group.ID));
    for (const FixedEnemyInfo& fixed : wave.FixedEnemyGroup) enemies.Add(table->GetRowData(fixed.ID));
    return enemies;
}

template <class Table>
List<Ref<EnemyConfig>> LastDayEnemies(const Ref<Table>& waves) {
    // The row count serves as the key of the last day, so days must be numbered from 1 without
    // gaps: 30 rows make day 30 the last.
    const auto last = waves ? waves->GetRowData(waves->GetRowCount()) : nullptr;
    return last ? EnemiesOf(*last) : List<Ref<EnemyConfig>>();
}

// Compares path and name, since separate references may point to the same asset.
bool LookAlike(const Ref<AssetRef>& a, const Ref<AssetRef>& b) {
    return a->AssetBundlePath() == b->AssetBundlePath() && a->AssetName() == b->AssetName();
}

template <class Table>
List<EnemyData> DistinctEnemies(const Ref<Table>& waves, int type) {
    if (!waves) return {};
    List<EnemyData> found;
    const auto days = waves->Rows().Values();
    // Goes from the last row back, so the latest wave wins among enemies that look alike: with one
    // prefab on days 3 and 8, only the entry of day 8 is kept, and later days come first in the
    // result.
    for (const auto& wave : std::views::reverse(days)) {
        for (const Ref<EnemyConfig>& enemy : EnemiesOf(*wave)) {
            if (!enemy || enemy->Type != type) continue;
            const auto alike = [&](const EnemyData& other) { return LookAlike(other.Enemy->Prefab, enemy->Prefab); };
            if (!found.Any(alike)) found.Add({enemy, wave});
        }
    }
    return found;
}

}  // namespace

Ref<ChapterWaveTable> ChapterUtil::GetChapterWaveTable(int chapterId) {
    return LoadWaves<ChapterWaveTable>(chapterId);
}

Ref<EliteChapterWaveTable> ChapterUtil::GetEliteChapterWaveTable(int chapterId) {
    return LoadWaves<EliteChapterWaveTable>(chapterId);
}

Ref<GuildWarChapterWaveConfigTable> ChapterUtil::GetGuildWarChapterWaveTable(const std::string& chapterWaveName) {
    // Takes the name of the table itself, so no chapter row is looked up.
    return ConfigManager::LoadTableCSV<GuildWarChapterWaveConfigTable>(chapterWaveName);
}

List<Ref<RewardItem>> ChapterUtil::GetActivityReward(int chapterId) {
    return AllRewards(GetChapterWaveTable(chapterId));
}

List<Ref<RewardItem>> ChapterUtil::GetActivityEliteReward(int chapterId) {
    return AllRewards(GetEliteChapterWaveTable(chapterId));
}

List<Ref<EnemyConfig>> ChapterUtil::GetLastDayEnemies(int chapterId) {
    return LastDayEnemies(GetChapterWaveTable(chapterId));
}

// Filters the list it is given, dropping empty handles; GetAllBossInChapter searches the whole
// chapter instead.
List<Ref<EnemyConfig>> ChapterUtil::GetBossEnemies(const List<Ref<EnemyConfig>>& enemies) {
    return List<Ref<EnemyConfig>>::From(
        enemies.Where([](const Ref<EnemyConfig>& enemy) { return enemy && enemy->Type == BossEnemy; }));
}

List<EnemyData> ChapterUtil::GetNormalEnemies(int chapterId) {
    return DistinctEnemies(GetChapterWaveTable(chapterId), NormalEnemy);
}

List<EnemyData> ChapterUtil::GetAllBossInChapter(int chapterId) {
    return DistinctEnemies(GetChapterWaveTable(chapterId), BossEnemy);
}

Ref<EliteChapterWaveTable> EliteChapterUtil::GetChapterWaveTable(int chapterId) {
    return ChapterUtil::GetEliteChapterWaveTable(chapterId);
}

List<Ref<RewardItem>> EliteChapterUtil::GetActivityReward(int chapterId) {
    return ChapterUtil::GetActivityEliteReward(chapterId);
}

List<Ref<EnemyConfig>> EliteChapterUtil::GetLastDayEnemies(int chapterId) {
    // The unqualified call finds this class's own GetChapterWaveTable, so the rows are those of
    // the elite waves.
    return LastDayEnemies(GetChapterWaveTable(chapterId));
}

List<Ref<EnemyConfig>> EliteChapterUtil::GetBossEnemies(const List<Ref<EnemyConfig>>& enemies) {
    return ChapterUtil::GetBossEnemies(enemies);
}

List<EnemyData> EliteChapterUtil::GetNormalEnemies(int chapterId) {
    return DistinctEnemies(GetChapterWaveTable(chapterId), NormalEnemy);
}

List<EnemyData> EliteChapterUtil::GetAllBossInChapter(int chapterId) {
    return DistinctEnemies(GetChapterWaveTable(chapterId), BossEnemy);
}

}  // namespace App::GamePlay
