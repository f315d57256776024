// The HUDs of battles on one board.
#include "ui/battle/hud/GamePlayLayer.h"

#include "battle/board/input/TouchInputReader.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "config/sheets/VersusConsts.h"
#include "config/tables/ChapterTables.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/battle/hud/StepPopups.h"
#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/messages/MessageTip.h"

namespace App::GamePlay::UI {

using Screens::CallScript;

namespace {

// The Next button swells to this size and shrinks back, one second each way, once the lineup is
// won.
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1;

int ArrangeMinStep() {
    return ConfigManager::GetConfig<PVPArenaConst>()->ArrangeMinStep;
}

}  // namespace

// The experience bar goes away at the highest play level, taken as the table's row count, and as
// soon as the boss is out. With 30 rows, level 29 still shows it and level 30 does not.
bool GamePlayLayer::ShowsExperience(const Game& game) const {
    return game.PlayLevel() < ConfigManager::GetConfig<PlayLevelConfigTable>()->GetRowCount() &&
           !game.EnemyRefresher()->BossAppear();
}

void GamePlayLayer::OnGameLoaded(const GameLoadedEvent& event) {
    SoloHud::OnGameLoaded(event);
    SetShown(_rivalHpNode, false);
}

void BossChallengeGamePlayLayer::Init(const Ref<Game>& game) {
    SoloHud::Init(game);
    _eventSubscriber
        .Subscribe<GameFightRealStartedEvent>(Bind(this, &BossChallengeGamePlayLayer::OnFightRealStarted), game)
        .Subscribe<GameStoppedEvent>(Bind(this, &BossChallengeGamePlayLayer::OnGameStopped), game);
}

void BossChallengeGamePlayLayer::LoadBossChallengeInfo(const Ref<Game>& game) {
    // A rival's battle gets no panel, and a second load keeps the existing one, so the script is
    // initialized once however often the battle is loaded.
    if (game->IsRival() || _bossChallengeDialog) return;
    const auto panel = Instantiate(Screens::Load<GameObject>(Screens::Bundle, "BossChallengeNode"), _extraGameModeRoot);
    _bossChallengeDialog = panel->GetComponent<LuaBehaviour>();
    CallScript(_bossChallengeDialog, "Initialize", game);
}

void BossChallengeGamePlayLayer::OnGameLoaded(const GameLoadedEvent& event) {
    SoloHud::OnGameLoaded(event);
    LoadBossChallengeInfo(event.Game());
}

void BossChallengeGamePlayLayer::OnSelfFightStarted() {
    // The script hears of the fight before the base class reacts to it. Its panel was made when
    // the battle loaded.
    CallScript(_bossChallengeDialog, "OnFight");
    SoloHud::OnSelfFightStarted();
}

void BossChallengeGamePlayLayer::OnFightRealStarted() {
    CallScript(_bossChallengeDialog, "ContinueFight");
}

void BossChallengeGamePlayLayer::OnSelfFightFinished() {
    CallScript(_bossChallengeDialog, "EndFight");
}

void BossChallengeGamePlayLayer::OnGameStopped() {
    // A battle can stop without a fight having finished, so the script gets the same closing call
    // here. Nothing checks whether a fight was running.
    CallScript(_bossChallengeDialog, "EndFight");
}

void LineupGamePlayLayer::Init(const Ref<Game>& game) {
    using Self = LineupGamePlayLayer;
    // Kept before the subscriptions, because the handlers reach the battle through it. As a weak
    // handle it does not keep the battle alive. There are no fight events here, since this board
    // is only arranged.
    _game = game;
    _eventSubscriber.Subscribe<GameLoadedEvent>(Bind(this, &Self::OnGameLoaded), game)
        .Subscribe<GameLeftStepChangedEvent>(Bind(this, &Self::OnLeftStepChanged), game)
        .Subscribe<GameAdditionStepEvent>(Bind(this, &Self::OnAdditionStepEvent), game)
        .Subscribe<GameStepAddedByComboEvent>(Bind(this, &Self::OnComboStepAdded), game)
        .Subscribe<GameHpChangedEvent>(Bind(this, &Self::OnHpChanged), game)
        .Subscribe<GameStoppedEvent>(Bind(this, &Self::OnGameStopped), game);
}

void LineupGamePlayLayer::OnDestroy() {
    BattleHud::OnDestroy();
    // The pulse started in OnGameStopped loops without end, so it has to be stopped together with
    // the HUD.
    Tweens::Kill(_nextBtn);
}

void LineupGamePlayLayer::OnGameLoaded(const GameLoadedEvent& event) {
    const Ref<Game> game = event.Game();
    LoadHp(game);
    LoadAutoMergeInfo(game);
    ShowSteps(game->Step());
    App::UI::ReplacePicture(_pauseIcon, Screens::Load<Sprite>(Screens::Bundle, "stop-icon"));
    // Read before the button is refreshed: with the initial 0 no count of used steps would be too
    // low, and the button would look ready from the start.
    _minStep = ArrangeMinStep();
    RefreshNextBtnState();
}

void LineupGamePlayLayer::LoadAutoMergeInfo(const Ref<Game>& game) {
    // Three conditions end this early: the battle is the rival's, it does not use auto merge, or
    // the panel is there already.
    if (game->IsRival() || !game->OpenAutoMerge() || _autoMergeDialog) return;
    _autoMergeDialog = Instantiate(_autoMergeTemplate, _extraGameModeRoot)->GetComponent<LuaBehaviour>();
    CallScript(_autoMergeDialog, "Initialize", game);
}

void LineupGamePlayLayer::OnLeftStepChanged(const GameLeftStepChangedEvent& event) {
    ShowSteps(event.CurrentStep());
    RefreshNextBtnState();
}

void LineupGamePlayLayer::RefreshNextBtnState() {
    // Grey means that too few steps have been used. With a minimum of 10, the button is grey at 9
    // and coloured at 10. This changes the look alone; OnClickSave makes its own check.
    _nextBtnImage->SetGrayscale(_game->TotalConsumeStep() < _minStep);
}

void LineupGamePlayLayer::OnGameStopped(const GameStoppedEvent& event) {
    // A stop that is not the end of the battle, or that ends it in defeat, leaves the board and
    // the button as they are.
    if (!event.Game()->GameOver || !event.Game()->Victory()) return;
    // The won lineup is final, so touches must no longer move its pieces. The reader sits on the
    // same object as this HUD.
    GetComponent<TouchInputReader>()->SetEnabled(false);
    Tweens::Scale(_nextBtn, PulseScale, PulseSeconds)->SetLoops(Engine::Tween::Endless, LoopType::Yoyo);
}

void LineupGamePlayLayer::OnAdditionStepEvent(const GameAdditionStepEvent& event) {
    StepPopups::ShowAddition(GetTransform(), _additionStep, event.AdditionStep());
}

void LineupGamePlayLayer::OnComboStepAdded(const GameStepAddedByComboEvent& event) {
    StepPopups::ShowCombo(GetTransform(), _stepPopupTemplate, event.CausedTileIndex(), event.AddCount(), _mainCamera,
                          _rootCanvas);
}

void LineupGamePlayLayer::Confirm(const std::string& question, Action<> onConfirmed) {
    MessageLayer::ShowMessage(question, "Tip_Title", true, BindWeak(this, [onConfirmed](bool confirmed) {
                                  // A refusal runs nothing, so callers put the whole effect into
                                  // onConfirmed.
                                  if (confirmed) onConfirmed();
                              }));
}

void LineupGamePlayLayer::OnClickSave() {
    const Ref<Game> game = Screens::SelfGame();
    // The checks run from the strictest to the mildest. With a minimum of 10, a click after 9
    // steps does nothing. After 12 steps, a board still in motion gives a tip, a resting board
    // with 3 steps left asks first, and one with none left saves at once.
    if (game->TotalConsumeStep() < ArrangeMinStep()) return;
    if (!game->OperationFinished()) return MessageTip::Create("GuildExpedition_Tips_16");
    if (game->Step() <= 0) return SaveAndLeave();
    Confirm("PVPArena_Arrange_Process_8", BindWeak(this, &LineupGamePlayLayer::SaveAndLeave));
}

void LineupGamePlayLayer::SaveAndLeave() {
    // This strong reference keeps the battle alive through Win(), which may already make the
    // manager let go of it. Its cost can then still be read, and comparing it with the manager's
    // battle tells whether it has been left.
    const Ref<Game> game = Screens::SelfGame();
    game->Win();
    // Mends a mode that leaves the battle as soon as it is won losing the report of the gems it spent.
    Screens::SelfGame() == game ? GameInfoSettle() : ReportCost(*game);
    // Mends such a mode's battle being left a second time.
    if (Screens::SelfGame() == game) GameManager::Instance()->ExitGame();
}

void LineupGamePlayLayer::OnClickExit() {
    // Leaving counts as a defeat. The battle is looked up when the player confirms, not when the
    // question opens.
    Confirm("PVPArena_Arrange_Process_9", [] { Screens::SelfGame()->Defeat(); });
}

void LineupGamePlayLayer::ClickPause() {
    AudioManager::Instance()->PlaySound("Main_Click");
    const Ref<Game> game = _game.Lock();
    game->ChapterController()->ProcessGamePauseLayerShow(game);
}

void LineupGamePlayLayer::GameInfoSettle() {
    ReportCost(*Screens::SelfGame());
}

void LineupGamePlayLayer::ReportCost(const Game& game) {
    // The battle is passed in rather than looked up, so that SaveAndLeave can report one that the
    // manager no longer holds.
    const JsonObject body{{"cost", game.GetInGameCost()}};
    const auto request = HttpManager::Instance()->Command("clientCostItems", body)->SetMaskEnable(true);
    // Set before sending. It captures nothing of the HUD, so the reply can come after the HUD has
    // closed.
    request->OnSucceed = [](const Json& data) { CommonResponseDataHandle::ReceiveAward(data); };
    HttpHolderExtends::Send(request);
}

}  // namespace App::GamePlay::UI
