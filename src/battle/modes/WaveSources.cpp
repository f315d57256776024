// Where the days of a chapter come from.
#include "battle/modes/WaveSources.h"

#include "battle/modes/ChapterSteps.h"
#include "battle/modes/RandomWaves.h"
#include "battle/modes/WaveTableAccess.h"
#include "config/tables/DailyChallengeTables.h"
#include "data/DB.h"

namespace App::GamePlay::ChapterSource {

namespace {

template <class Table>
Ref<IChapterWave> WaveOfDay(const Table& waves, int day) {
    if (day > waves.GetRowCount()) return nullptr;
    return waves.GetRowData(day);
}

}  // namespace

// Mends a null row error when the wave file is named: a chapter without a row fails the start instead.
ChapterWaveSource::ChapterWaveSource(int chapterID) : _chapterConfig(ChapterSteps::RequireChapter(chapterID)) {}

int ChapterWaveSource::GetChapterTerrainID(int day) {
    return _chapterConfig->GetTerrain(day);
}

CommonChapterWaveSource::CommonChapterWaveSource(int chapterID)
    : ChapterWaveSource(chapterID),
      _chapterWaveTable(GamePlay::Detail::RequireWaves<ChapterWaveTable>(*_chapterConfig)) {}

Ref<IChapterWave> CommonChapterWaveSource::GetChapterWave(int day) {
    return WaveOfDay(*_chapterWaveTable, day);
}

DailyChallengeChapterWaveSource::DailyChallengeChapterWaveSource(int chapterID)
    : CommonChapterWaveSource(chapterID),
      _challengeRadioConfig(
          ConfigManager::GetConfig<DailyChallengeRadioConfigTable>()->GetRowData(DB::User->SafeMaxChapter())) {}

Ref<IChapterWave> DailyChallengeChapterWaveSource::GetChapterWave(int day) {
    const auto wave = CommonChapterWaveSource::GetChapterWave(day);
    if (wave) Cast<ChapterWave>(wave)->SetHpRatio(_challengeRadioConfig->EnemyHpRadio[day - 1]);
    return wave;
}

EliteChapterWaveSource::EliteChapterWaveSource(int chapterID)
    : ChapterWaveSource(chapterID),
      _chapterWaveTable(GamePlay::Detail::RequireWaves<EliteChapterWaveTable>(*_chapterConfig)) {}

Ref<IChapterWave> EliteChapterWaveSource::GetChapterWave(int day) {
    return WaveOfDay(*_chapterWaveTable, day);
}

PVPChapterWaveSource::PVPChapterWaveSource(int chapterID)
    : EliteChapterWaveSource(chapterID),
      _chapterRandomWaveConfig(ConfigManager::GetConfig<EliteChapterRandomWaveConfigTable>()->GetRowData(chapterID)) {
    if (!_chapterRandomWaveConfig) throw KeyError(Format("Chapter {0} has no random waves", chapterID));
}

Ref<IChapterWave> PVPChapterWaveSource::GetChapterWave(int day) {
    const int fixedDays = _chapterWaveTable->GetRowCount();
    if (day <= fixedDays) return EliteChapterWaveSource::GetChapterWave(day);
    const auto wave = New<EliteChapterRandomWave>(_chapterRandomWaveConfig, fixedDays);
    wave->SetDay(day);
    return wave;
}

}  // namespace App::GamePlay::ChapterSource
