// What a chapter has earned up to a day, within the chapter's caps. A day that was lost earns nothing.
#pragma once

#include "battle/modes/ChapterSources.h"

class ChapterWaveTable;
class DailyChallengeRadioConfig;
class EliteChapterWaveTable;

namespace App::GamePlay::ChapterSource {

/// The sources over the main chapters' wave table.
class MainRewardTableSource : public Object, public IChapterRewardSource {
protected:
    explicit MainRewardTableSource(int chapterID);
    std::pair<int, Map<int, int>> CappedRewards(int day, bool victory) const;

    Ref<ChapterConfig> _chapterConfig;
    Ref<ChapterWaveTable> _chapterWaveTable;
};

class MainChapterRewardSource : public MainRewardTableSource {
public:
    explicit MainChapterRewardSource(int chapterID) : MainRewardTableSource(chapterID) {}
    std::pair<int, Map<int, int>> GetChapterRewards(int day, bool victory) override;
};

/// Scales after the caps, as the server does.
class DailyChallengeChapterRewardSource : public MainRewardTableSource {
public:
    explicit DailyChallengeChapterRewardSource(int chapterID);
    std::pair<int, Map<int, int>> GetChapterRewards(int day, bool victory) override;

private:
    Ref<DailyChallengeRadioConfig> _challengeRadioConfig;
};

class EliteChapterRewardSource : public Object, public IChapterRewardSource {
public:
    explicit EliteChapterRewardSource(int chapterID);
    std::pair<int, Map<int, int>> GetChapterRewards(int day, bool victory) override;

private:
    Ref<ChapterConfig> _chapterConfig;
    Ref<EliteChapterWaveTable> _chapterWaveTable;
};

}  // namespace App::GamePlay::ChapterSource
