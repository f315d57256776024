// A coin. Three to five merge into a chest.
#include "battle/board/items/TileItemCoin.h"

#include "battle/Game.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/MergeLanding.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/modes/ChallengeGoalEvents.h"
#include "engine/render/Sprite.h"

namespace App::GamePlay::Tiles::Module {

namespace {

/// Three coins make a chest of grade 1.
constexpr int CoinsAboveGrade = 2;
// Passed where a hero id is expected, as a coin merge belongs to no hero.
constexpr int NoHero = 0;
/// A script puts the id of a skill box there; the next merge with room for it adds that chest.
constexpr const char* DemonChestRecord = "Lord_3_DemonChest_ID";

}  // namespace

Ref<GameObject> TileItemCoin::LoadView(const Ref<TileItem>&, const Ref<Pool::GameObjectPool>& pool) {
    return TakeView(pool, BoardSupport::ViewConst()->CoinIcon->Load<Sprite>());
}

bool TileItemCoin::IsQuadMatch(const List<Vector2Int>& indices) {
    return Match::IsSquare(indices);
}

// Settles one merge: coins go back into caged cells, the best cell left gets the chest, the
// counters rise, and a pending demon chest takes one more cell. All of them draw on one landing,
// so the order of the steps decides what goes without when cells run short.
void TileItemCoin::ProcessMerge(const Ref<GamePlay::Game>& game, const Ref<Match>& match,
                                const Ref<BoolGrid>& occupiedMap) {
    game->Filler()->CalculateHeroMergeWeightAdded(NoHero);
    MergeLanding landing(match, occupiedMap);
    for (const Vector2Int caged : landing.TakeCaged(*game)) CreateCoin(game, caged);
    // A match of 3 gives grade 1, 4 gives grade 2 and 5 gives grade 3. If every cell is caged no
    // chest appears, yet the counters below still rise.
    if (landing.HasCell()) CreateChest(game, match->Size() - CoinsAboveGrade, landing.Take());

    game->ConsumeCoinCount += match->Size();
    if (IsQuadMatch(match->Indices())) ++game->QuadMergeCount;
    // The limits are 3 and 5, so a merge of four counts for today but draws no extra step.
    if (match->Size() >= MergeRequireMin()) ++game->TodayMergeCount;
    if (match->Size() >= MergeRequireMax()) DrawStepForLargeMerge(*game);

    const int demonBox = game->GetGameIntRecord(DemonChestRecord);
    if (demonBox > 0 && landing.HasCell()) {
        CreateChest(game, TileItemBox::DemonChestGrade, demonBox, landing.Take());
        // Cleared only once the chest is placed, so a merge without room leaves the id waiting,
        // and one record gives one chest.
        game->SetGameIntRecord(DemonChestRecord, 0);
    }
    game->DispatchEvent<Activity::DailyChallenge::CoinMergedEvent>();
}

void TileItemCoin::CreateCoin(const Ref<GamePlay::Game>& game, Vector2Int index) {
    BoardSupport::Spawn(game, TileFactory::CreateCoin(), index);
}

void TileItemCoin::CreateChest(const Ref<GamePlay::Game>& game, int grade, Vector2Int index) {
    CreateChest(game, grade, TileItemBox::DrawnOnOpening, index);
}

void TileItemCoin::CreateChest(const Ref<GamePlay::Game>& game, int grade, int boxID, Vector2Int index) {
    BoardSupport::Spawn(game, TileFactory::CreateBox(grade, boxID), index);
    // Counts every chest made here, on top of the counter for its grade.
    ++game->MergeCoinCount;
    if (grade >= 3) {
        ++game->FiveCoinMergeCount;
    } else if (grade == 2) {
        ++game->FourCoinMergeCount;
    } else if (grade == 1) {
        ++game->ThreeCoinMergeCount;
    }
}

}  // namespace App::GamePlay::Tiles::Module
