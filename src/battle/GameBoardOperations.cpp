// What the player, the rules and the behaviour trees do to a battle's board.
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/TileFactory.h"
#include "battle/board/automerge/AutoMergeCore.h"
#include "battle/board/input/ItemDestroyer.h"
#include "battle/board/input/ItemMover.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/sheets/GameViewConst.h"
#include "net/http/HttpManager.h"
#include "platform/ads/AdManager.h"

namespace App::GamePlay {

using Tiles::TileItem;
using Tiles::TileSlot;
using Tiles::Module::IPersistentEffectTerrain;

namespace {

/// Brings the fighter of a swapped item to the slot that the item now lies on.
void MoveFighter(const TileSlot& slot) {
    // The hero is looked up through whatever item the slot holds now, so the item has to be set on
    // the slot before this is called. A coin or an empty slot ends here.
    const auto tile = slot.GetComponent<Tiles::Module::TileItemHero>();
    const Ref<Hero> hero = tile ? tile->Hero() : nullptr;
    if (!hero) return;
    hero->GetTransform()->SetPosition(slot.Position());
    hero->ChangeTile(slot.Item());
    // A dead hero still takes the new position and tile, but its fight is not paused and resumed.
    if (hero->Dead()) return;
    tile->PauseFight();
    tile->ResumeFight();
}

// The member pointer lets cancelling and resuming share one walk over the lasting terrains of both
// slots, `a` before `b`.
void ForEachLastingEffect(const TileSlot& a, const TileSlot& b, void (IPersistentEffectTerrain::*action)()) {
    for (const TileSlot* slot : {&a, &b}) {
        for (const auto& terrain : slot->TerrainsOf<IPersistentEffectTerrain>()) ((*terrain).*action)();
    }
}

}  // namespace

bool Game::OperationFinished() const {
    return _asyncOperations.All([](const Ref<AsyncOperator>& worker) { return worker->IsCompleted(); });
}

// Starts the move and returns at once, so the caller learns nothing of the outcome. Code that has
// to wait or cancel uses `MoveTileAsync` with its own token.
void Game::MoveTile(Vector2Int source, Vector2Int target) {
    MoveTileAsync(source, target, CancellationToken()).Forget();
}

Task<> Game::MoveTileAsync(Vector2Int source, Vector2Int target, Token cancellationToken) {
    co_await _mover->MoveItem(source, target, cancellationToken);
    // The mover can finish without having moved anything, and then the step is not ended.
    if (_mover->Moved()) co_await EndStep(cancellationToken);
}

void Game::DestroyTile(Vector2Int index) {
    DestroyTileAsync(index, CancellationToken()).Forget();
}

Task<> Game::DestroyTileAsync(Vector2Int index, Token cancellationToken) {
    ConsumeStep(1);
    co_await _destroyer->DestroyItem({index}, cancellationToken);
    if (_destroyer->Destroyed()) co_await EndStep(cancellationToken);
}

void Game::ClearStep() {
    // With no steps left nothing is started, so `EndStep` does not run a further time for an empty
    // count.
    if (!_fightGround->Fighting() && _step > 0) ClearStepAsync(CancellationToken()).Forget();
}

Task<> Game::ClearStepAsync(Token cancellationToken) {
    // All remaining steps go in one call: with `_step` at 3 this is `ConsumeStep(3)`, followed by
    // a single `EndStep`.
    ConsumeStep(_step);
    co_await EndStep(cancellationToken);
}

bool Game::IsAutoMergeEnabled() const {
    // The check of `_autoMergeCore` matters to `AutoMerge`, because `AutoMergeAsync` uses the
    // pointer without testing it.
    return OperationFinished() && OpenAutoMerge() && _autoMergeCore;
}

void Game::AutoMerge(int state) {
    if (IsAutoMergeEnabled()) AutoMergeAsync(state, CancellationToken()).Forget();
}

Task<> Game::AutoMergeAsync(int state, Token cancellationToken) {
    co_await _autoMergeCore->DoAutoMerge(state, cancellationToken);
    // Runs whatever the merge achieved, unlike a move, which first asks the mover whether anything
    // changed.
    co_await EndStep(cancellationToken);
}

void Game::CloseAutoMerge() {
    DispatchEvent<AutoMergeCloseEvent>();
}

void Game::CloseMergeTip() {
    _mergeTip->CloseMergeTip();
}

LazySequence<Task<>> Game::DoAsyncJobsPostSolved(Token cancellationToken) {
    // Holding a `Ref` to the game keeps it alive for as long as the sequence exists. No job is
    // started until somebody walks the sequence.
    return LazySequence<Task<>>([game = Ref(this), cancellationToken] {
        // `step` belongs to the inner lambda, so each walk starts at 0 and asks for destruction
        // before creation.
        return LazySequence<Task<>>::Next([game, cancellationToken, step = 0]() mutable -> std::optional<Task<>> {
            switch (step++) {
                case 0: return game->_destroyAsyncJob->ExecuteAsync(cancellationToken);
                case 1:
                    if (!game->_createAsyncJob->Any()) return std::nullopt;
                    // The delay has to be set before `ExecuteAsync` on the next line, so that this
                    // run already uses it.
                    game->_createAsyncJob->Delay = GameManager::Instance()->ViewConst()->TileItemMergeCreateEffectDelay;
                    return game->_createAsyncJob->ExecuteAsync(cancellationToken);
                default: return std::nullopt;
            }
        });
    });
}

Task<> Game::DestroyAndCreateViewAsync(Token cancellationToken) {
    // Has to come before `ToList`, which walks the sequence and thereby calls `ExecuteAsync` on
    // both jobs.
    if (_createAsyncJob->Any()) _createAsyncJob->PreProcess();
    // Both tasks are collected first and then awaited together, so creation is not held back until
    // destruction has ended.
    co_await WhenAll(DoAsyncJobsPostSolved(cancellationToken).ToList());
}

Task<> Game::DestroyAndCreateViewAndSolveAsync(Token cancellationToken) {
    co_await DestroyAndCreateViewAsync(cancellationToken);
    co_await _solver->SolveAsync(cancellationToken);
}

void Game::SwapTilesInstantly(Vector2Int source, Vector2Int target) {
    if (source == target || !_board->CheckIndexValid(source) || !_board->CheckIndexValid(target)) return;
    const Ref<TileSlot> from = _board->Item(source);
    const Ref<TileSlot> to = _board->Item(target);
    // Both items are fetched before either slot changes, since the first `SetItem` below replaces
    // what `from` holds. Either may be null, in which case the swap amounts to a plain move.
    const Ref<TileItem> leaving = from->Item();
    const Ref<TileItem> coming = to->Item();
    if (leaving) leaving->GetTransform()->SetPosition(to->Position());
    if (coming) coming->GetTransform()->SetPosition(from->Position());

    const bool fighting = _fightGround->Fighting();
    // Effects are cancelled while the slots still hold their old items, and resumed at the end,
    // once the new items and their fighters are in place.
    if (fighting) ForEachLastingEffect(*from, *to, &IPersistentEffectTerrain::CancelEffectInFighting);
    from->SetItem(coming);
    to->SetItem(leaving);
    if (!fighting) return;

    MoveFighter(*to);
    MoveFighter(*from);
    ForEachLastingEffect(*from, *to, &IPersistentEffectTerrain::ResumeEffectInFighting);
}

bool Game::CreateHero(Vector2Int index, int heroId, int heroGrade) {
    const Ref<TileSlot> slot = _board->Item(index);
    // The lookup gives the hero's level and also serves as a membership test: an id missing from
    // `_appearHeroes` yields null and no hero is created.
    const int* level = _appearHeroes.Find(heroId);
    if (!slot->Vacant() || !level) return false;
    // A grade below 1 is raised to 1, so 0 creates a hero of grade 1. The item has to lie on the
    // slot before the fight is handed that slot.
    _board->AddItem(TileFactory::CreateHero(heroId, Math::Max(heroGrade, 1), *level), index, true);
    if (_fightGround->Fighting()) _fightGround->CreateHeroInFighting(slot);
    return true;
}

bool Game::RemoveHero(Vector2Int index, bool removeFromFightGround) {
    const Ref<TileSlot> slot = _board->Item(index);
    // Vacancy is the sole test, so a coin on the slot is recycled just as a hero would be.
    if (slot->Vacant()) return false;
    if (removeFromFightGround) _fightGround->RemoveHeroInFighting(slot);
    // A hero may clear its own slot as it leaves the fight.
    if (const Ref<TileItem> item = slot->Item()) item->Recycle();
    slot->SetItem(nullptr);
    return true;
}

bool Game::AddSkillManually(const Ref<SkillValueConfig>& valueConfig, float value) {
    if (!OperationFinished()) return false;
    // The skill is added in the background, so true means that adding has started, not that it is
    // complete.
    _skillSet->AddSkill(valueConfig, value, Token()).Forget();
    return true;
}

void Game::PlaySkillRefreshAd(Action<> success) {
    const Action<> onWatched = [self = Ref<Game>(this), success] {
        // The count rises before `success` is invoked, so the callback already sees the new
        // number.
        ++self->_skillRefreshAdPlayTimes;
        success.Invoke();
        HttpLibrary::Request::HttpRequest::Instance()->FinishAdTask();
    };
    AdManager::Instance()->ShowRewardedVideo(onWatched, REWARD_PLACE::AdRefreshSkill);
}

}  // namespace App::GamePlay
