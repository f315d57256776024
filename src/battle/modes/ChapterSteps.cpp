// Steps that the controllers of unrelated modes share.
#include "battle/modes/ChapterSteps.h"

#include "battle/Game.h"
#include "battle/GameResultEvents.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/tables/ChapterTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::ChapterSource {

// Looks up chapters, draws the skill offer after a fight, checks the revive limit and announces
// how a settlement went. The functions keep no state and work from their arguments, the config
// tables and the global event sender.
Ref<ChapterConfig> ChapterSteps::RequireChapter(int chapterID) {
    const auto chapter = ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(chapterID);
    if (!chapter) throw KeyError(Format("There is no chapter {0}", chapterID));
    return chapter;
}

Task<> ChapterSteps::TryAddSkill(const Ref<Game>& game, CancellationToken cancellationToken) {
    const ListRef<IntPair> boxes = game->ChapterWave()->WaveSkillBoxes();
    if (ArrayExtend::IsNull(boxes)) return NextFrame(cancellationToken);
    // Field1 is the box and Field2 its weight: of (7, 1) and (9, 3), box 9 is drawn three times in
    // four.
    const IntPair drawn = (*boxes)[ListExtend::Weight(*boxes, [](IntPair box) { return box.Field2; })];
    return game->SkillSet()->AddSkill(drawn.Field1, cancellationToken);
}

bool ChapterSteps::HasReviveLeft(const Ref<Game>& game) {
    // With a limit of 2, the third fall finds no revive left.
    return game->Tower()->ResurrectionCount() < game->ChapterDataSource()->ResurrectionCount();
}

void ChapterSteps::AnnounceSettlement(int mode, bool succeeded, const Ref<UpdateDataResponseData>& update,
                                      const MapRef<int, int>& adItems) {
    if (!succeeded) {
        GlobalEventSender().DispatchEvent<GamePlayResultReceivedEvent>(mode, false, nullptr, nullptr, nullptr);
        return;
    }
    // A success without an update is still announced as one, with empty lists.
    GlobalEventSender().DispatchEvent<GamePlayResultReceivedEvent>(mode, true, update ? update->hero : nullptr,
                                                                   update ? update->bag : nullptr, adItems);
}

}  // namespace App::GamePlay::ChapterSource
