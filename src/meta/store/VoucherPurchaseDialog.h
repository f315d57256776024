// Lets the player choose between a product's price and vouchers.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/HomeWidgets.h"

class InappConfig;

namespace App::Store {

class VoucherPurchaseDialog : public PopupLayerContent {
public:
    void Initialize(const Ref<InappConfig>& config, Action<> normalCallBack, Action<> voucherCallBack);
    // Does nothing until Initialize has stored a callback.
    void OnClickPricePurchase() { Choose(_normalCallBack); }
    void OnClickVoucherPurchase() { Choose(_voucherCallBack); }
    void OnClickSkip();

protected:
    void Awake() override;

private:
    // Takes its argument by value because it empties both members before it runs the choice; a
    // reference to a member would be empty by then.
    void Choose(Action<> choice);

    Ref<Oxbow::UI::Button> _priceButton;
    Ref<Oxbow::UI::Button> _voucherButton;
    Ref<Oxbow::UI::Button> _skipButton;
    Ref<GameObject> _checkMark;
    Ref<Image> _voucherIcon;
    Ref<Text> _voucherText;
    Ref<Text> _descriptionText;
    Ref<Text> _priceText;
    // Emptied together with the other one by the first choice, so one popup pays at most once.
    Action<> _normalCallBack;
    Action<> _voucherCallBack;
};

}  // namespace App::Store
