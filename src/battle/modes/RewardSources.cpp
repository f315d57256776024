// What a chapter has earned up to a day.
#include "battle/modes/RewardSources.h"

#include "battle/modes/ChapterSteps.h"
#include "battle/modes/WaveTableAccess.h"
#include "config/tables/DailyChallengeTables.h"
#include "data/DB.h"
#include "meta/progression/BagManager.h"

namespace App::GamePlay::ChapterSource {

namespace {

template <class Table>
std::pair<int, Map<int, int>> CappedRewards(const ChapterConfig& chapter, const Table& waves, int day, bool victory) {
    auto [cards, items] = GamePlay::Detail::SumWaveRewards(waves, victory ? day : day - 1);
    if (int* coins = items.Find(Bag::IdOf(Bag::Item::Money))) *coins = Math::Min(*coins, chapter.CoinMax);
    return {Math::Min(cards, chapter.HeroCardMax), items};
}

}  // namespace

// Mends a null row error when the wave file is named: a chapter without a row fails the start instead.
MainChapterRewardSource::MainChapterRewardSource(int chapterID)
    : _chapterConfig(ChapterSteps::RequireChapter(chapterID)),
      _chapterWaveTable(GamePlay::Detail::RequireWaves<ChapterWaveTable>(*_chapterConfig)) {}

std::pair<int, Map<int, int>> MainChapterRewardSource::GetChapterRewards(int day, bool victory) {
    return CappedRewards(*_chapterConfig, *_chapterWaveTable, day, victory);
}

DailyChallengeChapterRewardSource::DailyChallengeChapterRewardSource(int chapterID)
    : MainChapterRewardSource(chapterID),
      _challengeRadioConfig(
          ConfigManager::GetConfig<DailyChallengeRadioConfigTable>()->GetRowData(DB::User->SafeMaxChapter())) {}

std::pair<int, Map<int, int>> DailyChallengeChapterRewardSource::GetChapterRewards(int day, bool victory) {
    const auto scaled = [factor = _challengeRadioConfig->RewardRadio](int count) {
        return Math::ToInt(static_cast<float>(count) * factor);
    };
    const auto [cards, items] = MainChapterRewardSource::GetChapterRewards(day, victory);
    Map<int, int> scaledItems;
    for (const auto& [id, count] : items) scaledItems.Add(id, scaled(count));
    return {scaled(cards), scaledItems};
}

// A chapter without a row or wave file fails the start.
EliteChapterRewardSource::EliteChapterRewardSource(int chapterID)
    : _chapterConfig(ChapterSteps::RequireChapter(chapterID)),
      _chapterWaveTable(GamePlay::Detail::RequireWaves<EliteChapterWaveTable>(*_chapterConfig)) {}

std::pair<int, Map<int, int>> EliteChapterRewardSource::GetChapterRewards(int day, bool victory) {
    return CappedRewards(*_chapterConfig, *_chapterWaveTable, day, victory);
}

}  // namespace App::GamePlay::ChapterSource
