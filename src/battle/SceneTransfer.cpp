// Moves a battle into its next scene.
#include "battle/SceneTransfer.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/terrain/TileTerrain.h"
#include "battle/skills/SkillSet.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/HeroTables.h"
#include "engine/tween/Tweens.h"
#include "platform/ads/AdManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/TransitionLayer.h"

namespace App::GamePlay {

using Tiles::TileItem;

namespace {

using Items = List<Ref<TileItem>>;

// Carries a limited number of heroes from one scene's board to the next. Transfer groups the
// heroes by grade, destroys whatever is no candidate, regroups the rest and sends the chosen ones
// through portals. Then the next scene is loaded behind a transition, and the travellers get free
// slots there before the board is refilled. Leave empties every slot, so during the scene change
// the heroes are handed on by the travellers list in TransferAsync and not by the board.
constexpr float PortalLifetime = 0.6f;

/// In seconds: before the first portal opens, and from a portal to its hero's going or coming.
struct PortalTiming {
    float Start;
    float Passage;
};
constexpr PortalTiming Leaving{0, 0.2f};
constexpr PortalTiming Arriving{0.8f, 0.3f};

/// The heroes of one grade: a list for each hero id, in board order.
struct GradeGroup {
    int Grade = 0;
    List<Items> Kinds;

    Items All() const {
        Items all;
        for (const Items& kind : Kinds) all.AddRange(kind);
        return all;
    }
};

/// The highest grade first.
List<GradeGroup> GroupHeroes(const Board& board) {
    Map<int, Map<int, Items>> byGrade;
    for (const auto& slot : board) {
        if (const auto hero = slot->GetComponent<Tiles::Module::TileItemHero>()) {
            byGrade.GetOrAdd(hero->GradeConfig()->Grade).GetOrAdd(hero->HeroConfig()->Id).Add(slot->Item());
        }
    }
    List<GradeGroup> groups;
    for (const auto& [grade, kinds] : byGrade) groups.Add({grade, kinds.Values()});
    groups.SortByDescending([](const GradeGroup& group) { return group.Grade; });
    return groups;
}

/// Drops the grades of which no hero will travel.
void KeepCandidates(List<GradeGroup>& groups, float transferCount) {
    // The test on the last group below needs at least one group.
    if (groups.IsEmpty()) return;
    int total = 0;
    for (const GradeGroup& group : groups) total += group.All().Count();
    if (groups.Last().Grade == 1 && transferCount <= static_cast<float>(total - groups.Last().Kinds.Count())) {
        groups.TakeLast();
    }
    // Counts from the highest grade down and cuts the list behind the grade that reaches the
    // limit. With 2, 3 and 4 heroes in the grades and a limit of 4, the sums are 2 and 5, so two
    // grades stay. Resize makes the count equal to `kept`, which also ends the loop. The last
    // grade kept may hold more heroes than will travel.
    for (int kept = 0, sum = 0; kept < groups.Count();) {
        sum += groups[kept++].All().Count();
        if (static_cast<float>(sum) >= transferCount) groups.Resize(kept);
    }
}

/// Empties one grade after another, with its hero ids taking turns.
Items ChooseTravellers(List<GradeGroup> groups, float transferCount) {
    Items chosen;
    for (GradeGroup& group : groups) {
        // With two heroes of id A, one of id B and a limit of 3, the order is A, B, A. The limit
        // may be fractional and then rounds up: at 2.5 a third hero still goes, because 2 is below
        // 2.5.
        for (int turn = 0; !group.Kinds.IsEmpty() && static_cast<float>(chosen.Count()) < transferCount;) {
            turn %= group.Kinds.Count();
            chosen.Add(group.Kinds[turn].TakeFirst());
            if (group.Kinds[turn].IsEmpty()) {
                // Removing an id moves the next one into its place, so `turn` stays as it is. If
                // the last id was removed, the modulo at the top of the loop wraps `turn` to the
                // front.
                group.Kinds.RemoveAt(turn);
            } else {
                ++turn;
            }
        }
    }
    return chosen;
}

/// Lines the candidates up, each grade a row further down.
void QueueRegrouping(const Board& board, const List<GradeGroup>& groups, Tween::ItemsMoveAsyncJob& job) {
    Vector2Int cell;
    for (const GradeGroup& group : groups) {
        for (const auto& item : group.All()) {
            job.AddMove(item, board.Index2Position(cell), false);
            if (++cell.x == board.ColumnCount()) cell = {0, cell.y + 1};
        }
        ++cell.y;
    }
}

void OpenPortal(const Ref<GameObject>& portal, Vector3 position) {
    const Ref<GameObject> effect = GameManager::Instance()->GameObjectPool()->Get(portal);
    const auto pooled = effect->GetComponent<Pool::PooledObject>();
    // Nothing here keeps hold of the effect, so it is set to go back to the pool by time instead
    // of by a call.
    pooled->Method = Pool::RecycleMethod::Time;
    pooled->Duration = PortalLifetime;
    // The position is set before the effect is activated, so that it does not show first at the
    // place of its previous use.
    effect->GetTransform()->SetPosition(position);
    effect->SetActive(true);
}

/// Shows or hides the travellers one after another, and then all guardians at once.
Task<> PassPortals(Ref<Game> game, Items travellers, Ref<AssetRef> effect, PortalTiming timing, bool shown,
                   CancellationToken token) {
    // A traveller's portal opens where its picture stands, a guardian's at its slot.
    using Turn = List<std::pair<Ref<TileItem>, Vector3>>;
    // Each traveller gets a turn of its own. The positions are read now and kept, so the portals
    // open there whatever happens to the items during the wait.
    List<Turn> turns =
        travellers.Select([](const Ref<TileItem>& item) { return Turn{{item, item->GetTransform()->Position()}}; });
    const auto guardians = game->Board()->BoardGuardian()->ValidSlots();
    // Without guardians no turn is added, since even an empty turn would be waited for.
    if (!guardians.IsEmpty()) {
        turns.Add(guardians.Select(
            [](const auto& slot) { return std::pair<Ref<TileItem>, Vector3>(slot->Item(), slot->Position()); }));
    }

    const auto portal = effect->Load<GameObject>();
    const float gap = GameManager::Instance()->ViewConst()->SceneTrasnferGap;
    List<Task<>> passages;
    for (const Turn& items : turns) {
        // Both callbacks hold copies, because they run later, from the tween, and not in this
        // loop.
        const auto open = [items, portal] {
            for (const auto& [item, position] : items) OpenPortal(portal, position);
        };
        const auto pass = [items, shown] {
            for (const auto& [item, position] : items) item->GetGameObject()->SetActive(shown);
        };
        // The number of passages so far is the number of turns ahead of this one. On arrival, with
        // a gap of 0.1, the third turn opens its portals at 0.8 + 2 * 0.1 = 1.0 seconds and shows
        // its items at 1.3.
        const float wait = timing.Start + static_cast<float>(passages.Count()) * gap;
        const SequenceRef sequence = Tweens::Sequence()->SetTarget(game->Root());
        sequence->AppendInterval(wait)->AppendCallback(open)->AppendInterval(timing.Passage)->AppendCallback(pass);
        passages.Add(sequence->Wait(token));
    }
    co_await WhenAll(passages);
    // Stops a cancelled transfer here even if the waits end without throwing, before the caller
    // touches the slots.
    token.ThrowIfCancellationRequested();
}

}  // namespace

// Both jobs are kept for the life of this object and filled anew by each transfer. The move job
// gets its duration only in TransferAsync.
SceneTransfer::SceneTransfer()
    : _destroyAsyncJob(New<Tween::ItemDestroyAsyncJob>(0)), _moveAsyncJob(New<Tween::ItemsMoveAsyncJob>(0)) {}

Task<> SceneTransfer::Transfer(CancellationToken cancellationToken) {
    return Run([&] { return TransferAsync(cancellationToken); });
}

Task<> SceneTransfer::TransferAsync(CancellationToken token) {
    const auto game = Game();
    const Board& board = *game->Board();
    const float transferCount = game->SkillSet()->GetGlobalFieldValue(SkillField::ExtraTransferRoles) +
                                static_cast<float>(game->GetGamePlayConst()->SceneTransferHeroCount);
    // The terrains stay hidden from here until ChangeScene shows those of the new scene.
    ShowTerrains(false);
    List<GradeGroup> groups = GroupHeroes(board);
    KeepCandidates(groups, transferCount);

    Items candidates;
    for (const GradeGroup& group : groups) candidates.AddRange(group.All());
    for (const auto& slot : board) {
        // A slot that is vacant has nothing to destroy. Everything else that is no candidate goes,
        // heroes of dropped grades as well as items that are no heroes.
        if (slot->Vacant() || candidates.Contains(slot->Item())) continue;
        _destroyAsyncJob->AddItem(slot->Item());
        // The slot is emptied at once, while the item itself lives on in the job until its
        // destruction has run.
        slot->SetItem(nullptr);
    }
    co_await _destroyAsyncJob->ExecuteAsync(token);
    token.ThrowIfCancellationRequested();

    _moveAsyncJob->Duration = GameManager::Instance()->ViewConst()->SceneTransferReformationDuration;
    // This queues movements only. The slots keep their items, and Leave relies on that to find the
    // candidates that were not chosen.
    QueueRegrouping(board, groups, *_moveAsyncJob);
    // Without heroes nothing was queued, so the move is skipped.
    if (!groups.IsEmpty()) co_await _moveAsyncJob->ExecuteAsync(token);
    token.ThrowIfCancellationRequested();

    // Chosen from the same groups that were lined up, so each traveller is still in a slot and was
    // not destroyed above.
    const Items travellers = ChooseTravellers(groups, transferCount);
    co_await Leave(travellers, token);
    co_await ChangeScene(token);
    co_await Arrive(travellers, token);
    AdManager::Instance()->ShowInterstitial(nullptr, INTER_PLACE::AdGameInterstitial);
    // Comes last, so that the travellers take their slots first and the refill works around them.
    co_await game->Filler()->RefillAsync(token);
}

Task<> SceneTransfer::Leave(Items travellers, CancellationToken token) {
    const auto effect = GameManager::Instance()->ViewConst()->SceneTransferOutPortalEffect;
    co_await PassPortals(Game(), travellers, effect, Leaving, false, token);
    for (const auto& slot : *Game()->Board()) {
        // Candidates that were not chosen stayed visible while the portals ran and are given back
        // only now. Travellers must not be recycled, as Arrive puts the same objects on the new
        // board.
        if (!slot->Vacant() && !travellers.Contains(slot->Item())) slot->Item()->Recycle();
        slot->SetItem(nullptr);
    }
}

Task<> SceneTransfer::ChangeScene(CancellationToken token) {
    const auto game = Game();
    // The screen is covered before loading starts, so the change of the board is not seen.
    co_await TransitionLayer::Enter(token);
    co_await game->LoadScene(token);
    for (const auto& slot : *game->Board()) slot->RefreshTileBackground();
    // The exit uncovers the screen also when it is cancelled, so the transfer stops only after it.
    co_await TransitionLayer::Exit(token);
    token.ThrowIfCancellationRequested();
    game->Board()->CheckTerrain(false);
    // Ends the hiding begun in TransferAsync, now for the terrains on the board of the loaded
    // scene.
    ShowTerrains(true);
}

Task<> SceneTransfer::Arrive(Items travellers, CancellationToken token) {
    Items arrived;
    for (const auto& slot : *Game()->Board()) {
        if (travellers.IsEmpty()) break;
        if (!slot->Vacant() || !slot->CanFill()) continue;
        // The list starts with the highest grade, so when slots are short it is the lowest grades
        // that go without.
        arrived.Add(travellers.TakeFirst());
        slot->SetItem(arrived.Last());
        // Set directly, because the item still stands where the regrouping left it on the old
        // board.
        arrived.Last()->GetTransform()->SetPosition(slot->Position());
    }
    // With five travellers and three free slots, three arrive and the last two end here. They are
    // in no slot, so nothing else in the transfer would give them back.
    for (const auto& homeless : travellers) homeless->Recycle();
    const auto effect = GameManager::Instance()->ViewConst()->SceneTransferInPortalEffect;
    // The arrivals have been inactive since Leave, and each one shows again only when its own
    // portal has opened.
    co_await PassPortals(Game(), arrived, effect, Arriving, true, token);
}

void SceneTransfer::ShowTerrains(bool visible) {
    for (const auto& slot : *Game()->Board()) {
        for (const auto& terrain : slot->TerrainsOf<Tiles::Module::TileTerrain>()) terrain->SetVisible(visible);
    }
}

}  // namespace App::GamePlay
