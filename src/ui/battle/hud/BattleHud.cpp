// What the HUDs of the modes have in common.
#include "ui/battle/hud/BattleHud.h"

#include "battle/FightGround.h"
#include "battle/board/Board.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "foundation/extend/TweenShortcuts.h"
#include "meta/progression/BattleInputs.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "startup/pools/GameObjectPool.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/battle/hud/GamePlayTopDay.h"
#include "ui/battle/hud/PlayerHpItem.h"

namespace App::GamePlay::UI {

using Screens::SelfGame;

namespace {

constexpr float AdditionDelay = 2;
constexpr float AdditionRise = 50;
constexpr float AdditionSeconds = 1;
constexpr float ComboRise = 80;
constexpr float ComboSeconds = 2;
constexpr float HealSeconds = 2;
constexpr float DamageFlashSeconds = 0.32f;
constexpr float ExperienceSeconds = 0.3f;
constexpr float WarningFadeSeconds = 0.5f;
constexpr int WarningFades = 4;
/// The fight's banner shows this long before the camera has moved out.
constexpr float FightBannerLead = 1;
// Gears count from 0 and the label adds one, so gear 1 reads X2 and gear 2 reads X3.
constexpr int DoubleSpeedGear = 1;
constexpr int TripleSpeedGear = 2;

// The popup needs a direct child named "Count" that carries a Text.
void ShowGain(const Ref<GameObject>& popup, int steps) {
    SetText(popup->GetTransform()->Find("Count")->GetComponent<Text>(), Format("+{0}", steps));
}

bool HasSpeedPrivilege() {
    return SelfGame()->Gain().ContainsKey(static_cast<int>(Gain::GainType::GamePlayX3Speed));
}

int DefaultMaxGear() {
    return ConfigManager::GetConfig<GamePlayConst>()->DefaultMaxFightSpeedGear;
}

}  // namespace

// Ends the event subscriptions first, so no event can start the healing effect again after its
// tweens are killed. A derived HUD kills the tweens of its own targets.
void BattleHud::OnDestroy() {
    _eventSubscriber.Dispose();
    Tweens::Kill(_addBloodPartical);
}

void BattleHud::LoadHp(const Ref<Game>& game) {
    PlaceHpPanel(_selfHpItem, "ui/gameplay/PlayerHpItem", _selfHpNode, HpPanelPosition(), game);
}

// The panel comes in by reference and is filled here, so a caller passes the field that is to keep
// it. It is placed before Init connects it to the battle.
void BattleHud::PlaceHpPanel(Ref<PlayerHpItem>& panel, const std::string& path, const Ref<Transform>& node,
                             Vector2 position, const Ref<Game>& game) {
    panel = Instantiate(AssetRef::Parse(path)->Load<GameObject>(), node)->GetComponent<PlayerHpItem>();
    panel->GetRectTransform()->SetAnchoredPosition(position);
    panel->Init(game);
}

void BattleHud::ClickPause() {
    AudioManager::Instance()->PlaySound("Main_Click");
    const Ref<Game> game = SelfGame();
    game->ChapterController()->ProcessGamePauseLayerShow(game);
}

void BattleHud::ShowSteps(int steps) {
    SetText(_stepCountText, Format("{0}", steps));
}

// The text changes at once, but the popup stays hidden for 2 seconds, then rises by 50 for 1
// second and hides again. Its resting place is remembered and restored, so the next gain starts
// from the same spot.
void BattleHud::OnAdditionStepEvent(const GameAdditionStepEvent& event) {
    ShowGain(_additionStep, event.AdditionStep());
    const Ref<Transform> popup = _additionStep->GetTransform();
    const Vector3 rest = popup->LocalPosition();
    // Targets the HUD's transform and not the popup, which is the target that FightHud::OnClose
    // kills.
    Tweens::Sequence()
        ->SetTarget(GetTransform())
        ->AppendInterval(AdditionDelay)
        ->AppendCallback([popup] { SetShown(popup, true); })
        ->Append(Tweens::LocalMoveY(popup, rest.y + AdditionRise, AdditionSeconds)->SetEase(Ease::Linear))
        ->AppendCallback([popup, rest] {
            SetShown(popup, false);
            popup->SetLocalPosition(rest);
        });
}

// Takes a board cell through world and screen coordinates into the HUD's own space. The world step
// uses the main camera and the last step the canvas's event camera, as the board and the HUD can
// be drawn by different ones. Both lookups are made on first use and kept.
Vector2 BattleHud::LocalPointOf(Vector2Int cell) {
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_rootCanvas) _rootCanvas = GetComponentInParent<Canvas>()->RootCanvas();
    const Vector2 world = SelfGame()->Board()->Index2Position(cell);
    const Vector2 screen = RectUtility::WorldToScreenPoint(_mainCamera, {world.x, world.y, 0});
    return RectUtility::ScreenToLocalPoint(GetTransform(), screen, _rootCanvas->EventCamera());
}

void BattleHud::OnComboStepAdded(const GameStepAddedByComboEvent& event) {
    const Ref<GameObject> popup = GameManager::Instance()->GameObjectPool()->Get(_stepPopupTemplate);
    const Ref<Transform> transform = popup->GetTransform();
    const Vector2 point = LocalPointOf(event.CausedTileIndex());
    transform->SetParent(GetTransform(), false);
    transform->SetLocalPosition({point.x, point.y, 0});
    // Pooled popups come back with whatever their last use left on them, so parent, position,
    // scale and text are all set before the popup is activated.
    transform->SetLocalScale({1, 1, 1});
    ShowGain(popup, event.AddCount());
    popup->SetActive(true);
    Tweens::LocalMoveY(transform, point.y + ComboRise, ComboSeconds)->SetEase(Ease::Linear)->OnComplete([popup] {
        // The popup is tested again because it may have been destroyed during the 2 seconds of the
        // rise.
        if (popup) popup->GetComponent<Pool::PooledObject>()->Recycle();
    });
}

void BattleHud::OnHpChanged(const GameHpChangedEvent& event) {
    // Handles gains alone; losses are left to FightHud::OnHpChanged, and a change of 0 shows
    // neither effect.
    if (event.ChangeValue() <= 0) return;
    const Ref<Transform> effect = _addBloodPartical;
    Tweens::Sequence()
        ->SetTarget(effect)
        ->AppendCallback([effect] { SetShown(effect, true); })
        ->AppendInterval(HealSeconds)
        ->AppendCallback([effect] { SetShown(effect, false); });
}

void FightHud::Awake() {
    _pauseBtn->AddClick(Bind(this, &FightHud::ClickPause));
    _btnAdSpeed->AddClick(Bind(this, &FightHud::ClickSpeedChangeAd));
    SetShown(_expSlider, false);
    _expSlider->SetValue(0);
    // Applies the saved gear again through the same check as a tap. A saved gear 2 whose right to
    // triple speed is gone falls back to gear 0 when the default highest gear is 1.
    SetGameSpeed(DB::User->BattleSpeedGear());
}

void FightHud::OnClose() {
    Tweens::Kill(GetTransform());
    BattleHud::OnClose();
}

void FightHud::OnDestroy() {
    // The base class ends the subscriptions before the kills below, so no fight event can start
    // these tweens anew. Each target here matches one used by the fight and damage handlers.
    BattleHud::OnDestroy();
    Tweens::Kill(_damage);
    Tweens::Kill(_fightStartAni);
    Tweens::Kill(_fightStartWarning);
}

// All handlers are bound to the given battle and collected in one subscriber, which
// BattleHud::OnDestroy disposes. A mode adds its own handlers to the same subscriber, as
// SoloHud::Init does.
void FightHud::SubscribeFightEvents(const Ref<Game>& game) {
    _eventSubscriber.Subscribe<GameLoadedEvent>(Bind(this, &FightHud::OnGameLoaded), game)
        .Subscribe<GameLeftStepChangedEvent>(Bind(this, &FightHud::OnLeftStepChanged), game)
        .Subscribe<GameDayPassedEvent>(Bind(this, &FightHud::OnDayPassed), game)
        .Subscribe<GameHpChangedEvent>(Bind(this, &FightHud::OnHpChanged), game)
        .Subscribe<GameExperienceChangedEvent>(Bind(this, &FightHud::OnExperienceChanged), game)
        .Subscribe<GameFightFinishedEvent>(Bind(this, &FightHud::OnFightFinished), game)
        .Subscribe<GameFightStartedEvent>(Bind(this, &FightHud::OnFightStarted), game)
        .Subscribe<GameSceneTransferEvent>(Bind(this, &FightHud::OnGameSceneTransfer), game);
}

void FightHud::SetGameSpeed(int gear) {
    const int highest = HasSpeedPrivilege() || DB::User->X3SpeedWithAd() ? TripleSpeedGear : DefaultMaxGear();
    // A gear above the highest wraps to 0, which turns the "one more" of ClickChangeSpeed into a
    // cycle: 0, 1, 0 with a highest gear of 1, and 0, 1, 2, 0 with triple speed. It is saved
    // before the refreshes, because RefreshSpeedText reads the gear back from the user data.
    DB::User->SetBattleSpeedGear(gear <= highest ? gear : 0);
    SelfGame()->FightGround()->RefreshTimeScale();
    RefreshSpeedText();
    LogEvent::I()->Velocity_Click();
}

void FightHud::RefreshSpeedText() {
    const int gear = DB::User->BattleSpeedGear();
    // Needs both a gear above the default and the privilege. Triple speed won by an advert
    // therefore keeps the ordinary button and label.
    const bool privileged = gear > DefaultMaxGear() && HasSpeedPrivilege();
    SetShown(_btnAccelerate, !privileged);
    SetShown(_btnAccelerateVIP, privileged);
    SetText(privileged ? _textSpeedVIP : _textSpeed, Format("X{0}", gear + 1));
    SetShown(_btnAdSpeed, OffersSpeedAd());
}

bool FightHud::OffersSpeedAd() const {
    const auto ads = ConfigManager::GetConfig<AdsConst>();
    // The offer appears at double speed, where triple speed is the next step, and to players who
    // have it neither by privilege nor by an earlier advert. The daily limit is strict: with 3 a
    // day it is offered at counts 0 to 2.
    return DB::User->BattleSpeedGear() == DoubleSpeedGear && !HasSpeedPrivilege() && !DB::User->X3SpeedWithAd() &&
           DB::User->MaxChapter() >= ads->X3SpeedUnlock &&
           DB::Track->ThatDayX3SpeedAdsCount() < ads->X3SpeedTimesPerDay;
}

void FightHud::ClickChangeSpeed() {
    SetGameSpeed(DB::User->BattleSpeedGear() + 1);
    LogEvent::I()->Velocity_Click();
}

void FightHud::ClickSpeedChangeAd() {
    const auto onWatched = [hud = Weak<FightHud>(this)] {
        // Set before the gear change, since SetGameSpeed reads this flag to allow gear 2;
        // otherwise going from 1 to 2 would wrap to 0. It is stored without asking for the HUD, so
        // the reward is kept even if the HUD has closed.
        DB::User->SetX3SpeedWithAd(true);
        DB::Track->SetThatDayX3SpeedAdsCount(DB::Track->ThatDayX3SpeedAdsCount() + 1);
        // Mends a throw from a HUD that was closed, with its battle, while the advert played.
        if (hud) hud.Lock()->ClickChangeSpeed();
    };
    AdManager::Instance()->ShowRewardedVideo(Action<>(onWatched), REWARD_PLACE::AdGamePlayX3Speed);
}

void FightHud::OnGameLoaded(const GameLoadedEvent& event) {
    ShowLoadedGame(*event.Game());
    LoadHp(event.Game());
}

void FightHud::ShowLoadedGame(const Game& game) {
    if (!game.IsRival()) ShowSteps(game.Step());
    SetText(_dayCountText, Format("{0}", game.Day()));
    // Starts the warning invisible, which the fades in OnFightStarted need as their starting
    // point.
    _fightStartWarning->SetAlpha(0);
}

void FightHud::OnLeftStepChanged(const GameLeftStepChangedEvent& event) {
    ShowSteps(event.CurrentStep());
}

void FightHud::OnDayPassed(const GameDayPassedEvent& event) {
    SetText(_dayCountText, Format("{0}", event.CurrentDay()));
    // Day 1 has no day before it, so it sets the number without the passing animation.
    if (event.CurrentDay() > 1) _gamePlayTopDay->DayPassAnimation(event.Game(), event.CurrentDay(), {});
}

void FightHud::OnHpChanged(const GameHpChangedEvent& event) {
    BattleHud::OnHpChanged(event);
    if (event.ChangeValue() >= 0) return;
    // Ends a flash that is still running before the new one starts, so quick hits do not leave two
    // tweens working on the same image.
    Tweens::Kill(_damage, true);
    TweenShortcuts::Fade(_damage, 1, 0, DamageFlashSeconds)->SetEase(Ease::OutSine);
}

void FightHud::OnExperienceChanged(const GameExperienceChangedEvent& event) {
    if (event.Game() != SelfGame()) return;
    // Converted to float before dividing, as whole numbers would cut the share to 0 until the bar
    // is full: 30 of 40 must give 0.75.
    const float share = static_cast<float>(event.CurrentExp()) / static_cast<float>(event.MaxExp());
    Tweens::SliderValue(_expSlider, share, ExperienceSeconds);
}

void FightHud::OnFightStarted(const GameFightStartedEvent& event) {
    if (event.Game() != SelfGame()) return;
    SetShown(_expSlider, ShowsExperience(*event.Game()));
    OnSelfFightStarted();

    // Four fades of 0.5 seconds take the alpha from 0 to 1, 0, 1 and back to 0 within 2 seconds.
    // The count has to stay even, or the warning would remain visible.
    Tweens::FadeGroup(_fightStartWarning, 1, WarningFadeSeconds)->SetLoops(WarningFades, LoopType::Yoyo);
    const float zoomSeconds = ConfigManager::GetConfig<GameViewConst>()->FightStartZoomDuration;
    Tweens::Sequence()
        ->SetTarget(_fightStartAni)
        ->AppendInterval(zoomSeconds - FightBannerLead)
        ->AppendCallback([banner = _fightStartAni] { SetShown(banner, true); });
}

void FightHud::OnFightFinished(const GameFightFinishedEvent& event) {
    if (event.Game() != SelfGame()) return;
    SetShown(_expSlider, false);
    OnSelfFightFinished();
}

void FightHud::OnGameSceneTransfer() {
    SetShown(_trumpetAni, true);
    AudioManager::Instance()->PlaySound("Trumpet_BGM");
}

void SoloHud::Init(const Ref<Game>& game) {
    SubscribeFightEvents(game);
    _eventSubscriber.Subscribe<GameAdditionStepEvent>(Bind(this, &SoloHud::OnAdditionStepEvent), game)
        .Subscribe<GameStepAddedByComboEvent>(Bind(this, &SoloHud::OnComboStepAdded), game);
}

void SoloHud::SkipMergePhase() {
    const Ref<Game> game = SelfGame();
    // Steps are cleared once the running operation has finished; a tap before that does nothing
    // and has to be repeated.
    if (game->OperationFinished()) game->ClearStep();
}

void SoloHud::OnGameLoaded(const GameLoadedEvent& event) {
    ShowLoadedGame(*event.Game());
    // Read from the config before steps are spent, because OnLeftStepChanged compares against it.
    _skipNeedStep = ConfigManager::GetConfig<GamePlayConst>()->SkipNeedStep;
    SetShown(_skipButton, false);
    LoadHp(event.Game());
}

void SoloHud::OnLeftStepChanged(const GameLeftStepChangedEvent& event) {
    FightHud::OnLeftStepChanged(event);
    // With a need of 5 the button stays hidden at 4 consumed steps and appears at 5. It then stays
    // until OnSelfFightStarted hides it for the fight.
    if (SelfGame()->ConsumedStep() >= _skipNeedStep) SetShown(_skipButton, true);
}

void SoloHud::OnSelfFightStarted() {
    SetShown(_skipButton, false);
}

}  // namespace App::GamePlay::UI
