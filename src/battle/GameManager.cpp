// Starts, resumes, ticks and leaves battles.
#include "battle/GameManager.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/LevelCreator.h"
#include "battle/board/Board.h"
#include "battle/board/input/TileItemHighlighter.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/DamageShowSystem.h"
#include "battle/units/enemies/EnemyTextBubble.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "data/DB.h"
#include "engine/assets/SceneManager.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/SkinManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "net/http/HttpWaitingTip.h"
#include "platform/ads/AdManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/GamePauseLayer.h"
#include "ui/battle/IGamePlayLayer.h"
#include "ui/battle/skills/SkillSelectLayer.h"
#include "ui/common/TransitionLayer.h"
#include "ui/home/Home.h"

namespace App::GamePlay {

using namespace ChapterSource;

namespace {

constexpr int BasicDamage = 10;
/// The waiting mask, unseen, keeps a second tap from starting the level again.
constexpr float NeverShowSign = -1;
constexpr float TapGuardSeconds = 2;

// Keeps one order for both sides: board, then tower, then the battle itself.
void UpdateBoardAndTower(Game& game, float deltaTime) {
    game.Board()->Update(deltaTime);
    game.Tower()->Update(deltaTime);
    game.Update(deltaTime);
}

}  // namespace

void GameManager::Init() {
    _damageShowSystem = New<GamePlay::DamageShowSystem>();
}

void GameManager::Update() {
    // Copies, because anything below may leave the battle.
    const Ref<Game> game = SelfGame();
    const Ref<Game> rival = RivalGame();
    // The player's pause stops the whole tick, the rival's board and the clocks included. The
    // rival's own pause, tested at the end, stops just its board.
    if (!game || game->Pause()) return;

    const float deltaTime = Time::DeltaTime();
    _fullTime += deltaTime;
    _damageShowSystem->Update(deltaTime);
    game->Highlighter()->Update(deltaTime);
    game->MergeTip()->Update(deltaTime);
    UpdateBoardAndTower(*game, deltaTime);
    // Runs once per frame for both boards, after the player's side and before the rival's.
    Trees::BehaviorManager::Tick();
    if (BossBattleTimeFlag) _bossBattleTime += deltaTime;
    // The comparison notices a battle left during the updates above: the slot is then empty or
    // holds another battle, and the old rival isn't updated any more.
    if (rival && rival == RivalGame() && !rival->Pause()) UpdateBoardAndTower(*rival, deltaTime);
}

Ref<Game> GameManager::GetRivalGame(const Ref<Game>& self) const {
    return self == SelfGame() ? RivalGame() : SelfGame();
}

int GameManager::GetGameIndex(const Ref<Game>& game) const {
    // The null test matters because a one-board battle keeps a null in the rival slot, which a
    // plain search would find at index 1.
    return game ? _gameList.IndexOf(game) : -1;
}

bool GameManager::Fighting() const {
    return _gameList.Any([](const Ref<Game>& game) { return game && game->FightGround()->Fighting(); });
}

// Shifts the player's board one unit up in lineup modes and one unit down in the others.
Vector3 GameManager::GetSelfGamePosition(int gameModel) {
    return {0, LevelMode::IsLineup(gameModel) ? 1.0f : -1.0f, 0};
}

// The three modes named here put the rival's board 10 units up; the others leave it at the origin.
Vector3 GameManager::GetRivalGamePosition(int gameModel) {
    const bool opposite =
        gameModel == LevelMode::PVP || gameModel == LevelMode::LegionWar || gameModel == LevelMode::GMFight;
    return {0, opposite ? 10.0f : 0.0f, 0};
}

// Shared by the start methods. It overwrites both slots without unloading what they held, so
// ClearGame has to run first. The slots are filled before the controllers are called, so code
// reached from there already finds the new battles. InitGain runs for the player's side alone.
void GameManager::Begin(const Ref<Game>& game, const Ref<Game>& rival) {
    _gameList = {game, rival};
    game->InitGain();
    for (const Ref<Game>& side : {game, rival}) {
        if (!side) continue;
        side->ChapterController()->ProcessGameStart(side);
        // Mends a plainly wrong result: without a start time every other start reports its play time from 1970.
        side->GameStartTimeStamp = TimeManager::ServerTimeUTC();
    }
}

bool GameManager::StartLevel(int chapterID, int mode, const ListRef<int>& param) {
    ClearGame();
    HttpLibrary::UI::HttpWaitingTip::Open(NeverShowSign, TapGuardSeconds);
    Begin(LevelCreator::CreateCommon(chapterID, mode, param));
    const auto tutorials = TutorialsManager::Instance();
    // The chapter's own tutorial has precedence. The guardian one is tried just when no tutorial
    // is playing after that.
    tutorials->Load(Format("Chapter{0}", DB::User->Chapter()))->Play(true);
    if (!tutorials->IsPlay()) tutorials->Load("ChapterGuardian")->Play(true);
    EnterGame();
    return true;
}

void GameManager::StartLineup(int chapterID, int mode, const ListRef<int>& param) {
    ClearGame();
    // Built by CreateBase instead of CreateCommon, and without the tap guard and tutorials of
    // StartLevel.
    Begin(LevelCreator::CreateBase(chapterID, mode, param));
    EnterGame();
}

bool GameManager::StartGuildBossLevel(int chapterID, int mode, const ListRef<int>& param, const Ref<GameData>& gameData,
                                      const Ref<GameSkillData>&) {
    ClearGame();
    Begin(LevelCreator::CreateCommon(chapterID, mode, param));
    // Loaded after Begin has put the battle in its slot and before EnterGame starts building the
    // level, so loading begins with this data in place.
    SelfGame()->LoadGameData(gameData);
    EnterGame();
    return true;
}

bool GameManager::StartExpeditionLevel(int chapterID, int mode, const ListRef<int>& param,
                                       const Ref<GameData>& gameData, const Ref<GameSkillData>& gameSkillData) {
    return StartGuildBossLevel(chapterID, mode, param, gameData, gameSkillData);
}

void GameManager::StartPVP(const DataSource& selfDataSource, const DataSource& rivalDataSource,
                           const Ref<IChapterController>& controller, const Ref<IChapterWaveSource>& waveSource,
                           const Ref<IChapterRewardSource>& rewardSource, const Ref<GameData>& selfGameData,
                           const Ref<GameData>& rivalGameData) {
    ClearGame();
    // Both sides' saved data goes into the creator here, instead of being loaded after Begin as in
    // StartGuildBossLevel.
    const auto [game, rival] = LevelCreator::CreatePVP(selfDataSource, rivalDataSource, controller, waveSource,
                                                       rewardSource, selfGameData, rivalGameData);
    Begin(game, rival);
    App::UI::Home::Home::Instance()->ExitHome();
    EnterGame();
}

void GameManager::RestoreGame(const Ref<Game>& game) {
    // Mends a battle still held that would go on hearing the shared dispatchers once its slot is taken.
    if (const Ref<Game> held = SelfGame(); held && held != game) held->Unload();
    _gameList[SelfSlot] = game;
}

// Enters the battle that RestoreGame stored, and does nothing if the slot is empty. It bypasses
// Begin, so InitGain, ProcessGameStart and a new start time are all left out.
void GameManager::RestoreLevel() {
    const Ref<Game> game = SelfGame();
    if (!game) return;
    App::UI::Home::Home::Instance()->ExitHome();
    // Set before the controller is called, so that it and the loading that follows can tell a
    // resumed battle from a new one.
    game->IsRestore = true;
    game->ChapterController()->ProcessGameRestore(game);
    EnterGame();
}

void GameManager::EnterGame() {
    // Callers return while loading goes on. Nobody awaits the task, so EnterGameAsync catches and
    // logs its own failures.
    EnterGameAsync().Forget();
}

Task<> GameManager::EnterGameAsync() {
    constexpr const char* failed = "Scene loading exception:{0}";
    // Held locally because the slots may be emptied or refilled during the waits below.
    const Ref<Game> game = SelfGame();
    const Ref<Game> rival = RivalGame();
    // LoadGames sets this through a reference, which is how the handler below learns whether the
    // transition screen was up when something failed.
    bool covered = false;
    try {
        if (!game) throw InvalidOperationError("Game is null when trying to enter it!");
        const CancellationToken token = game->CancellationToken();
        co_await LoadGames(game, rival, covered);
        co_await game->PostLoadLevel(token);
        if (rival) {
            co_await rival->PostLoadLevel(rival->CancellationToken());
            // Not awaited, so the rival fights alongside while the player's side continues below.
            rival->Fight(rival->CancellationToken()).Forget();
        }
        // Zero steps means the day's moves are used up, as in the state EndStep saves, so the
        // fight is due at once. Otherwise entry ends here and the merge phase goes on.
        if (game->Step() == 0) co_await game->Fight(token);
    } catch (const CancelledError& error) {
        // Leaving during loading is an expected end, so it is logged as a warning. This handler
        // has to stand before the general one, which could otherwise take the cancellation as an
        // error.
        Log::Warning(failed, error.what());
    } catch (const std::exception& error) {
        Log::Error(failed, error.what());
        // Mends a stall: a failure behind the transition screen left it covering everything for good.
        if (covered) TransitionLayer::Exit().Forget();
    }
}

/// All that happens behind the transition screen.
Task<> GameManager::LoadGames(Ref<Game> game, Ref<Game> rival, bool& covered) {
    const CancellationToken token = game->CancellationToken();
    // A speed left over from earlier play would also affect the transition and the new battle.
    Time::SetTimeScale(1);
    // Set before the wait, so a failure while the screen is still closing counts as covered too.
    covered = true;
    co_await TransitionLayer::Enter(token);
    co_await SceneManager::LoadSceneAsync("Level")->GetTask();
    // The scene load isn't given the token, so a battle cancelled meanwhile is caught here, before
    // Preload changes the music and the HUD.
    token.ThrowIfCancellationRequested();
    Preload(game);

    co_await game->LoadLevel("Game", GetSelfGamePosition(game->Mode()), token);
    game->FixSkinData();
    if (rival) {
        // The position follows the player's mode, but the loading obeys the rival's own token.
        co_await rival->LoadLevel("RivalGame", GetRivalGamePosition(game->Mode()), rival->CancellationToken());
        rival->FixSkinData();
    }
    // Done while the transition still hides the change, so the old screens aren't seen to vanish.
    CloseLayerContents({LayerId::Screen, LayerId::Popup});
    co_await SkinManager::Instance()->PreloadHeroSkinResource(game, rival, token);
    // Cleared before the wait, so a failure during Exit doesn't make EnterGameAsync start a second
    // one.
    covered = false;
    co_await TransitionLayer::Exit(token);
}

void GameManager::Preload(const Ref<Game>& game) {
    AudioManager::Instance()->PlayMusic("Battle_BGM");
    _playConst = ConfigManager::GetConfig<GamePlayConst>();
    _viewConst = ConfigManager::GetConfig<GameViewConst>();

    const auto layers = LayerManager::Instance();
    _gamePlayLayer =
        layers->LoadContent<UI::IGamePlayLayer>(LayerId::Hud, game->ChapterDataSource()->GamePlayLayerPath());
    // The HUD layer depends on the chapter's data source and may be absent; the layer is made
    // visible either way.
    if (_gamePlayLayer) _gamePlayLayer->Init(game);
    layers->SetLayerVisible(LayerId::Hud, true);

    _damageShowSystem->Initialize(BasicDamage, AssetRef::Parse("res/damage_show/Mat")->Load<Material>(),
                                  GetTransform());
    App::UI::Home::Home::Instance()->ExitHome();
}

// Halts both boards. A side that is already paused or over ignores the call, as SetPause tests for
// both.
void GameManager::GamePause() {
    for (const Ref<Game>& game : _gameList) {
        if (game) game->SetPause(true);
    }
}

void GameManager::GameResume() {
    for (const Ref<Game>& game : _gameList) {
        if (game) game->SetPause(false);
    }
}

// Empties the slots but keeps them in the list, since SelfGame and RivalGame index it directly.
// The local reference holds each battle until its Unload has returned, and during that call the
// slot still names it.
void GameManager::ClearGame() {
    for (int slot : {SelfSlot, RivalSlot}) {
        if (const Ref<Game> game = _gameList[slot]) game->Unload();
        _gameList[slot] = nullptr;
    }
}

void GameManager::ExitGameBefore() {
    // A preset that no selection has used must not turn up in the next battle.
    CustomSkillSelect = nullptr;
    // Mends left battles running on: killing a tween resumes whoever waits for it, so they are cancelled first.
    ClearGame();
    Tweens::KillAll();
    // The shared pools are emptied after the battles are unloaded, so anything handed back to them
    // on the way out is dropped as well.
    Tiles::TileItem::CleanUp();
    Tiles::Module::Component::CleanPool();
    Buff::HeroBuffSet::ClearPool();
    Buff::EnemyBuffSet::ClearPool();
    _damageShowSystem->CleanUp();
    _gameObjectPool->Clear();

    Time::SetTimeScale(1);
    _gamePlayLayer = nullptr;
    // The clocks are zeroed here, not in ClearGame.
    _fullTime = 0;
    _bossBattleTime = 0;
    BossBattleTimeFlag = false;
    // The transition too: a battle left while it loads or changes scene would never lift it.
    CloseLayerContents({LayerId::Hud, LayerId::Screen, LayerId::Popup, LayerId::Dialog, LayerId::Transition});
}

void GameManager::ExitGame() {
    ExitGameBefore();
    SceneManager::LoadScene("Main");
    App::UI::Home::Home::Instance()->EnterHome();
    GiftManager::Instance()->CheckFailedTriggerGift();
    GiftManager::Instance()->CheckGetHeroesTriggerGift();
    EnemyTextBubble::DestroyAll();
    if (OnGameExit) {
        OnGameExit.Invoke();
        // Cleared after the call, which makes it run once. It also means that a callback assigned
        // from inside the handler is dropped.
        OnGameExit = nullptr;
    }
    AudioManager::Instance()->PlayMusic("Main_BGM");
}

// The first call loads the layer by path and stores it in held. Later calls show that same layer
// again and ignore the path.
Ref<LayerContent> GameManager::ShowScreen(Ref<LayerContent>& held, const std::string& path) {
    const auto layers = LayerManager::Instance();
    held = held ? layers->LoadContent(LayerId::Screen, held) : layers->LoadContent(LayerId::Screen, path);
    return held;
}

void GameManager::ShowSkillSelect(const Ref<Game>& game, int boxID,
                                  Action<Ref<SkillValueConfig>, float> finishCallback) {
    const auto screen = Cast<SkillSelectLayer>(ShowScreen(_skillSelectLayer, "ui/gameplay/SkillSelectLayer"));
    // A preset takes the place of the box, so boxID goes unused. Clearing the field afterwards
    // limits it to one selection, and the local reference keeps the list alive meanwhile.
    if (const ListRef<int> preset = CustomSkillSelect) {
        screen->LoadContent(game, finishCallback, *preset);
        CustomSkillSelect = nullptr;
    } else {
        screen->LoadContent(game, boxID, finishCallback);
    }
}

void GameManager::ShowRetainSkills(List<std::pair<Ref<SkillValueConfig>, float>>& skills, Action<> finishCallback,
                                   const Ref<Game>& game) {
    // Uses the same held layer as ShowSkillSelect, so the two are one screen filled in different
    // ways, not two that can be open together.
    const auto screen = Cast<SkillSelectLayer>(ShowScreen(_skillSelectLayer, "ui/gameplay/SkillSelectLayer"));
    screen->LoadRetainSkill(skills, std::move(finishCallback), game);
}

void GameManager::ShowOrderSkills(const Ref<Game>& game, const Ref<TacticalOrderConfig>& orderConfig, int progress,
                                  Action<> finishCallback) {
    const auto screen = Cast<OrderSkillLayer>(ShowScreen(_orderSkillLayer, "ui/gameplay/OrderSkillLayer"));
    screen->LoadOrderSkill(game, orderConfig, progress, std::move(finishCallback));
}

Ref<LayerContent> AutoPauseLayerProcess::ProcessGamePauseLayerShow(const Ref<Game>& game) {
    const auto manager = GameManager::Instance();
    const auto guardians = manager->SelfGame()->ChapterDataSource()->GuardianHeroes();
    const bool hasGuardians = guardians && guardians->Any(std::mem_fn(&GuardianHeroData::Effective));
    const std::string path = hasGuardians ? "ui/gameplay/GamePauseMainChapterLayer" : "ui/gameplay/GamePauseLayer";
    // Remembers whether this dialog did the pausing. If the battle already stood still for another
    // reason, the flag stays false and closing the dialog won't resume it.
    _gamePause = !game->Pause();
    if (_gamePause) manager->GamePause();
    return UI::GamePauseLayer::Create(path);
}

void AutoPauseLayerProcess::ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) {
    const auto manager = GameManager::Instance();
    if (!isExiting) {
        AdManager::Instance()->ShowInterstitial(nullptr, INTER_PLACE::AdGamePauseInterstitial);
        layer->Close();
        // The exchange resets the flag as it is read, so a second hide can't resume the battle
        // again.
        if (std::exchange(_gamePause, false)) manager->GameResume();
        return;
    }
    const Ref<Game> game = manager->SelfGame();
    // A battle that is already over has had its result processed, so leaving does nothing more and
    // the layer is not closed from here.
    if (game->GameOver) return;
    // Dropped without resuming, because Defeat pauses the battle for good.
    _gamePause = false;
    // Goes first, so that ProcessGameResult has run and GameOver is set by the time the controller
    // handles the exit.
    game->Defeat();
    game->ChapterController()->ProcessGameExit(game);
    layer->Close();
}

void PVPUtility::SendPlayerInfo(const Ref<Game>& game, bool isSelf, int avatar, int frame, const std::string& name) {
    Log::Info("{0}, {1}, {2}", avatar, frame, name);
    // DispatchEvent belongs to an instance of the sender base, so this static method makes a
    // temporary one to send with.
    PVPUtility().DispatchEvent<GamePlayerInfoEvent>(game, isSelf, avatar, frame, name);
}

}  // namespace App::GamePlay
