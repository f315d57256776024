// The HUD of battles on two boards.
#include "ui/battle/hud/PvpGamePlayLayer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "foundation/extend/TweenShortcuts.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/battle/hud/PlayerHpItem.h"

namespace App::GamePlay::UI {

namespace {

// The time that "show" gets before "loop" takes over, and that "disappear" gets before the sign is
// hidden.
constexpr float ShowSeconds = 1.4f;
constexpr float DisappearSeconds = 0.7f;

void ShowFightEnd(const Ref<SkeletonGraphic>& sign) {
    if (!sign) return;
    SetShown(sign, true);
    sign->State()->SetAnimation(0, "show", false);
    // Drops a hiding that HideFightEnd may still have pending, which would otherwise take away the
    // sign just shown.
    Tweens::Kill(sign);
    TweenShortcuts::DelayCall(sign, ShowSeconds, [sign] { sign->State()->SetAnimation(0, "loop", true); });
}

void HideFightEnd(const Ref<SkeletonGraphic>& sign) {
    if (!sign) return;
    sign->State()->SetAnimation(0, "disappear", false);
    // Drops the pending switch to "loop", which would otherwise restart the sign while it
    // disappears.
    Tweens::Kill(sign);
    TweenShortcuts::DelayCall(sign, DisappearSeconds, [sign] { SetShown(sign, false); });
}

}  // namespace

void PvpGamePlayLayer::Init(const Ref<Game>& game) {
    SubscribeBoardEvents(game);
    // Bound to no battle, so one handler gets the player info of both sides.
    _eventSubscriber.Subscribe<GamePlayerInfoEvent>(Bind(this, &PvpGamePlayLayer::LoadPlayerInfo));
}

void PvpGamePlayLayer::SubscribeBoardEvents(const Ref<Game>& game) {
    // The rival's battle is needed for the last two subscriptions, so it has to be known by now.
    // The start of the player's own fight is not among them: it comes through SubscribeFightEvents
    // and OnSelfFightStarted.
    const Ref<Game> rival = GameManager::Instance()->GetRivalGame(game);
    SubscribeFightEvents(game);
    _eventSubscriber.Subscribe<GameFightEndEvent>(Bind(this, &PvpGamePlayLayer::OnFightEnd), game)
        .Subscribe<GameFightEndEvent>(Bind(this, &PvpGamePlayLayer::OnRivalFightEnd), rival)
        .Subscribe<GameFightStartedEvent>(Bind(this, &PvpGamePlayLayer::OnRivalFightStarted), rival);
}

void PvpGamePlayLayer::OnDestroy() {
    FightHud::OnDestroy();
    // The signs' delayed calls are tied to the signs, and would otherwise still run after the HUD
    // is gone.
    Tweens::Kill(_selfFightEndAnim);
    Tweens::Kill(_rivalFightEndAnim);
}

/// A side's panel is made once.
void PvpGamePlayLayer::LoadHp(const Ref<Game>& game) {
    // The battle itself decides the side. Repeated calls are expected, because LoadPlayerInfo
    // comes through here each time.
    if (game->IsRival()) {
        if (!_rivalHpItem)
            PlaceHpPanel(_rivalHpItem, "ui/gameplay_pvp/PVPRivalPlayerHpItem", _rivalHpNode, {0, 0}, game);
    } else if (!_selfHpItem) {
        PlaceHpPanel(_selfHpItem, "ui/gameplay_pvp/PVPPlayerHpItem", _selfHpNode, {0, 0}, game);
    }
}

void PvpGamePlayLayer::LoadPlayerInfo(const GamePlayerInfoEvent& event) {
    // The info may come before the panel exists, so the panel is made first. This relies on the
    // event's battle and its IsSelf() naming the same side.
    LoadHp(event.Game());
    (event.IsSelf() ? _selfHpItem : _rivalHpItem)->SetData(event.Avatar(), event.Frame(), event.PlayerName());
}

void PvpGamePlayLayer::OnGameLoaded(const GameLoadedEvent& event) {
    FightHud::OnGameLoaded(event);
    // Between fights the rival's panel stays hidden; OnSelfFightStarted brings it out.
    SetShown(_rivalHpNode, false);
}

void PvpGamePlayLayer::ShowCounters(bool shown) {
    SetShown(_stepNode, shown);
    SetShown(_dayNode, shown);
}

void PvpGamePlayLayer::OnSelfFightStarted() {
    SetShown(_rivalHpNode, true);
    // The steps and the day make room during the fight, unless the HUD keeps them.
    if (HidesCountersInFight()) ShowCounters(false);
    HideFightEnd(_selfFightEndAnim);
}

void PvpGamePlayLayer::OnSelfFightFinished() {
    SetShown(_rivalHpNode, false);
    // Done without asking HidesCountersInFight(), since showing counters that were never hidden
    // changes nothing.
    ShowCounters(true);
}

void PvpGamePlayLayer::OnRivalFightStarted() {
    HideFightEnd(_rivalFightEndAnim);
}

void PvpGamePlayLayer::OnFightEnd() {
    // Each side's sign follows its own fight, so one can appear while the other board is still
    // fighting.
    ShowFightEnd(_selfFightEndAnim);
}

void PvpGamePlayLayer::OnRivalFightEnd() {
    ShowFightEnd(_rivalFightEndAnim);
}

void CloudController::Awake() {
    _cloudAnim = GetComponent<Animator>();
    // The player's battle must be known to the manager when this object awakes.
    _eventSubscriber.Subscribe<GameFightStartedEvent>(Bind(this, &CloudController::OnFightStarted),
                                                      Screens::SelfGame());
}

void CloudController::OnFightStarted() {
    // The exchange sets the flag and returns its old value, so the clouds open at the first fight
    // and stay as they are at later ones.
    if (!std::exchange(_animEnd, true)) _cloudAnim->Play("rivalscene-open");
}

}  // namespace App::GamePlay::UI

namespace GameModule::GM {

void GMGamePlayLayer::Init(const Ref<App::GamePlay::Game>& game) {
    constexpr int avatar = 1;
    constexpr int frame = 1;
    // Takes the board events without the player info, so nothing replaces the placeholders set
    // below.
    SubscribeBoardEvents(game);
    LoadHp(game);
    _selfHpItem->SetData(avatar, frame, "自己");
    // Without a rival, just the player's own panel is filled.
    if (const auto rival = App::GamePlay::GameManager::Instance()->RivalGame()) {
        LoadHp(rival);
        _rivalHpItem->SetData(avatar, frame, "对手");
    }
}

}  // namespace GameModule::GM
