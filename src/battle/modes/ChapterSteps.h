// Steps that the controllers of unrelated modes share.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Prelude.h"
#include "net/UpdateData.h"

namespace App::GamePlay::ChapterSource {

class ChapterSteps {
public:
    /// Throws for an id without a row.
    static Ref<ChapterConfig> RequireChapter(int chapterID);
    /// Offers one of the skill boxes of the day just fought; without any, takes one frame.
    static Task<> TryAddSkill(const Ref<Game>& game, CancellationToken cancellationToken);
    static bool HasReviveLeft(const Ref<Game>& game);
    /// Raises `GamePlayResultReceivedEvent`. `update` and `adItems` may be absent; a failure carries no lists.
    static void AnnounceSettlement(int mode, bool succeeded, const Ref<UpdateDataResponseData>& update,
                                   const MapRef<int, int>& adItems = nullptr);
};

}  // namespace App::GamePlay::ChapterSource
