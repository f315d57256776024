// Made-up days that follow the fixed ones of a chapter.
#include "battle/modes/RandomWaves.h"

#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::ChapterSource {

namespace {

/// The two tables have these columns in common, but not in one order, so their rows share no base.
Ref<ChapterRandomWaveConfig> CommonColumns(const EliteChapterRandomWaveConfig& elite) {
    // A new recipe is filled column by column, so that the base class can read an elite row. A
    // column left out here would keep its default without any error. AttackHeroRatio is not
    // copied, as the elite wave holds it itself.
    const auto recipe = New<ChapterRandomWaveConfig>();
    recipe->WaveBossAppear = elite.WaveBossAppear;
    recipe->ShowSkillSelect = elite.ShowSkillSelect;
    recipe->SkillBoxes = elite.SkillBoxes;
    recipe->StepRange = elite.StepRange;
    recipe->EnemyCount = elite.EnemyCount;
    recipe->EnemyDelay = elite.EnemyDelay;
    recipe->EnemyId = elite.EnemyId;
    recipe->BossId = elite.BossId;
    recipe->ResistanceFactor = elite.ResistanceFactor;
    recipe->WeaknessFactor = elite.WeaknessFactor;
    recipe->HpRatio = elite.HpRatio;
    recipe->AttackRatio = elite.AttackRatio;
    recipe->StepHpRatioAdded = elite.StepHpRatioAdded;
    recipe->StepAttackRatioAdded = elite.StepAttackRatioAdded;
    recipe->TotalExp = elite.TotalExp;
    return recipe;
}

}  // namespace

float RandomWave::Cycled(const List<float>& ratios) const {
    // With 3 ratios and 2 fixed days, day 3 reads index 1 and day 5 reads index 0 again. Fixed
    // days count as 0. The empty case is split off because a remainder by zero is undefined.
    return ratios[ratios.IsEmpty() ? 0 : Math::Max(RandomDay(), 0) % ratios.Count()];
}

float RandomWave::EnemyAttackRatio() const {
    return _chapterRandomWaveConfig->AttackRatio * static_cast<float>(_day) + 1;
}

bool RandomWave::AppearBoss() const {
    const int period = _chapterRandomWaveConfig->WaveBossAppear;
    // The zero test must come first, as it guards the remainder. With 10 fixed days and a period
    // of 5, bosses come on days 15 and 20.
    return period != 0 && RandomDay() % period == 0;
}

List<IntPair> RandomWave::WaveSkillBoxes() const {
    const int period = _chapterRandomWaveConfig->ShowSkillSelect;
    // Counts all days: with 12 fixed days and a period of 5, the first boxes come on day 15.
    return period > 0 && _day % period == 0 ? _chapterRandomWaveConfig->SkillBoxes : List<IntPair>();
}

List<EnemyGroupInfo> RandomWave::EnemyGroupInfos() const {
    const ChapterRandomWaveConfig& recipe = *_chapterRandomWaveConfig;
    if (AppearBoss()) return {EnemyGroupInfo{.ID = ListExtend::Random(recipe.BossId), .Delay = 0, .Count = 1}};

    List<EnemyGroupInfo> groups;
    // The delays decide how many groups there are, so EnemyCount needs at least as many entries.
    // Ids are drawn independently and may repeat.
    for (int i = 0; i < recipe.EnemyDelay.Count(); ++i) {
        groups.Add({.ID = ListExtend::Random(recipe.EnemyId),
                    .Delay = recipe.EnemyDelay[i],
                    .Count = recipe.EnemyCount[i].GetRandomValue()});
    }
    return groups;
}

EliteChapterRandomWave::EliteChapterRandomWave(const Ref<EliteChapterRandomWaveConfig>& config, int fixedWaveCount)
    : RandomWave(CommonColumns(*config), fixedWaveCount), _attackHeroRatio(config->AttackHeroRatio) {}

}  // namespace App::GamePlay::ChapterSource
