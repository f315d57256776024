// Where the days of a chapter come from. Each source loads its own copy of the wave file.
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

/// The sources over the main chapters' wave table.
class MainWaveTableSource : public ChapterWaveSource {
public:
    Ref<IChapterWave> GetChapterWave(int day) override;

protected:
    explicit MainWaveTableSource(int chapterID);

    Ref<ChapterWaveTable> _chapterWaveTable;
};

class CommonChapterWaveSource : public MainWaveTableSource {
public:
    explicit CommonChapterWaveSource(int chapterID) : MainWaveTableSource(chapterID) {}
};

/// The enemies' hit points follow the player's progress in the main chapters.
class DailyChallengeChapterWaveSource : public MainWaveTableSource {
public:
    explicit DailyChallengeChapterWaveSource(int chapterID);
    Ref<IChapterWave> GetChapterWave(int day) override;

private:
    Ref<DailyChallengeRadioConfig> _challengeRadioConfig;
};

/// The sources over the elite wave table.
class EliteWaveTableSource : public ChapterWaveSource {
public:
    Ref<IChapterWave> GetChapterWave(int day) override;

protected:
    explicit EliteWaveTableSource(int chapterID);

    Ref<EliteChapterWaveTable> _chapterWaveTable;
};

class EliteChapterWaveSource : public EliteWaveTableSource {
public:
    explicit EliteChapterWaveSource(int chapterID) : EliteWaveTableSource(chapterID) {}
};

class LegionWarWaveSource : public EliteWaveTableSource {
public:
    explicit LegionWarWaveSource(int chapterID) : EliteWaveTableSource(chapterID) {}
};

/// Never runs out: after the last row, every call makes a new random wave.
class PVPChapterWaveSource : public EliteWaveTableSource {
public:
    explicit PVPChapterWaveSource(int chapterID);
    Ref<IChapterWave> GetChapterWave(int day) override;

private:
    Ref<EliteChapterRandomWaveConfig> _chapterRandomWaveConfig;
};

}  // namespace App::GamePlay::ChapterSource
