// An enemy as it comes on one day, for the rows that show what it resists.
#pragma once

#include "battle/modes/IChapterWave.h"

class EnemyConfig;

namespace App::UI {

/// The same as `AttributeResistance::EnemyData`, for code that has no use for the widget.
struct ResistanceEnemyData {
    Ref<EnemyConfig> Enemy;
    Ref<GamePlay::ChapterSource::IChapterWave> Wave;
};

}  // namespace App::UI
