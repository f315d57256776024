/*
 * Runs the store tab: it switches pages, lists the gifts on offer and scrolls to a requested
 * section. The gift list reports through HasGiftEvent whether it is empty, and the frame around it
 * combines this with the chapter report to decide on its hint. The panel stays invisible until its
 * first layout is due, one frame after it is enabled. A switch request turns the page first and
 * scrolls after a short delay.
 */
#include "meta/store/panel/HomeStorePanel.h"

#include "base/DateTime.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/GiftTables.h"
#include "data/DB.h"
#include "engine/ui/Layout.h"
#include "foundation/Static.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/time/TimeUtil.h"
#include "meta/store/StoreEvents.h"
#include "meta/store/draws/DrawCards.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/store/panel/CurrencyOffers.h"
#include "startup/assets/AssetBundleManager.h"

namespace App::UI {

void StorePageToggle::Awake() {
    _toggle->OnValueChanged.AddListener(BindWeak(this, &StorePageToggle::OnValueChanged));
}

void StorePageToggle::OnValueChanged(bool on) {
    SetShown(_onNode, on);
    SetShown(_offNode, !on);
    SetShown(_page, on);
}

void StorePageToggleGroup::Start() {
    for (const auto& page : GetComponentsInChildren<StorePageToggle>()) {
        const bool on = page->StorePageType() == App::UI::Home::StorePageType::Normal;
        page->Toggle()->SetIsOn(on);
        // Setting a toggle to the value it already has raises no event, so the listeners are
        // called directly; otherwise a page could start out of step with its toggle. Start is late
        // enough for the listeners added in Awake.
        page->Toggle()->OnValueChanged.Invoke(on);
    }
}

void StorePageToggleGroup::SwitchToggle(App::UI::Home::StorePageType type) {
    const auto page = GetComponentsInChildren<StorePageToggle>().Find(
        [type](const Ref<StorePageToggle>& each) { return each->StorePageType() == type; });
    // Only turns a page on; switching the former one off is left to the toggle group. A type
    // without a page changes nothing.
    if (page) page->Toggle()->SetIsOn(true);
}

void ShowGiftsPage::Awake() {
    _subscriber.Subscribe<Gifts::ShowGiftChangedEvent>(Bind(this, &ShowGiftsPage::FreshPageUI));
}

// Saved offers win over permanent entries with the same id. Offers 4, 9 and permanent gifts 9, 2,
// all with rows shown in the page, give 9, 4, 2, with 9 marked as endless.
Map<int, Ref<Gifts::GiftSaveData>> ShowGiftsPage::CollectGifts() {
    constexpr int PermanentType = 1;
    constexpr int64_t PermanentEnd = -1;
    auto& stored = DB::User->GiftShowTime;
    List<int> offered = stored.Keys(), permanent = DB::User->GiftPermanent.AsList();
    offered.Reverse();
    permanent.Reverse();

    Map<int, Ref<Gifts::GiftSaveData>> gifts;
    for (const int id : offered) {
        const auto row = ConfigManager::GetConfig<GiftConfigTable>()->GetRowData(id);
        // Mends a page that fails whole: an offer kept for a gift that the tables no longer hold has no row to read.
        if (!row || row->ShowInPage <= 0) continue;
        // The entry is shared with the user's data, so the saved offer loses its end time as well.
        if (permanent.Contains(id)) stored.Item(id)->endTime = PermanentEnd;
        gifts.Add(id, stored.Item(id));
    }
    for (const int id : permanent) {
        if (gifts.ContainsKey(id)) continue;
        // Made for the list alone: a permanent gift without a saved offer is not added to the
        // stored ones.
        const auto entry = New<Gifts::GiftSaveData>();
        entry->type = PermanentType;
        entry->endTime = PermanentEnd;
        gifts.Add(id, entry);
    }
    return gifts;
}

void ShowGiftsPage::FreshPageUI() {
    const auto gifts = CollectGifts();
    DispatchEvent<App::UI::HasGiftEvent>(!gifts.IsEmpty());
    while (_giftItems.Count() < gifts.Count()) _giftItems.Add(Instantiate(_giftItem, _scrollView->Content()));
    int shown = 0;
    for (const auto& [id, offer] : gifts) {
        SetShown(_giftItems[shown], true);
        // Passes the time left, not the end: an end of 1000 at time 940 gives 60. Permanent gifts
        // have the end -1 and so come out negative.
        _giftItems[shown++]->SetData(id, static_cast<int>(offer->endTime - GiftManager::Now()), offer->type);
    }
    // Items are reused from the front, so those beyond the last gift still hold an older one and
    // are hidden.
    for (int i = shown; i < _giftItems.Count(); ++i) SetShown(_giftItems[i], false);
}

void StoreSpecialContent::Awake() {
    _noGiftHint->SetActive(false);
    // Decided once, when the page wakes; the offer is not created for a player who already has no
    // adverts.
    if (ConfigManager::GetConfig<ConstConfig>()->OpenGiftNoAds && !DB::User->IsNoAds()) {
        Instantiate(AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/gifts", "GiftNoAds"),
                    GetComponent<ScrollView>()->Content());
    }
    _subscriber
        .Subscribe<App::UI::HasGiftEvent>(Bind(this,
                                               [this](const App::UI::HasGiftEvent& event) {
                                                   _hasGift = event.HasGift();
                                                   SetNoGiftState();
                                               }))
        .Subscribe<App::UI::HasChapterEvent>(Bind(this, [this](const App::UI::HasChapterEvent& event) {
            _hasChapter = event.HasChapter();
            SetNoGiftState();
        }));
}

void StoreSpecialContent::SetNoGiftState() {
    // Both reports must be in before the hint changes, so it cannot flash up while one is pending.
    // It shows when both are false; a later true from either hides it again.
    if (_hasGift && _hasChapter) _noGiftHint->SetActive(!*_hasGift && !*_hasChapter);
}

}  // namespace App::UI

namespace App::UI::Home {

namespace {

constexpr float ScrollDelay = 0.1f, ScrollSeconds = 0.2f;

// Weak, so that this static does not keep a closed panel alive; Instance() then gives an empty
// reference.
Oxbow::Static<Weak<HomeStorePanel>> Woken;

}  // namespace

Ref<HomeStorePanel> HomeStorePanel::Instance() {
    return Woken->Lock();
}

void HomeStorePanel::Awake() {
    *Woken = Weak<HomeStorePanel>(this);
    // Hidden until Show has waited its frame, so that the unfinished layout is not seen. Nothing
    // here sets it back to 0, so later openings are visible at once.
    _canvasGroup->SetAlpha(0);
    _subscriber.Subscribe<App::UI::Home::StoreSwitchTargetEvent>(Bind(this, &HomeStorePanel::OnSwitchTarget));
}

void HomeStorePanel::OnEnable() {
    DB::User->UpdateLastDay();
    StartRoutine(Show());
}

Routine HomeStorePanel::Show() {
    _drawCardNode->SetActive(DB::User->MaxChapter() >=
                             ConfigManager::GetConfig<ConstConfig>()->DrawCardUnlockedCondition);
    // The draw section is switched before this wait and the layout rebuilt after it, so its space
    // is counted correctly.
    co_yield nullptr;
    _canvasGroup->SetAlpha(1);
    FreshLayout();
}

void HomeStorePanel::FreshLayout() {
    LayoutRebuilder::ForceRebuildLayoutImmediate(_scrollView->Content());
}

void HomeStorePanel::OnSwitchTarget(const App::UI::Home::StoreSwitchTargetEvent& event) {
    _toggleGroup->SwitchToggle(event.PageType());
    // Stops a scroll still running on the content, so that two requests in quick succession do not
    // pull it to different places.
    Tweens::Kill(_scrollView->Content());
    TweenShortcuts::DelayCall(_scrollView->Content(), ScrollDelay,
                              BindWeak(this, [this, target = event.Target()] { ScrollTo(target); }));
}

Ref<Component> HomeStorePanel::FindSection(const std::string& target) const {
    const auto content = _scrollView->Content();
    // The argument true also finds sections that are inactive at the moment. An unknown name gives
    // nothing, and ScrollTo then leaves the view where it is.
    if (target == "StorePurchaseGem") return content->GetComponentInChildren<StorePurchaseGem>(true);
    if (target == "StoreExchangeMoney") return content->GetComponentInChildren<StoreExchangeMoney>(true);
    if (target == "DrawCards") return content->GetComponentInChildren<DrawCards>(true);
    return nullptr;
}

void HomeStorePanel::ScrollTo(const std::string& target) {
    const auto section = FindSection(target);
    if (!section) return;
    // Also for the last section, which cannot reach the top: the view then springs back.
    const float top = section->GetTransform()->LocalPosition().y + section->GetRectTransform()->Size().y / 2;
    // The content moves up by as much as the section's top lies below its origin. A section
    // centred at -600 and 400 high has its top at -400, so the content goes to 400. Adding half
    // the height relies on a pivot in the middle.
    Tweens::LocalMoveY(_scrollView->Content(), -top, ScrollSeconds);
}

}  // namespace App::UI::Home
