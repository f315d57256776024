// What a chapter has earned up to a day, within the chapter's caps. A day that was lost earns nothing.
#pragma once

#include "battle/modes/ChapterSources.h"

class ChapterWaveTable;
class DailyChallengeRadioConfig;
class EliteChapterWaveTable;

namespace App::GamePlay::ChapterSource {

class MainChapterRewardSource : public Object, public IChapterRewardSource {
public:
    explicit MainChapterRewardSource(int chapterID);
    std::pair<int, Map<int, int>> GetChapterRewards(int day, bool victory) override;

private:
    Ref<ChapterConfig> _chapterConfig;
    Ref<ChapterWaveTable> _chapterWaveTable;
};

/// Scales after the caps, as the server does.
class DailyChallengeChapterRewardSource : public MainChapterRewardSource {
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
