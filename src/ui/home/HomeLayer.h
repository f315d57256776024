// The home screen: a row of tabs, and the panel of the selected one.
#pragma once

#include "data/HeroUpdateEvent.h"
#include "foundation/layers/LayerContent.h"
#include "meta/progression/BagManager.h"
#include "meta/store/gifts/GiftEvents.h"
#include "ui/home/HomeNavigatorEvents.h"

class AssetRef;
namespace Engine {
class Toggle;
}
namespace App::UI {
class StoreRefreshEvent;
}
namespace App::Authentication {
class UpdateUserDataEvent;
}
namespace UserData {
class ChapterUpdateEvent;
}

namespace App::UI::Home {

/// One tab. The template's toggle group keeps exactly one of them on.
class HomeNavigator : public Component, public GlobalEventSender {
public:
    HomePanelType PanelType() const { return _panelType; }
    const Ref<Engine::Toggle>& Toggle() const { return _toggle; }
    Ref<GameObject> PanelTemplate() const;

    void UpdateState(bool on);
    void SetRedDot(bool show);
    /// On the hero tab, lights the badge for a hero that is new or can be levelled up. With an event, only a
    /// change of gold or of a hero-related item rechecks; without one (null), it always does.
    void CheckHeroRefresh(const App::Bag::ItemUpdatedEvent* evt = nullptr);
    /// On the store tab, lights the badge while a daily special can be had for an advert. The event may be null.
    void CheckStoreRefresh(const App::UI::StoreRefreshEvent* evt = nullptr);

    void OnToggleChanged(bool on);
    void OnGiftChanged(const Gifts::ShowGiftChangedEvent& event);
    void OnHomeNavigatorSwitchEvent(const HomeNavigatorSwitchEvent& evt);
    void OnHeroUpdateEvent(const UserData::HeroUpdateEvent& evt);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { CheckHeroRefresh(); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    HomePanelType _panelType = HomePanelType::None;
    std::string _panelPath;
    Ref<Engine::Toggle> _toggle;
    Ref<GameObject> _objStateON;
    Ref<GameObject> _objRedDot;
    Ref<GameObject> _objRedDotSelect;

    Ref<AssetRef> _panelAssetRef;
    EventSubscriber _subscriber;
    /// A hero has been obtained since the hero tab was last selected.
    bool _getNewHero = false;
    /// That of the last switch event; a later tap passes it again.
    int _navigatorParam = 0;
};

/// A panel is made when its tab is first selected, and keeps its state from then on.
class HomeLayer : public LayerContent {
public:
    /// Empty before the first selection.
    const Ref<HomeNavigator>& CurrentNavigator() const { return _currentNavigator; }
    const Map<Ref<HomeNavigator>, Ref<GameObject>>& PanelCache() const { return _panelCache; }

    /// Opens the hero collection as a screen of its own.
    void ShowHero();

    void OnHomeNavigatorSelected(const HomeNavigatorSelectedEvent& evt);
    void OnChapterUpdateEvent(const UserData::ChapterUpdateEvent& evt);
    void OnUpdateUserDataEvent(const App::Authentication::UpdateUserDataEvent& evt);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    Ref<GameObject> GetOrMakePanel(const Ref<HomeNavigator>& navigator);
    static void FetchDrawCardData();

    Ref<Transform> _panelRoot;
    Ref<Transform> _navigatorRoot;
    HomePanelType _defaultPanel = HomePanelType::Home;
    // For scripts.
    Ref<GameObject> _goldItem;
    Ref<GameObject> _energyItem;
    Ref<GameObject> _lordTalentExp;
    Ref<GameObject> _lordTalentHighExp;

    Ref<HomeNavigator> _currentNavigator;
    Map<Ref<HomeNavigator>, Ref<GameObject>> _panelCache;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::UI::Home
