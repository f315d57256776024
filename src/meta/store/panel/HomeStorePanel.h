// The store tab: its two pages, and scrolling to a section.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Prelude.h"
#include "meta/store/GiftSaveData.h"
#include "meta/store/StoreSwitchTargetEvent.h"
#include "meta/store/gifts/GiftLayers.h"

namespace App::UI {

class StorePageToggle : public Component {
public:
    const Ref<Engine::Toggle>& Toggle() const { return _toggle; }
    App::UI::Home::StorePageType StorePageType() const { return _storePageType; }

protected:
    void Awake() override;

private:
    void OnValueChanged(bool on);

    Ref<Engine::Toggle> _toggle;
    App::UI::Home::StorePageType _storePageType = App::UI::Home::StorePageType::Normal;
    Ref<GameObject> _page;
    Ref<GameObject> _offNode;
    Ref<GameObject> _onNode;
};

class StorePageToggleGroup : public ToggleGroup {
public:
    void SwitchToggle(App::UI::Home::StorePageType type);

protected:
    void Start() override;
};

/// The gifts that are on offer.
class ShowGiftsPage : public Component, public GlobalEventSender {
public:
    void FreshPageUI();

protected:
    void Awake() override;
    void OnEnable() override { FreshPageUI(); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    /// The newest first, then the permanent ones.
    static Map<int, Ref<Gifts::GiftSaveData>> CollectGifts();

    Ref<ScrollView> _scrollView;
    Ref<Gifts::GiftStorePageItem> _giftItem;
    List<Ref<Gifts::GiftStorePageItem>> _giftItems;
    EventSubscriber _subscriber;
};

/// The frame of the gift page: the no-adverts offer, and a hint when there is no gift.
class StoreSpecialContent : public Component {
public:
    void SetNoGiftState();

protected:
    void Awake() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Ref<GameObject> _noGiftHint;
    /// Absent until the list has reported.
    std::optional<bool> _hasGift;
    std::optional<bool> _hasChapter;
    EventSubscriber _subscriber;
};

}  // namespace App::UI

namespace App::UI::Home {

class HomeStorePanel : public Component {
public:
    /// Empty before the tab was first shown.
    static Ref<HomeStorePanel> Instance();
    void FreshLayout();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Routine Show();
    void OnSwitchTarget(const App::UI::Home::StoreSwitchTargetEvent& event);
    Ref<Component> FindSection(const std::string& target) const;
    void ScrollTo(const std::string& target);

    Ref<CanvasGroup> _canvasGroup;
    Ref<ScrollView> _scrollView;
    Ref<StorePageToggleGroup> _toggleGroup;
    Ref<GameObject> _drawCardNode;
    EventSubscriber _subscriber;
};

}  // namespace App::UI::Home
