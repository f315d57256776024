// The energy counter, and the popup that sells more.
#pragma once

#include "base/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Events.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"

namespace App::Energy {

/// The count, and the countdown to the next point.
class EnergyCell : public Component {
public:
    void ClickEnergyPurchase();

protected:
    void Awake() override;
    void OnEnable() override { FetchAndRefresh(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void FetchAndRefresh();
    void Refresh();

    Ref<Text> _textEnergyValue;
    Ref<Text> _textEnergyRecoverTime;
    Ref<Oxbow::UI::Button> _buttonBuy;
    Ref<EventSubscriber> _subscriber = New<EventSubscriber>();
};

class EnergyPurchaseLayer : public PopupLayerContent {
public:
    enum Payment { ByAdvert, ByGems, ByGold };

    static Ref<EnergyPurchaseLayer> Create();
    /// `type` is a `Payment`. A purchase closes the popup.
    void HttpBuyEnergy(int type, Action<const Json&> onSuccess);
};

/// What the popup's two offers share.
class EnergyOffer : public Component {
protected:
    void ShowRemaining(int allowed, int used) const;

    Ref<EnergyPurchaseLayer> _controller;
    Ref<Text> _textGet;
    Ref<Text> _textRemaining;
    Ref<Oxbow::UI::Button> _buttonBuy;
};

class AdsPurchaseItem : public EnergyOffer {
protected:
    void Start() override;

private:
    void UpdateView() const;
    void ClickBuy();
};

/// Costs gold instead where the constants say so.
class GemsPurchaseItem : public EnergyOffer {
protected:
    void Start() override;

private:
    void UpdateView() const;
    void ClickBuy();

    Ref<Text> _textPrice;
    Ref<Image> _imageCost;
};

}  // namespace App::Energy

using App::Energy::EnergyPurchaseLayer;
