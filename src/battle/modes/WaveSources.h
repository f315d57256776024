// Where the days of a chapter come from. Each source loads its own copy of the wave file, and throws without one.
#pragma once

#include "battle/modes/ChapterSources.h"

class ChapterWaveTable;
class DailyChallengeRadioConfig;
class EliteChapterRandomWaveConfig;
class EliteChapterWaveTable;

namespace App::GamePlay::ChapterSource {

class ChapterWaveSource : public Object, public IChapterWaveSource {
public:
    int GetChapterTerrainID(int day) override;

protected:
    explicit ChapterWaveSource(int chapterID);

    Ref<ChapterConfig> _chapterConfig;
};

class CommonChapterWaveSource : public ChapterWaveSource {
public:
    explicit CommonChapterWaveSource(int chapterID);
    Ref<IChapterWave> GetChapterWave(int day) override;

private:
    Ref<ChapterWaveTable> _chapterWaveTable;
};

/// The enemies' hit points follow the player's progress in the main chapters.
class DailyChallengeChapterWaveSource : public CommonChapterWaveSource {
public:
    explicit DailyChallengeChapterWaveSource(int chapterID);
    Ref<IChapterWave> GetChapterWave(int day) override;

private:
    Ref<DailyChallengeRadioConfig> _challengeRadioConfig;
};

class EliteChapterWaveSource : public ChapterWaveSource {
public:
    explicit EliteChapterWaveSource(int chapterID);
    Ref<IChapterWave> GetChapterWave(int day) override;

protected:
    Ref<EliteChapterWaveTable> _chapterWaveTable;
};

class LegionWarWaveSource : public EliteChapterWaveSource {
public:
    explicit LegionWarWaveSource(int chapterID) : EliteChapterWaveSource(chapterID) {}
};

/// Never runs out: after the last row, every call makes a new random wave.
class PVPChapterWaveSource : public EliteChapterWaveSource {
public:
    explicit PVPChapterWaveSource(int chapterID);
    Ref<IChapterWave> GetChapterWave(int day) override;

private:
    Ref<EliteChapterRandomWaveConfig> _chapterRandomWaveConfig;
};

}  // namespace App::GamePlay::ChapterSource
