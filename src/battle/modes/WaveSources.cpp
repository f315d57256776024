// Where the days of a chapter come from.
#include "battle/modes/WaveSources.h"

#include "battle/modes/ChapterSteps.h"
#include "battle/modes/RandomWaves.h"
#include "battle/modes/WaveTableAccess.h"
#include "config/tables/DailyChallengeTables.h"
#include "data/DB.h"

namespace App::GamePlay::ChapterSource {

namespace {

// Gives a battle the terrain and the wave of a day, from the chapter's config row and a wave table
// that is loaded at construction. The main and elite sources look the day up in their table and
// give null past its last row. The daily challenge then sets an enemy hit point ratio on the wave
// it found, while the PVP source goes on with random waves.
template <class Table>
Ref<IChapterWave> WaveOfDay(const Table& waves, int day) {
    // The row count stands for the last day, which holds while rows are keyed from 1 without gaps:
    // with 10 rows, day 11 gives null.
    if (day > waves.GetRowCount()) return nullptr;
    return waves.GetRowData(day);
}

}  // namespace

ChapterWaveSource::ChapterWaveSource(int chapterID) : _chapterConfig(GamePlay::Detail::ChapterRow(chapterID)) {}

int ChapterWaveSource::GetChapterTerrainID(int day) {
    return _chapterConfig->GetTerrain(day);
}

MainWaveTableSource::MainWaveTableSource(int chapterID)
    : ChapterWaveSource(chapterID), _chapterWaveTable(GamePlay::Detail::LoadWaves<ChapterWaveTable>(*_chapterConfig)) {}

Ref<IChapterWave> MainWaveTableSource::GetChapterWave(int day) {
    return WaveOfDay(*_chapterWaveTable, day);
}

DailyChallengeChapterWaveSource::DailyChallengeChapterWaveSource(int chapterID)
    : MainWaveTableSource(chapterID),
      _challengeRadioConfig(
          ConfigManager::GetConfig<DailyChallengeRadioConfigTable>()->GetRowData(DB::User->SafeMaxChapter())) {}

Ref<IChapterWave> DailyChallengeChapterWaveSource::GetChapterWave(int day) {
    const auto wave = MainWaveTableSource::GetChapterWave(day);
    // Days count from 1 and the ratios from 0, so day 1 reads entry 0.
    if (wave) Cast<ChapterWave>(wave)->SetHpRatio(_challengeRadioConfig->EnemyHpRadio[day - 1]);
    return wave;
}

EliteWaveTableSource::EliteWaveTableSource(int chapterID)
    : ChapterWaveSource(chapterID),
      _chapterWaveTable(GamePlay::Detail::LoadWaves<EliteChapterWaveTable>(*_chapterConfig)) {}

Ref<IChapterWave> EliteWaveTableSource::GetChapterWave(int day) {
    return WaveOfDay(*_chapterWaveTable, day);
}

PVPChapterWaveSource::PVPChapterWaveSource(int chapterID)
    : EliteWaveTableSource(chapterID),
      _chapterRandomWaveConfig(ConfigManager::GetConfig<EliteChapterRandomWaveConfigTable>()->GetRowData(chapterID)) {
    // Checked at construction, because the row is first used only when the fixed days are over, in
    // the middle of a match.
    if (!_chapterRandomWaveConfig) throw KeyError(Format("Chapter {0} has no random waves", chapterID));
}

Ref<IChapterWave> PVPChapterWaveSource::GetChapterWave(int day) {
    const int fixedDays = _chapterWaveTable->GetRowCount();
    if (day <= fixedDays) return EliteWaveTableSource::GetChapterWave(day);
    // With 10 fixed days, day 10 still comes from the table and day 11 is the first random wave.
    const auto wave = New<EliteChapterRandomWave>(_chapterRandomWaveConfig, fixedDays);
    wave->SetDay(day);
    return wave;
}

}  // namespace App::GamePlay::ChapterSource
