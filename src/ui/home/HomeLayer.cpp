/*
 * Runs the tabs of the home screen and the panels behind them. A tab and the layer talk through
 * events: switching a toggle on makes the tab announce itself, and the layer hides the old panel,
 * then shows the new one, making it on first use. Other code opens a tab with a switch event,
 * which turns the matching toggle on and so takes the same path. The tabs also keep their own red
 * dots, from hero and item changes or from the store.
 */
#include "ui/home/HomeLayer.h"

#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "data/DB.h"
#include "engine/reflect/Enums.h"
#include "engine/ui/Controls.h"
#include "meta/store/StoreManager.h"
#include "meta/store/daily/DailySpecialManager.h"
#include "net/http/HttpWaitingTip.h"
#include "net/login/LoginManager.h"
#include "platform/analytics/LogEvent.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/INavigatorController.h"
#include "ui/common/WidgetParts.h"
#include "ui/home/Home.h"
#include "ui/home/heroes/HeroesLayer.h"

namespace App::UI::Home {
namespace {

constexpr float TouchBlockSeconds = 1;

// Tells whether the bag covers every cost in the row for the hero's present level. One item short
// is enough for a no, as are the top level and a missing row; a row without costs gives a yes.
bool CanLevelUp(int heroId, int level) {
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    if (level >= levels->GetHeroMaxLevel(heroId)) return false;

    const auto row = levels->GetHeroLevelConfig(heroId, level);
    if (!row) return false;
    for (const auto& [itemId, count] : row->Costs) {
        if (!BagManager::Instance()->CheckItemEnough(itemId, count)) return false;
    }
    return true;
}

}  // namespace

void HomeNavigator::Awake() {
    _toggle->OnValueChanged.AddListener(BindWeak(this, &HomeNavigator::OnToggleChanged));
    _panelAssetRef = AssetRef::Parse(_panelPath);
    // The listener hears later changes only, so the present state is applied by hand.
    UpdateState(_toggle->IsOn());
    SetRedDot(false);

    _subscriber.Subscribe<HomeNavigatorSwitchEvent>(Bind(this, &HomeNavigator::OnHomeNavigatorSwitchEvent));
    if (_panelType == HomePanelType::Hero) {
        _subscriber
            .Subscribe<App::Bag::ItemUpdatedEvent>(
                Bind(this, [this](const App::Bag::ItemUpdatedEvent& evt) { CheckHeroRefresh(&evt); }))
            .Subscribe<UserData::HeroUpdateEvent>(Bind(this, &HomeNavigator::OnHeroUpdateEvent));
    }
    if (_panelType == HomePanelType::Store) {
        _subscriber
            .Subscribe<App::UI::StoreRefreshEvent>(
                Bind(this, [this](const App::UI::StoreRefreshEvent& evt) { CheckStoreRefresh(&evt); }))
            .Subscribe<Gifts::ShowGiftChangedEvent>(Bind(this, &HomeNavigator::OnGiftChanged));
    }
}

void HomeNavigator::OnGiftChanged(const Gifts::ShowGiftChangedEvent& event) {
    // Only lights the dot. CheckStoreRefresh goes by the ad count alone and may put it out again.
    if (event.ShowInShop()) SetRedDot(true);
}

void HomeNavigator::OnEnable() {
    // A dot already lit is left alone, so one lit by a gift outlasts hiding and showing the tab.
    if (!_objRedDot->ActiveSelf()) CheckStoreRefresh();
}

Ref<GameObject> HomeNavigator::PanelTemplate() const {
    // Awake only parses the path; the asset is loaded when the layer first needs the panel.
    return _panelAssetRef->Load<GameObject>();
}

void HomeNavigator::UpdateState(bool on) {
    SetShown(_objStateON, on);
}

void HomeNavigator::SetRedDot(bool show) {
    SetShown(_objRedDot, show);
    SetShown(_objRedDotSelect, show);
}

void HomeNavigator::CheckHeroRefresh(const App::Bag::ItemUpdatedEvent* evt) {
    if (_panelType != HomePanelType::Hero) return;
    using App::Bag::Item;
    // Only money and ids from HeroCardStart up lead to a new check; other items leave the dot as
    // it is. Without an event the check always runs.
    if (evt && evt->Id() != IdOf(Item::Money) && evt->Id() < IdOf(Item::HeroCardStart)) return;
    for (const auto& [heroId, level] : DB::Hero->Contents.AsDict()) {
        if (CanLevelUp(heroId, level)) return SetRedDot(true);
    }
    // With no hero ready to level up, a new hero the player hasn't looked at still keeps the dot
    // lit.
    SetRedDot(_getNewHero);
}

void HomeNavigator::CheckStoreRefresh(const App::UI::StoreRefreshEvent*) {
    if (_panelType != HomePanelType::Store) return;
    SetRedDot(DailySpecialManager::Instance()->HasAdCount());
}

void HomeNavigator::OnToggleChanged(bool on) {
    UpdateState(on);
    if (!on) return;

    DispatchEvent<HomeNavigatorSelectedEvent>(Ref<HomeNavigator>(this), _navigatorParam);
    // Opening the tab counts as having seen the new hero. The check that follows leaves the dot
    // lit if some hero can level up, and does nothing on other tabs.
    _getNewHero = false;
    CheckHeroRefresh();
}

void HomeNavigator::OnHomeNavigatorSwitchEvent(const HomeNavigatorSwitchEvent& evt) {
    if (evt.PanelType() != _panelType) return;
    // Set before the toggle, whose change calls OnToggleChanged, which sends the parameter on to
    // the layer.
    _navigatorParam = evt.Param();
    _toggle->SetIsOn(true);
}

void HomeNavigator::OnHeroUpdateEvent(const UserData::HeroUpdateEvent& evt) {
    // A rise from level 0 means a hero newly gained: 0 to 1 lights the dot, 3 to 4 doesn't.
    if (evt.OldLevel() != 0 || evt.Level() <= 0) return;
    _getNewHero = true;
    SetRedDot(true);
}

void HomeLayer::Awake() {
    _eventSubscriber.Subscribe<HomeNavigatorSelectedEvent>(Bind(this, &HomeLayer::OnHomeNavigatorSelected))
        .Subscribe<UserData::ChapterUpdateEvent>(Bind(this, &HomeLayer::OnChapterUpdateEvent))
        .Subscribe<App::Authentication::UpdateUserDataEvent>(Bind(this, &HomeLayer::OnUpdateUserDataEvent));
    FetchDrawCardData();
}

void HomeLayer::OnEnable() {
    HttpWaitingTip::Open(HttpWaitingTip::Never, TouchBlockSeconds);
    // With a saved level, the chapter panel offers to resume it instead.
    if (!Home::HasSavedLevel()) Home::Instance()->HomeCheck();
}

void HomeLayer::Start() {
    const auto first = _navigatorRoot->GetComponentsInChildren<HomeNavigator>().Find(
        [this](const Ref<HomeNavigator>& navigator) { return navigator->PanelType() == _defaultPanel; });
    if (!first) return;

    // Setting a toggle that is already on raises no change, so the listeners are called directly
    // to open the first panel.
    if (first->Toggle()->IsOn()) {
        first->Toggle()->OnValueChanged.Invoke(true);
    } else {
        first->Toggle()->SetIsOn(true);
    }
}

void HomeLayer::ShowHero() {
    Hero::HeroesLayer::Create();
}

void HomeLayer::OnHomeNavigatorSelected(const HomeNavigatorSelectedEvent& evt) {
    // Selecting the open tab again neither reloads its panel nor calls its controller.
    if (_currentNavigator == evt.Item()) return;
    // Mends a stall: a tab whose panel failed to load would otherwise block every later tab selection.
    if (_currentNavigator) SetShown(_panelCache.GetOrDefault(_currentNavigator), false);
    _currentNavigator = evt.Item();

    const auto panel = GetOrMakePanel(evt.Item());
    panel->SetActive(true);
    // Show runs on each change of tab, with the tab's parameter; Init ran once, when the panel was
    // made. A panel without a controller is simply made active.
    if (const auto controller = panel->GetComponent<Common::INavigatorController>())
        controller->Show({Engine::Value::From(evt.Param())});
    LogEvent::I()->HomeButtonClick(EnumName(evt.Item()->PanelType()));
}

Ref<GameObject> HomeLayer::GetOrMakePanel(const Ref<HomeNavigator>& navigator) {
    if (const auto cached = _panelCache.GetOrDefault(navigator)) return cached;

    const auto panel = Instantiate(navigator->PanelTemplate(), _panelRoot);
    // Kept per tab, so coming back finds the same panel in the state it was left in.
    _panelCache.Set(navigator, panel);
    if (const auto controller = panel->GetComponent<Common::INavigatorController>()) controller->Init({});
    return panel;
}

void HomeLayer::OnChapterUpdateEvent(const UserData::ChapterUpdateEvent&) {
    FetchDrawCardData();
}

void HomeLayer::OnUpdateUserDataEvent(const App::Authentication::UpdateUserDataEvent&) {
    DB::User->UpdateLastDay();
}

void HomeLayer::FetchDrawCardData() {
    StoreManager::GetDrawCardData(false);
}

}  // namespace App::UI::Home
