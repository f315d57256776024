/*
 * Runs the button that sweeps a chapter and the dialog that shows what the sweep brought.
 * UpdateButtonInfo chooses how the next sweep is paid, in the order free, ticket, advert,
 * diamonds, and keeps the choice in _wipeType; OnClickWipe checks that the player can pay for it,
 * and WipeLevel sends it. When the reply has been processed, an event tells the buttons to
 * refresh, and the dialog opens if there is something to show. The dialog reveals its icons one by
 * one and then offers a sweep button of its own, so the cycle can start again from there.
 */
#include "ui/home/chapter/ChapterSweep.h"

#include "battle/LevelMode.h"
#include "config/ConfigManager.h"
#include "config/sheets/ModeConsts.h"
#include "data/DB.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/PlayerManager.h"
#include "meta/progression/energy/EnergyViews.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/common/rewards/CommonItem.h"

namespace App::UI::Home {

void HomeWipeButton::Awake() {
    using App::Authentication::UpdateUserDataEvent;
    using UserData::WipeUpdateEvent;
    // The casts pick the overload of OnButtonRefresh for each event type, since the name alone
    // would be ambiguous.
    _eventSubscriber
        .Subscribe<WipeUpdateEvent>(
            Bind(this, static_cast<void (HomeWipeButton::*)(const WipeUpdateEvent&)>(&HomeWipeButton::OnButtonRefresh)))
        .Subscribe<UpdateUserDataEvent>(Bind(
            this, static_cast<void (HomeWipeButton::*)(const UpdateUserDataEvent&)>(&HomeWipeButton::OnButtonRefresh)));
    _wipeButton->AddClick(BindWeak(this, &HomeWipeButton::OnClickWipe));
}

// The sheet is looked up on first use and kept, so callers can use this without depending on
// Awake.
const Ref<ChapterWipeConst>& HomeWipeButton::WipeConst() {
    if (!_wipeConst) _wipeConst = ConfigManager::GetConfig<ChapterWipeConst>();
    return _wipeConst;
}

// Hides the nodes of the four ways to pay, after which one branch shows its own. Needs _wipeLevel
// to be set already, because UpdateButtonState compares it.
void HomeWipeButton::UpdateButtonInfo() {
    SetShown(_wipeFreeEnergyText, false);
    SetShown(_wipeTicketText, false);
    SetShown(_wipeAdsNode, false);
    SetShown(_wipeDiamondNode, false);
    // This must run before the branches: OfferDiamondSweep may switch the button off, and a later
    // call here could switch it on again.
    UpdateButtonState();

    const auto sheet = WipeConst();
    const std::string energyCost = Format("-{0}", sheet->WipeStrengthCost);
    const int freeLeft = sheet->FreeWipeNum - DB::DailyReset->MopFreeCount();
    // With two free sweeps a day and one used, one is left and the button stays free. A counter at
    // or above the limit falls through to the paid ways.
    if (freeLeft > 0) {
        _wipeType = WipeType::Free;
        LanguageExtendRichText::SetLang(_wipeFreeCountText, "Free_Raid_Times", freeLeft);
        SetShown(_wipeFreeEnergyText, true);
        SetText(_wipeFreeEnergyText, energyCost);
        return;
    }

    // The count text isn't among the nodes hidden above, so it is emptied here; otherwise an old
    // number of free sweeps would remain.
    SetText(_wipeFreeCountText, "");
    if (const int tickets = BagManager::Instance()->GetItemCount(sheet->WipeItemId); tickets >= 1) {
        _wipeType = WipeType::Ticket;
        SetShown(_wipeTicketText, true);
        // Shows the stock against the one ticket needed, such as "3/1". No energy price is set
        // here, because OnClickWipe exempts tickets from the energy check.
        SetText(_wipeTicketText, Format("{0}/1", tickets));
        ShowItemIcon(_wipeTicketIcon, sheet->WipeItemId);
    } else if (DB::DailyReset->MopAdCount() < sheet->ADWipeNum) {
        _wipeType = WipeType::Ads;
        SetShown(_wipeAdsNode, true);
        SetText(_wipeAdsEnergyText, energyCost);
    } else {
        OfferDiamondSweep();
    }
}

// The price is shown even when the day's diamond sweeps are used up, but then the button is
// switched off and _wipeType keeps its earlier value. When some are left, the button stays as
// UpdateButtonState set it.
void HomeWipeButton::OfferDiamondSweep() {
    const auto price = DiamondPrice();
    SetShown(_wipeDiamondNode, true);
    ShowItemIcon(_wipeDiamondIcon, price->Id);
    SetText(_wipeDiamondText, ToText(price->Count));
    if (DB::DailyReset->MopGemCount() < WipeConst()->DiamondWipeNum) {
        _wipeType = WipeType::Coin;
    } else {
        SetAvailable(_wipeButton, _wipeGrayImage, false);
    }
}

Ref<RewardItem> HomeWipeButton::DiamondPrice() {
    const auto& prices = WipeConst()->DiamondWipeCost;
    // Prices rise with the diamond sweeps already made, and the last one repeats. For prices 50,
    // 100 and 200, the first sweep costs 50 and the fifth 200. The list must have an entry, since
    // an empty one would give the index -1.
    return prices[std::min(DB::DailyReset->MopGemCount(), prices.Count() - 1)];
}

void HomeWipeButton::UpdateButtonState() {
    // The comparison is strict: with a highest chapter of 5, chapter 4 can be swept and chapter 5
    // cannot.
    SetAvailable(_wipeButton, _wipeGrayImage, _wipeLevel < DB::User->MaxChapter());
}

void HomeWipeButton::OnClickWipe() {
    const auto bag = BagManager::Instance();
    // Energy is tested before the payment, so a player who lacks it is sent to buy some before
    // watching an advert. A ticket sweep skips the test.
    if (_wipeType != WipeType::Ticket && bag->GetItemCount(App::Bag::Item::Energy) < WipeConst()->WipeStrengthCost) {
        EnergyPurchaseLayer::Create();
    } else if (_wipeType == WipeType::Ads) {
        // Held, not bound: the chapter panel may rebuild its buttons while the advert plays, and it still sweeps.
        AdManager::Instance()->ShowRewardedVideo(Action<>([self = Ref(this)] { self->WipeLevel(); }), {}, "Ads_Wipe");
    } else if (_wipeType == WipeType::Coin && !bag->CheckItemEnough(DiamondPrice()->Id, DiamondPrice()->Count)) {
        // Too few diamonds end in a message and no request. Free, ticket and affordable diamond
        // sweeps go on to WipeLevel directly.
        MessageTip::Create("tipText_05");
    } else {
        WipeLevel();
    }
}

void HomeWipeButton::WipeLevel() {
    // Logged before the request goes out, so the event records the attempt whatever the reply is.
    LogEvent::I()
        ->Track("Raid_Click")
        ->IsNew()
        ->AddMaxChapter()
        ->Add("Raid_Level_ID", _wipeLevel)
        ->Add("Raid_Type", GetLogWipeStringByType(_wipeType))
        ->Send();

    // The payment type travels as its enum number, so renumbering WipeType would change what the
    // server is told.
    const auto request =
        HttpManager::Instance()->Command("wipeChapter", {{"chapterId", _wipeLevel},
                                                         {"chapterType", App::GamePlay::LevelMode::Main},
                                                         {"wipeType", static_cast<int>(_wipeType)}});
    // The chapter is read when the reply arrives: a page turned meanwhile names the chapter swept again.
    request->OnSucceed = [self = Ref(this)](const Json& data) {
        // The reply is processed before the event goes out, so that buttons refreshing on it work
        // from the new state. The dialog comes last and copes with a null update by not opening.
        const auto update = CommonResponseDataHandle::UpdateDataResponse(data);
        GlobalEventSender().DispatchEvent<UserData::WipeUpdateEvent>();
        MainLevelWipeResultDialog::TryCreate(update, self->_wipeLevel);
    };
    HttpHolderExtends::Send(request);
}

std::string HomeWipeButton::GetLogWipeStringByType(WipeType type) const {
    switch (type) {
        case WipeType::Ads: return "AD";
        case WipeType::Coin: return "Diamond";
        case WipeType::Ticket: return "Ticket";
        // Covers Free and also values without a case of their own.
        default: return "Free";
    }
}

}  // namespace App::UI::Home

namespace App::UI {
namespace {

bool IsShown(const ItemModel& item) {
    // A rise is shown, and so is an unchanged count for ids from FirstCardId up. An item going
    // from 10 to 15 passes, a card staying at 3 passes, and an item falling from 5 to 3 does not.
    return item.count > item.oldCount || (item.count == item.oldCount && item.id >= ItemModel::FirstCardId);
}

}  // namespace

Ref<MainLevelWipeResultDialog> MainLevelWipeResultDialog::Create() {
    return LayerManager::Instance()->LoadContent<MainLevelWipeResultDialog>(
        LayerId::Screen, "ui/home_levelpanel/MainLevelWipeResultDialog");
}

// Returns null when there is no update, or when it has no bag entries, no avatars, frames or
// bubbles, and no new heroes. A bag with entries is enough to open the dialog, even if IsShown
// rejects them.
Ref<MainLevelWipeResultDialog> MainLevelWipeResultDialog::TryCreate(const Ref<UpdateDataResponseData>& updateData,
                                                                    int wipeLevel) {
    if (!updateData) return nullptr;
    const auto& profile = updateData->UserInfo;
    const bool present =
        !updateData->bag->IsEmpty() || (profile && (profile->avatars || profile->frames || profile->bubbles));
    const auto rewards = GetRewards(updateData);
    const auto newHeroes = App::Bag::RewardUtility::GetNewHeroItems(updateData);
    if (rewards.IsEmpty() && !present && newHeroes.IsEmpty()) return nullptr;

    const auto dialog = Create();
    // A missing profile, or a missing map within it, is replaced by an empty one, so Initialize
    // can walk through each of them without a test.
    const auto info = profile.value_or(HttpLibrary::Response::UserInfoModel());
    const Map<int, int64_t> none;
    // Mends a crash: a layer content that is not this dialog comes back empty, and the sweep reply would fail.
    if (dialog)
        dialog->Initialize(rewards, wipeLevel, newHeroes, info.avatars.value_or(none), info.frames.value_or(none),
                           info.bubbles.value_or(none));
    return dialog;
}

List<ItemModel> MainLevelWipeResultDialog::GetRewards(const Ref<UpdateDataResponseData>& updateData) {
    return updateData ? updateData->bag->Where(IsShown) : List<ItemModel>();
}

void MainLevelWipeResultDialog::Awake() {
    _eventSubscriber.Subscribe<UserData::WipeUpdateEvent>(Bind(this, &MainLevelWipeResultDialog::OnButtonRefresh));
    // AnimationEffect gives this controller to the icons, so Awake has to have run before an
    // Initialize overload is called.
    _controller =
        AssetBundleManager::Instance()->LoadAsset<AnimatorController>("bneffect/res/ani/commonitem", "CommonItem");
    // The close and sweep buttons stay hidden until the last step of the reveal shows them.
    ShowButtons(false);
    _buttonClose->AddClick(BindWeak(this, &MainLevelWipeResultDialog::ClickClose));
    AudioManager::Instance()->PlaySound("GetReward");
}

// Expects an update that isn't null, whereas TryCreate accepts one.
void MainLevelWipeResultDialog::Initialize(const Ref<UpdateDataResponseData>& updateData, int wipeLevel) {
    const auto profile = updateData->UserInfo.value_or(HttpLibrary::Response::UserInfoModel());
    const Map<int, int64_t> none;
    Initialize(GetRewards(updateData), wipeLevel, App::Bag::RewardUtility::GetNewHeroItems(updateData),
               profile.avatars.value_or(none), profile.frames.value_or(none), profile.bubbles.value_or(none));
}

// The order of the loops is the order of the reveal: items, avatars, frames, then bubbles. The
// last three use just the keys of their maps, with an amount of 1 for each.
void MainLevelWipeResultDialog::Initialize(const List<ItemModel>& items, int wipeLevel, const List<int>& newHeroes,
                                           const Map<int, int64_t>& avatars, const Map<int, int64_t>& frames,
                                           const Map<int, int64_t>& bubbles) {
    // Filtering again costs little and keeps this overload correct for a list that didn't come
    // from GetRewards.
    for (const ItemModel& item : items.Where(IsShown)) {
        const auto icon = AddHiddenIcon();
        // The icon gets the gain and not the stock: from 10 to 15 it is given 5. A card let
        // through with an unchanged count is given 0.
        icon->FreshItemUI(item.id, item.count - item.oldCount);
        if (newHeroes.Contains(item.id)) icon->ShowNewLabel();
    }
    for (const int id : avatars.Keys()) AddHiddenIcon()->FreshAvatarUI(id, 1);
    for (const int id : frames.Keys()) AddHiddenIcon()->FreshFrameUI(id, 1);
    for (const int id : bubbles.Keys()) AddHiddenIcon()->FreshChatBubbleUI(id, 1);
    Reveal(wipeLevel);
}

void MainLevelWipeResultDialog::Initialize(const List<Ref<RewardItem>>& rewards, int wipeLevel) {
    for (const auto& reward : rewards) {
        // Mends a half-shown dialog: an entry that holds no reward would throw in its icon.
        if (reward) AddHiddenIcon()->FreshRewardUI(reward);
    }
    Reveal(wipeLevel);
}

void MainLevelWipeResultDialog::Initialize(const Map<int, int>& rewards, int wipeLevel) {
    // The counts here are taken as amounts won, with no old count to subtract and no filter.
    for (const auto& [id, count] : rewards) AddHiddenIcon()->FreshItemUI(id, count);
    Reveal(wipeLevel);
}

Ref<CommonItem> MainLevelWipeResultDialog::AddHiddenIcon() const {
    const auto icon = Instantiate(_commonItem, _contentNode);
    // Icons start inactive and AnimationEffect switches them on, so code that adds some has to
    // finish with Reveal.
    SetShown(icon, false);
    return icon;
}

// Call this once the icons are in place, because the animation is built from the children present
// at that moment. The level is set before the update, which uses it to decide whether the button
// works.
void MainLevelWipeResultDialog::Reveal(int wipeLevel) {
    AnimationEffect();
    _wipeButton->SetWipeLevel(wipeLevel);
    _wipeButton->UpdateButtonInfo();
}

void MainLevelWipeResultDialog::AnimationEffect() {
    const auto reveal = Tweens::Sequence();
    // The target ties the sequence to this dialog, and OnClose uses the same transform to kill it.
    reveal->SetTarget(GetTransform());
    for (const auto& child : _contentNode->Children()) {
        const Ref<GameObject> icon = child->GetGameObject();
        icon->GetOrAddComponent<Animator>()->SetController(_controller);
        // With four icons and an interval of 0.1, they appear at 0, 0.1, 0.2 and 0.3, and the
        // buttons at 0.4. Without icons the buttons come at once.
        reveal->AppendCallback([icon] { SetShown(icon, true); })->AppendInterval(_interval);
    }
    reveal->AppendCallback(BindWeak(this, [this] { ShowButtons(true); }))
        ->AppendInterval(_interval * static_cast<float>(_contentNode->ChildCount()));
}

void MainLevelWipeResultDialog::ShowButtons(bool shown) const {
    SetShown(_buttonClose, shown);
    SetShown(_wipeButton, shown);
}

void MainLevelWipeResultDialog::ClickClose() {
    PlayClickSound();
    Close();

    const auto player = PlayerManager::Instance();
    // The level is the one already reached, so the old one is found by subtraction: level 12 after
    // 2 level-ups is shown as a rise from 10. The callback captures nothing and so doesn't depend
    // on the closed dialog.
    const int level = DB::User->PlayerLv();
    if (player->LevelUpNumber() > 0 && level > 1)
        player->ShowLevelUpDialog(level, level - player->LevelUpNumber(),
                                  [] { PlayerManager::Instance()->SendLvUpEvent(); });
}

void MainLevelWipeResultDialog::OnClose() {
    // Killed before the layer closes, so that no pending step switches on icons or buttons of a
    // closing dialog. CloseCallback runs last, after the base class has finished.
    Tweens::Kill(GetTransform());
    LayerContent::OnClose();
    CloseCallback.InvokeSafe();
}

}  // namespace App::UI
