// The fight phase of a day, and the camera moves around it.
#include "battle/FightGround.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/IGameStatus.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/enemies/EnemyTextBubble.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/tower/Tower.h"
#include "battle/view/SceneBackground.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/adaptation/CameraFit.h"

namespace App::GamePlay {

using Tiles::TileSlot;
using Tiles::Module::IFightElement;
using Tiles::Module::IFightListener;

namespace {

// Drives the fight phase as one coroutine that loops over the days: it waits for `CanStart`, runs
// the queued jobs, starts the fighters, summons enemies until the field is clear, then winds
// everything down and plays the way back. `_fighters` is filled at the start of a fight and
// drained at its end, while the heroes' global behaviours stay from fight to fight until `Clear`.
// `_fighting` feeds the time scale, so a change to it has to be followed by `RefreshTimeScale`.
// The transition functions at the end move the camera through a sequence handed to them.
constexpr float MaskInSeconds = 0.3f;
constexpr float MaskOutSeconds = 0.2f;
/// Lets the global trees react to "EndFight" before they are stopped.
constexpr int WindDownFrames = 10;
constexpr float TalentAttackSpeed = 0.5f;
constexpr int TalentBuffId = 100;

// `Size` goes to the vertical size of the camera's `CameraFit`, and `Y` to the height of its
// transform.
struct CameraView {
    float Size;
    float Y;
};
constexpr CameraView ArenaView{14, 4};
constexpr CameraView LegionWarView{15, 5};

Ref<GameViewConst> View() {
    return ConfigManager::GetConfig<GameViewConst>();
}

void ResetSortingOrder(const TileSlot& slot) {
    const auto renderer = slot.GetComponent<Tiles::Module::IRenderer>();
    // A slot may have no renderer part, or a part without a sprite; both are passed over.
    if (renderer && renderer->SpriteRenderer()) renderer->SpriteRenderer()->SetSortingOrder(0);
}

void MoveCamera(const SequenceRef& sequence, CameraView to, float duration) {
    const Ref<Camera> camera = Camera::Main();
    const auto fit = camera->GetComponent<CameraFit>();
    const auto resize = BindWeak(&*fit, &CameraFit::SetVerticalSize);
    // Starts from the size the camera has now, so a move that follows an unfinished one does not
    // jump. Both tweens are joined and run side by side.
    sequence->Join(Tweens::Float(fit->VerticalSize(), to.Size, duration, resize));
    sequence->Join(Tweens::MoveY(camera->GetTransform(), to.Y, duration));
}

}  // namespace

Task<> FightGround::Fight(CancellationToken cancellationToken) {
    // While a fight is running, the lambda is not called: a second caller gets the same task, and
    // its own token has no effect. Capturing by reference works because `Run` calls the lambda
    // before it returns.
    return Run([&] { return FightAsync(cancellationToken); });
}

Task<> FightGround::FightAsync(CancellationToken token) {
    const auto game = Game();
    // The end day is still fought: with `EndDay()` at 10, day 10 runs and day 11 ends the loop.
    // The body does not count days itself, so one of the calls in it has to move the day on.
    while (game->Step() <= 0 && game->Day() <= game->ChapterDataSource()->EndDay() && !game->GameOver) {
        game->ChapterController()->ProcessFightStart(game);
        while (!CanStart) co_await NextFrame(token);
        game->DispatchEvent<GameFightStartedEvent>(game);
        game->MergeTip()->Reset();
        game->EnemyRefresher()->ShowBossWarning();
        co_await RunBeforeFightJobs(token);
        // The queued jobs and then the terrain finish their preparations before a fighter starts.
        co_await game->Board()->TerrainSystem()->OnBeforeFightStart(token);
        co_await StartFight(token);

        // Not awaited, because dead enemies must be recycled every frame while it runs. A failure
        // therefore does not throw here but shows up in the status checked after the loop.
        const Task<> run = RunFight(token);
        run.Forget();
        // `EndOfFrame` takes no token, so cancellation has to be tested here.
        while (run.IsPending() && !token.IsCancellationRequested()) {
            game->EnemyRefresher()->RecycleDeadEnemies();
            co_await EndOfFrame();
        }
        // Mends the enemies of a wave that failed to come staying on the field through the next merge phase.
        if (run.Status() == TaskState::Faulted) game->EnemyRefresher()->KillAll();
        co_await EndFight(token);

        game->ChapterController()->ProcessFightEnd(game);
        game->DispatchEvent<GameFightEndEvent>(game);
        while (!CanEnd) co_await NextFrame(token);
        co_await PlayEndTransition(token);
        co_await game->PostFight(token);
    }
}

void FightGround::AddBeforeFightStartAsyncJobs(BeforeFightStartAsyncAction job) {
    _beforeFightStartAsyncJobs.Add(std::move(job));
}

Task<> FightGround::RunBeforeFightJobs(CancellationToken token) {
    // Empties the queue before running it, so a job serves one fight and one added by a running
    // job waits for the next.
    const auto jobs = std::exchange(_beforeFightStartAsyncJobs, {});
    for (const BeforeFightStartAsyncAction& job : jobs) {
        // Jobs run one after another in the order they were added. If one throws, the rest are
        // skipped and are no longer queued.
        co_await job(token);
    }
}

Task<> FightGround::StartFight(CancellationToken token) {
    const auto game = Game();
    // Counts the damage of this fight alone; `HealUnhurtTower` reads it at the end.
    HurtHp = 0;
    if (game->GetGameIntRecord("SkipFightGroundMask") == 1) {
        game->SceneBackground()->StartFight();
        RefreshTimeScale();
        co_return;
    }
    PlayStartTransition();
    // The transition plays unawaited, and this delay holds the fighters back until the zoom time
    // has passed.
    co_await Delay(View()->FightStartZoomDuration, token);

    // Must be set before `RefreshTimeScale` below, which would otherwise leave the speed at 1.
    _fighting = true;
    StartFighters();
    game->SceneBackground()->StartFight();
    for (const int heroId : game->AppearHeroes().Keys()) {
        InitGlobalBehaviour(ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroId));
    }
    RefreshTimeScale();
    ExecuteGlobalTalentSkill();
}

void FightGround::PlayStartTransition() {
    const auto game = Game();
    const Board& board = *game->Board();
    _groundMask->GetTransform()->SetPosition(board.CenterPosition());
    // Covers the whole board from its centre: 6 columns of tiles 1.5 wide make a mask 9 wide.
    _groundMask->SetSize({static_cast<float>(board.ColumnCount()) * board.TileSize().x,
                          static_cast<float>(board.RowCount()) * board.TileSize().y});

    const SequenceRef sequence = Tweens::Sequence()->SetTarget(game->Root());
    sequence->Join(Tweens::TintSprite(_groundMask, View()->BoardFightMaskColor, MaskInSeconds));
    // The hook gets the sequence before the easing is set, so tweens it joins, such as a camera
    // move, play beside the tint.
    StartTransitionModifier.Invoke(game, sequence);
    sequence->SetEase(Ease::InOutQuart);
}

void FightGround::StartFighters() {
    const auto game = Game();
    // Terrain listeners start just on slots that hold a fighter, and after that fighter.
    const auto start = [this](const Ref<TileSlot>& slot) {
        if (!JoinFight(slot)) return;
        for (const auto& terrain : slot->TerrainsOf<IFightListener>()) terrain->StartFight();
    };
    for (const auto& slot : *game->Board()) start(slot);
    for (const auto& slot : game->Board()->BoardGuardian()->ValidSlots()) start(slot);
    // The lord joins after the board and guardian slots, so those have started by the time its own
    // `StartFight` runs.
    _fighters.Add(game->LordItem());
    game->LordItem()->StartFight(this);
}

// Returns whether the slot holds a fighter, not whether it was new: one that had joined before
// still gives true, so its terrain is started too.
bool FightGround::JoinFight(const Ref<TileSlot>& slot) {
    ResetSortingOrder(*slot);
    const auto fighter = slot->GetComponent<IFightElement>();
    if (!fighter) return false;
    // Mends a hero started twice: one that another created at its own start has joined already.
    if (_fighters.Contains(fighter)) return true;
    // Listed before it starts, since a start may create further heroes and the duplicate test
    // above must already see this one.
    _fighters.Add(fighter);
    fighter->StartFight(this);
    return true;
}

// For a hero that appears while a fight is on. It adds without looking for duplicates, so call it
// once per hero.
void FightGround::CreateHeroInFighting(const Ref<TileSlot>& slot) {
    if (!slot) return;
    ResetSortingOrder(*slot);
    const auto fighter = slot->GetComponent<IFightElement>();
    if (!fighter) return;
    _fighters.Add(fighter);
    fighter->StartFight(this);
}

void FightGround::RemoveHeroInFighting(const Ref<TileSlot>& slot) {
    const auto fighter = slot ? slot->GetComponent<IFightElement>() : nullptr;
    if (!fighter) return;
    fighter->EndFight();
    _fighters.Remove(fighter);
}

// Builds the hero's global behaviour at its first fight and reuses it afterwards, keyed by the
// config id. A hero without a loadable tree returns early, so the lookup at the end finds an entry
// whenever it is reached.
void FightGround::InitGlobalBehaviour(const Ref<HeroConfig>& heroConfig) {
    if (!_globalBehaviours.ContainsKey(heroConfig->Id)) {
        const auto& tree = heroConfig->GlobalBehavior;
        if (!tree || !tree->Load<Trees::ExternalBehaviorTree>()) return;
        const auto global =
            GameObject::Create("global_behavior_" + heroConfig->Name, GroundRoot())->AddComponent<HeroGlobal>();
        global->Initialize(heroConfig, Game());
        _globalBehaviours.Add(heroConfig->Id, global);
    }
    _globalBehaviours[heroConfig->Id]->StartFight();
}

void FightGround::ExecuteGlobalTalentSkill() {
    // The skill's value is the length of the buff, and 0 or less means that there is nothing to
    // give.
    const float duration = Game()->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentAddAttackSpeedBuff);
    if (duration <= 0) return;
    for (const auto& slot : *Game()->Board()) {
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        const Ref<Hero> hero = tile ? tile->Hero() : nullptr;
        // Heroes of grade 1 get nothing; the buff starts at grade 2.
        if (!hero || hero->Grade() <= 1) continue;
        const Buff::HeroAttributeBuff::Data speed{
            .Duration = duration, .Field = Buff::HeroAttributeField::AttackSpeedAddedRatio, .Value = TalentAttackSpeed};
        hero->BuffSet()->AddBuff<Buff::HeroAttributeBuff>(speed, {nullptr, Color::White}, hero, TalentBuffId,
                                                          Buff::HeroBuffType::Attribute);
    }
}

Task<> FightGround::RunFight(CancellationToken token) {
    const auto game = Game();
    game->DispatchEvent<GameFightRealStartedEvent>(game);
    // The summoning must be over before the field is checked, or a gap between two spawns would
    // pass for a cleared field.
    co_await game->EnemyRefresher()->SummonEnemiesAsync(token);
    // A fallen tower keeps the fight open until the revive or the defeat.
    const auto cleared = [game] {
        // The three conditions must hold in the same check: no enemy alive, a tower with at least
        // 1 HP, and no text bubble showing.
        return game->EnemyRefresher()->AliveEnemies().IsEmpty() && game->Tower()->Hp() >= 1 &&
               !EnemyTextBubble::HasActiveBubble();
    };
    co_await WaitUntil(cleared, token);
    while (game->GameInFinalBattle) co_await NextFrame(token);
}

Task<> FightGround::EndFight(CancellationToken token) {
    const auto game = Game();
    // Cleared before the refresh, so the wind-down runs at normal speed unless a rival's battle is
    // still fighting.
    _fighting = false;
    RefreshTimeScale();
    for (const auto& global : _globalBehaviours.Values()) global->BehaviorTree()->SendEvent("EndFight");
    co_await DelayFrames(WindDownFrames, token);

    game->EnemyRefresher()->Clear();
    game->GameBuffSet()->Clear();
    // Must come before the reset below, which would make a damaged tower look unhurt.
    HealUnhurtTower();
    HurtHp = 0;
    game->Tower()->ClearShield();
    EndFighters();
    game->FireOutFactory()->RecycleAll();
}

void FightGround::HealUnhurtTower() {
    const float reward = Game()->SkillSet()->GetGlobalFieldValue(SkillField::NoHurtRecoverHpValue);
    // The fraction is cut off: a value of 12.7 heals 12.
    if (reward > 0 && HurtHp == 0) Game()->Tower()->Heal(Math::FloorToInt(reward));
}

void FightGround::EndFighters() {
    // Mends the list changing under the walk: a fighter's end may remove others.
    while (!_fighters.IsEmpty()) _fighters.TakeFirst()->EndFight();
    Game()->SceneBackground()->EndFight();
    // Stops the global behaviours but keeps them, so the next fight can start them again.
    for (const auto& global : _globalBehaviours.Values()) global->EndFight();
    for (const auto& slot : *Game()->Board()) {
        // Reaches the terrain of all board slots, including those that had no fighter at the
        // start, so a listener must cope with an end that had no start.
        for (const auto& terrain : slot->TerrainsOf<IFightListener>()) terrain->EndFight();
        ResetSortingOrder(*slot);
    }
}

Task<> FightGround::PlayEndTransition(CancellationToken token) {
    const SequenceRef sequence = Tweens::Sequence()->SetTarget(GroundRoot());
    sequence->Join(Tweens::TintSprite(_groundMask, Color(0, 0, 0, 0), MaskOutSeconds));
    EndTransitionModifier.Invoke(Game(), sequence);
    // Awaited, unlike the start transition, so `PostFight` does not begin before the mask has
    // faded and the joined tweens are through.
    co_await sequence->SetEase(Ease::InOutSine)->Wait(token);
}

// Has to run before the first start transition, which uses `_groundMask` without a null check.
void FightGround::LoadMask() {
    const auto mask = AssetRef::Parse("res/tileprefab/board_mask")->Load<GameObject>();
    _groundMask = Instantiate(mask, GroundRoot())->GetComponent<SpriteRenderer>();
}

Ref<Transform> FightGround::GroundRoot() const {
    return Game()->Root();
}

void FightGround::RefreshTimeScale() {
    const auto game = Game();
    const auto other = GameManager::Instance()->GetRivalGame(game);
    const List<float>& speeds = game->GetGamePlayConst()->FightSpeedList;
    // The time scale is shared by both battles, so either one fighting makes it fast. An empty
    // speed list must be ruled out here, since the clamp below would get -1 as its upper bound.
    const bool fast = (_fighting || (other && other->FightGround()->Fighting())) && !speeds.IsEmpty();
    // The user's gear is held inside the list: with three speeds, gear 5 picks the third and -1
    // the first.
    Time::SetTimeScale(fast ? speeds[Math::Clamp(DB::User->BattleSpeedGear(), 0, speeds.Count() - 1)] : 1);
}

void FightGround::GamePause() {
    for (const auto& slot : *Game()->Board()) {
        for (const auto& part : slot->ForeachComponent<IGameStatus>()) part->OnGamePause();
    }
}

void FightGround::GameResume() {
    for (const auto& slot : *Game()->Board()) {
        for (const auto& part : slot->ForeachComponent<IGameStatus>()) part->OnGameResume();
    }
}

// Destroys the whole game objects made by `InitGlobalBehaviour`. Emptying the map makes a later
// fight build new ones instead of starting destroyed ones.
void FightGround::Clear() {
    for (const auto& global : _globalBehaviours.Values()) {
        // Mends a crash at quit, where a behaviour may have gone with its scene before the battle unloads.
        if (global) Destroy(global->GetGameObject());
    }
    _globalBehaviours.Clear();
}

void FightGroundTransition::SinglePlayerStartTransitionModifier(Ref<Game> game, SequenceRef sequence) {
    const auto view = View();
    // A guild war has fight camera settings of its own, while the end transition returns to the
    // same merge view in either case.
    const CameraView to = game->Mode() == LevelMode::GuildWar
                              ? CameraView{view->GuildWarFightStateCameraSize, view->GuildWarFightStateCameraY}
                              : CameraView{view->FightStateCameraSize, view->FightStateCameraY};
    MoveCamera(sequence, to, view->FightStartZoomDuration);
}

void FightGroundTransition::SinglePlayerEndTransitionModifier(Ref<Game> game, SequenceRef sequence) {
    const auto view = View();
    MoveCamera(sequence, {view->MergeStateCameraSize, view->MergeStateCameraY}, view->FightEndZoomDuration);
}

void FightGroundTransition::MultiPlayerStartTransitionModifier(Ref<Game> game, SequenceRef sequence) {
    // The matching end transition leaves the camera where it is, so one move on day 1 serves the
    // later days as well.
    if (game->Day() != 1) return;
    MoveCamera(sequence, game->Mode() == LevelMode::LegionWar ? LegionWarView : ArenaView,
               View()->FightStartZoomDuration);
}

// Does nothing, which keeps the fight view through the merge phase; a camera move added here would
// need the start transition to run on later days too.
void FightGroundTransition::MultiPlayerEndTransitionModifier(Ref<Game>, SequenceRef) {}

}  // namespace App::GamePlay
