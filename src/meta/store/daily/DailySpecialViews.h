// The store's section of daily specials.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "meta/progression/BagManager.h"
#include "meta/store/daily/DailySpecialManager.h"
#include "ui/home/HomeWidgets.h"

class HeroConfig;

namespace App::UI {

class DrawCardItem;

/// Disables a button for a time that all buttons of its kind share, and that outlasts the game.
class AdButtonWithCooldown : public Component {
public:
    enum class AdType { DailySpecial, DailySpecialCell };

    /// Of the stored preference that holds the end.
    std::string Key() const;
    void SetCooldown(int seconds);
    void Cooldown(const Ref<Text>& text, int start, int end, float duration);
    void TimeEnd();

protected:
    void Awake() override;

private:
    Ref<Text> _timeText;
    Ref<GameObject> _cooldownObject;
    Ref<Oxbow::UI::Button> _button;
    AdType _adType = AdType::DailySpecial;
};

class DailySpecialItem : public Component {
public:
    void Init(const Ref<DailySpecialDataItem>& offer);
    void Refresh();
    /// Asks for the advert or the confirmation that the offer needs.
    void BuyPre();
    /// `label` goes to analytics.
    void Buy(const std::string& label);

protected:
    void Awake() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    void ShowCard();
    static int CostItemOf(const DailySpecialDataItem& offer);
    // These take the offer that was tapped: the section may be rebuilt meanwhile, and this cell then holds none.
    void OnConfirmed(const Ref<DailySpecialDataItem>& offer, int costItem, int price, std::string answer);
    void Buy(const Ref<DailySpecialDataItem>& offer, const std::string& label);

    Ref<Text> _nameText;
    Ref<Text> _priceText;
    Ref<Image> _priceIcon;
    Ref<Oxbow::UI::Button> _buyButton;
    Ref<Transform> _cardNode;
    Ref<GameObject> _buyState;
    Ref<GameObject> _adState;
    Ref<GameObject> _freeState;
    Ref<GameObject> _soldOutState;
    Ref<GameObject> _redDot;
    Ref<AdButtonWithCooldown> _adCooldown;

    Ref<DailySpecialDataItem> _offer;
    /// Empty unless the goods are a hero's cards.
    Ref<HeroConfig> _hero;
    // Kept by the last refresh that found the offer on sale; the cost is kept only for gold and gems.
    DailySpecialBuyType _buyType = DailySpecialBuyType::Free;
    int _costItem = 0;
    int _price = 0;
    /// May be empty.
    Ref<ItemConfig> _costItemConfig;
    Ref<DrawCardItem> _card;
    EventSubscriber _subscriber;
};

class DailySpecialContent : public Component {
public:
    void Refresh(bool force, bool isSelfRefresh);
    void RefreshUI(const Ref<DailySpecialData>& data);
    void SetTime(int64_t expireAt) { ShowCountdown(_timeText, expireAt, {}); }
    void SetLoading(bool isLoading);

protected:
    void Awake() override;
    void OnEnable() override { Refresh(false, false); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    void ClickAdRedraw();
    void ClickGemRedraw();
    void Redraw();

    Ref<Text> _timeText;
    Ref<Text> _adCountText;
    Ref<Text> _gemPriceText;
    Ref<Oxbow::UI::Button> _detailButton;
    Ref<Oxbow::UI::Button> _adRedrawButton;
    Ref<Oxbow::UI::Button> _gemRedrawButton;
    Ref<GameObject> _offers;
    Ref<GameObject> _redrawArea;
    Ref<GameObject> _loading;
    Ref<DailySpecialItem> _itemTemplate;
    Ref<AdButtonWithCooldown> _adCooldown;

    int _redrawPrice = 0;
    /// No mask covers the screen during a redraw, so a double tap would pay twice.
    bool _redrawing = false;
    EventSubscriber _subscriber;
};

/// The rules.
class DailySpecialDetailLayer : public LayerContent {
public:
    /// Gets "ok" or "no".
    Action<std::string> Callback;

    static Ref<DailySpecialDetailLayer> Show();
    void ClickConfirm() { Answer("ok"); }
    void ClickCancel() { Answer("no"); }

protected:
    void Awake() override;

private:
    void Answer(const std::string& answer);

    Ref<Oxbow::UI::Button> _closeButton;
    Ref<Oxbow::UI::Button> _okButton;
};

}  // namespace App::UI
