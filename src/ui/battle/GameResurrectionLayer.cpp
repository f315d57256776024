// The offer to revive a fallen tower, for an advert or for gems.
#include "ui/battle/GameResurrectionLayer.h"

#include "battle/units/tower/Tower.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "meta/progression/BagManager.h"
#include "meta/store/gifts/GiftLayers.h"
#include "meta/store/gifts/GiftManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/common/messages/MessageTip.h"

namespace App::GamePlay::UI {

namespace {

constexpr float GiveUpDelay = 3;
constexpr float TickScale = 1.1f;
constexpr float TickSeconds = 0.5f;
constexpr float FullHeal = 1;
constexpr int ReviveGiftType = 3;
/// Leaves the end of a gift's offer as it is.
constexpr int KeepGiftTime = -1;

}  // namespace

void GameResurrectionLayer::Create() {
    LayerManager::Instance()->LoadContent(LayerId::Screen, "ui/gameplay/GameResurrectionLayer");
}

// Sets up everything the answers rely on: the battle, the gem price and the pause. The matching
// resume is in CloseAndResurrection, so a new way to revive has to go through that method or the
// battles stay paused.
void GameResurrectionLayer::Awake() {
    _game = Screens::SelfGame();
    _gamePlayConst = ConfigManager::GetConfig<GamePlayConst>();
    _resurrectionConsume = _gamePlayConst->ResurgenceDiamondCost;
    GameManager::Instance()->GamePause();

    SetShown(_btnClose, false);
    // The comparison is strict, so the configured count is the number of advert revives in a day.
    // With a limit of 2, the button shows at counts 0 and 1 and is hidden at 2.
    SetShown(_btnAd, DB::User->ResurrectionDailyCount() < _gamePlayConst->ResurrectionADDailyCount);
    _btnAd->AddClick(Bind(this, &GameResurrectionLayer::OnClickAd));
    _btnBuy->AddClick(Bind(this, &GameResurrectionLayer::OnClickBuy));
    _btnClose->AddClick(Bind(this, &GameResurrectionLayer::CloseAndGameOver));
}

void GameResurrectionLayer::Start() {
    SetText(_textConsume, Format("{0}", _resurrectionConsume));
    StartCountdown();
    // Targets the close button and not the dialog, so PauseCountdown, which stops the tweens of
    // `this`, does not hold back the give-up button. OnDestroy has to kill this target separately
    // for the same reason.
    Tweens::Delay(GiveUpDelay, [button = _btnClose] { SetShown(button, true); })->SetTarget(_btnClose)->SetUnscaled();

    for (const auto& [giftId, offer] : DB::User->GiftShowTime.Get()) {
        // Returning here ends the loop, so the first matching offer gives the one banner built by
        // Start. Without a match `_showBanner` stays false, and OnClickBuy then reacts to a lack
        // of gems by looking for a gift.
        if (offer->type == ReviveGiftType) return CreateGiftBanner(giftId, KeepGiftTime, ReviveGiftType);
    }
}

void GameResurrectionLayer::OnDestroy() {
    Tweens::Kill(this);
    Tweens::Kill(_btnClose);
    PopupLayerContent::OnDestroy();
}

// Builds one sequence with a ring fill and a tick for each second. With a time count of 5 the
// label starts at 5, the ring fills five times for one second each, and the five ticks take the
// label down to 0. The sequence targets `this`, which is how the pause, resume and kill calls find
// it.
void GameResurrectionLayer::StartCountdown() {
    _resurrectionTime = _gamePlayConst->ResurrectionTimeCount;
    SetText(_textTimer, Format("{0}", _resurrectionTime));
    const auto fill = [ring = _imageTimer](float amount) { ring->SetFillAmount(amount); };
    const SequenceRef countdown = Tweens::Sequence()->SetTarget(this)->SetUnscaled();
    for (int second = 0; second < _resurrectionTime; ++second) {
        countdown->Append(Tweens::Float(0, 1, 1, fill)->SetEase(Ease::Linear))
            ->AppendCallback(BindWeak(this, &GameResurrectionLayer::OnTimerCounter));
    }
}

void GameResurrectionLayer::OnTimerCounter() {
    if (_resurrectionTime <= 0) return;
    // Decrements before formatting, so the label shows the seconds left: the first tick of a 5
    // second countdown writes 4.
    SetText(_textTimer, Format("{0}", --_resurrectionTime));
    _textTimer->GetTransform()->SetLocalScale({TickScale, TickScale, TickScale});
    Tweens::Scale(_textTimer->GetTransform(), 1, TickSeconds)->SetTarget(this);
}

void GameResurrectionLayer::PauseCountdown() {
    Tweens::Pause(this);
}

void GameResurrectionLayer::ResumeCountdown() {
    Tweens::Play(this);
}

// The flag is raised along with the banner because OnClickBuy uses it to choose between a plain
// message and another gift offer. The banner holds the countdown during a purchase and lets it run
// again through its close callback.
void GameResurrectionLayer::CreateGiftBanner(int giftId, int giftTime, int giftType) {
    _showBanner = true;
    const auto source = AssetRef::Parse(_giftCommonLayerTemplatePath)->Load<GameObject>();
    const auto banner = Instantiate(source, _nodeNeverGiveUp)->GetComponent<Gifts::GiftCommonLayer>();
    banner->SetData(giftId, giftTime, giftType);
    banner->PurchaseCallback = BindWeak(this, &GameResurrectionLayer::PauseCountdown);
    banner->CloseCallback = BindWeak(this, &GameResurrectionLayer::ResumeCountdown);
}

void GameResurrectionLayer::OfferGift() {
    GiftManager::Instance()->CheckReviveTriggerGift();
    // The gift check returns nothing here, so its effect is read from the screen layer: if a
    // revive gift was opened, it is now the current content. Any other content fails the cast.
    const auto gift =
        As<Gifts::GiftReviveLayer>(LayerManager::Instance()->GetLayerController(LayerId::Screen)->CurrentContent());
    // Has to come before the pause. Without a gift there would be no close callback to start the
    // countdown again.
    if (!gift) return;
    PauseCountdown();
    gift->SetGameResurrectionLayer(this);
    gift->CloseCallback = BindWeak(this, &GameResurrectionLayer::ResumeCountdown);
}

void GameResurrectionLayer::OnClickAd() {
    // The countdown stands still while the advert is up. A watched advert closes the dialog
    // through OnAdWatched, while the failure callback drops its message and resumes the countdown.
    PauseCountdown();
    AdManager::Instance()->ShowRewardedVideo(BindWeak(this, &GameResurrectionLayer::OnAdWatched),
                                             BindWeak(this, [this](std::string) { ResumeCountdown(); }),
                                             REWARD_PLACE::AdRevive);
}

void GameResurrectionLayer::OnAdWatched() {
    // Mends an advert watched after the dialog was answered counting a day's advert revive that gave none.
    if (_answered) return;
    LogEvent::I()->Level_Revive("AD");
    CloseAndResurrection(_gamePlayConst->ResurrectionAdHealMaxHpRatio);
    DB::User->SetResurrectionDailyCount(DB::User->ResurrectionDailyCount() + 1);
}

void GameResurrectionLayer::OnClickBuy() {
    // Mends a tap while the answered dialog closes charging a gem revive that gives none.
    if (_answered) return;
    if (CheckDiamondEnough(_resurrectionConsume)) {
        // Counts the gem revive on the battle and takes nothing from the bag here. It is counted
        // before the dialog closes, and after the price check, which must see the costs without
        // this revive.
        _game->SetResurrectionDiamondTimes(_game->ResurrectionDiamondTimes() + 1);
        CloseAndResurrection(FullHeal);
    } else if (_showBanner) {
        MessageTip::Create(ConfigManager::GetConfig<TipsConst>()->InsufficientDiamonds);
    } else {
        OfferGift();
    }
}

bool GameResurrectionLayer::CheckDiamondEnough(int count) const {
    // Gems already spent in this battle are still in the bag, so they are subtracted first. With
    // 100 in the bag, 80 spent and a price of 30, 20 are left and the answer is no; a price of 20
    // would pass.
    return BagManager::Instance()->GetItemCount(Bag::Item::Diamond) - _game->GetInGameDiamondCost() >= count;
}

void GameResurrectionLayer::CloseAndResurrection(float reviveHealRatio) {
    // Mends a second answer while the dialog closes reviving a lost battle, or reviving it twice.
    if (std::exchange(_answered, true)) return;
    // The tower is revived before the battles resume, so they do not run on with a fallen tower.
    // The ratio is a share of full health, with 1 for a gem revive.
    _game->Tower()->Revive(reviveHealRatio);
    GameManager::Instance()->GameResume();
    Close();
}

void GameResurrectionLayer::CloseAndGameOver() {
    // Mends a give-up while the answered dialog closes losing a revived battle, or losing it twice.
    if (std::exchange(_answered, true)) return;
    _game->Defeat();
    Close();
}

void GameResurrectionLayer::HttpResurrectPlayer() {
    PauseCountdown();
    const auto request = HttpManager::Instance()->Command("revivePlayer")->SetMaskEnable(true);
    // The reply holds the dialog weakly. Logging and the data update run even when the dialog is
    // gone, because the server has already handled the payment; the revive alone depends on the
    // dialog.
    request->OnSucceed = [dialog = Weak<GameResurrectionLayer>(this)](const Json& data) {
        LogEvent::I()->Level_Revive("Diamond");
        CommonResponseDataHandle::UpdateDataResponse(data);
        // Mends a reply that comes after the dialog and its battle are gone reviving a battle that was left.
        if (dialog.Lock()) dialog->CloseAndResurrection(FullHeal);
    };
    request->OnCloseReconnection = BindWeak(this, &GameResurrectionLayer::ResumeCountdown);
    HttpHolderExtends::Send(request);
}

}  // namespace App::GamePlay::UI
