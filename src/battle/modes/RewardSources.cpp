// What a chapter has earned up to a day.
#include "battle/modes/RewardSources.h"

#include "battle/modes/ChapterSteps.h"
#include "battle/modes/WaveTableAccess.h"
#include "config/tables/DailyChallengeTables.h"
#include "data/DB.h"
#include "meta/progression/BagManager.h"

namespace App::GamePlay::ChapterSource {

namespace {

// One body serves both table types, so main and elite chapters keep the same caps.
template <class Table>
std::pair<int, Map<int, int>> CapRewards(const ChapterConfig& chapter, const Table& waves, int day, bool victory) {
    // A battle lost on day 7 is summed with 6 as its day, a victory on day 7 with 7.
    auto [cards, items] = GamePlay::Detail::SumWaveRewards(waves, victory ? day : day - 1);
    // Find points into the map itself, so the cap is written in place. Without coins it gives null
    // and no entry is added. Items other than coins pass uncapped.
    if (int* coins = items.Find(Bag::IdOf(Bag::Item::Money))) *coins = Math::Min(*coins, chapter.CoinMax);
    return {Math::Min(cards, chapter.HeroCardMax), items};
}

}  // namespace

// The table is loaded from the row, so `_chapterConfig` must stay declared before
// `_chapterWaveTable`: members are initialised in the order of their declaration.
MainRewardTableSource::MainRewardTableSource(int chapterID)
    : _chapterConfig(GamePlay::Detail::ChapterRow(chapterID)),
      _chapterWaveTable(GamePlay::Detail::LoadWaves<ChapterWaveTable>(*_chapterConfig)) {}

std::pair<int, Map<int, int>> MainRewardTableSource::CappedRewards(int day, bool victory) const {
    return CapRewards(*_chapterConfig, *_chapterWaveTable, day, victory);
}

std::pair<int, Map<int, int>> MainChapterRewardSource::GetChapterRewards(int day, bool victory) {
    return CappedRewards(day, victory);
}

// The factor's row is looked up by the player's highest chapter, not by `chapterID`, and is kept
// from construction on.
DailyChallengeChapterRewardSource::DailyChallengeChapterRewardSource(int chapterID)
    : MainRewardTableSource(chapterID),
      _challengeRadioConfig(
          ConfigManager::GetConfig<DailyChallengeRadioConfigTable>()->GetRowData(DB::User->SafeMaxChapter())) {}

std::pair<int, Map<int, int>> DailyChallengeChapterRewardSource::GetChapterRewards(int day, bool victory) {
    const auto scaled = [factor = _challengeRadioConfig->RewardRadio](int count) {
        return Math::ToInt(static_cast<float>(count) * factor);
    };
    // Since the caps come first, the result may exceed them: 100 coins at a cap of 100 and a
    // factor of 1.5 become 150.
    const auto [cards, items] = CappedRewards(day, victory);
    Map<int, int> scaledItems;
    for (const auto& [id, count] : items) scaledItems.Add(id, scaled(count));
    return {scaled(cards), scaledItems};
}

// Here too the row must be declared before the table that is loaded from it.
EliteChapterRewardSource::EliteChapterRewardSource(int chapterID)
    : _chapterConfig(GamePlay::Detail::ChapterRow(chapterID)),
      _chapterWaveTable(GamePlay::Detail::LoadWaves<EliteChapterWaveTable>(*_chapterConfig)) {}

std::pair<int, Map<int, int>> EliteChapterRewardSource::GetChapterRewards(int day, bool victory) {
    return CapRewards(*_chapterConfig, *_chapterWaveTable, day, victory);
}

}  // namespace App::GamePlay::ChapterSource
