/*
 * Shows the entrance to the first-purchase reward and runs its popup. CheckStatus decides from the
 * user data whether the entrance is removed, hidden or shown, and runs on enabling and after
 * purchases. A click opens the popup, whose one button leads to the store before the player has
 * paid and claims the reward afterwards. A successful claim calls back to the entrance, which then
 * destroys itself.
 */
#include "meta/store/FirstChargeReward.h"

#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "data/DB.h"
#include "engine/ui/Layout.h"
#include "foundation/layers/LayerManager.h"
#include "meta/store/StorePurchaseEvents.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "ui/home/HomeNavigatorEvents.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI {

namespace {

bool HasPaid() {
    return DB::User->PayCount() > 0;
}

}  // namespace

void FirstChargeRewardEntrance::Awake() {
    ResizeInLayoutVisible::Awake();
    _button->AddClick(BindWeak(this, &FirstChargeRewardEntrance::ClickEntrance));
    _subscriber.Subscribe<Store::StoreVoucherPurchaseEvent>(Bind(this, &FirstChargeRewardEntrance::CheckStatus))
        .Subscribe<Store::StorePurchaseEvent>(Bind(this, [this](const Store::StorePurchaseEvent& event) {
            // StoreManager sends this event for failed purchases too, so success must be tested. A
            // pay count in the reply is stored before the event goes out, so the red dot can
            // appear at once.
            if (event.Success()) CheckStatus();
        }));
}

// The claimed test comes first because it is final, while a hidden entrance can come back. With an
// unlock chapter of 3, a player at chapter 2 sees nothing and one at chapter 3 sees the entrance.
void FirstChargeRewardEntrance::CheckStatus() {
    if (DB::User->GotFirstRecharge()) return Destroy(GetGameObject());
    if (DB::User->MaxChapter() < ConfigManager::GetConfig<ConstConfig>()->FirstRechargeUnlockChapter) return Hide();
    _redDot->SetActive(HasPaid());
    Show();
}

void FirstChargeRewardEntrance::ClickEntrance() {
    // The weak binding lets the entrance go away while the popup is still open.
    FirstChargeRewardLayer::Create()->Callback = BindWeak(this, [this] { Destroy(GetGameObject()); });
}

Ref<FirstChargeRewardLayer> FirstChargeRewardLayer::Create() {
    return LayerManager::Instance()->LoadContent<FirstChargeRewardLayer>(LayerId::Screen,
                                                                         "ui/firstchargereward/FirstChargeRewardLayer");
}

void FirstChargeRewardLayer::Start() {
    _closeButton->AddClick(BindWeak(this, &FirstChargeRewardLayer::Close));
    _receiveButton->AddClick(BindWeak(this, &FirstChargeRewardLayer::ClickReceive));
    for (const auto& reward : RewardParse::Parse(ConfigManager::GetConfig<ConstConfig>()->FirstRechargeReward)) {
        // Mends a half-built popup: a reward text entry that parses to nothing would throw in its cell.
        if (reward) AddShown(_rewardTemplate, _rewardLayout)->FreshRewardUI(reward);
    }
    _storeHint->SetActive(!HasPaid());
    SetTextKey(_receiveText, HasPaid() ? "SevenDaysPanel_claimbtn" : "Home_Store");
    if (!HasPaid()) LayoutRebuilder::ForceRebuildLayoutImmediate(_receiveButton->GetRectTransform());
}

void FirstChargeRewardLayer::ClickReceive() {
    if (!HasPaid()) {
        GlobalEventSender().DispatchEvent<Home::HomeNavigatorSwitchEvent>(Home::HomePanelType::Store, 0);
        return Close();
    }
    const auto request = HttpManager::Instance()->Command("claimFirstRecharge")->SetMaskEnable(true);
    // Held so that the callback is read when the claim succeeds, as it is set then.
    request->OnSucceed = [popup = Ref<FirstChargeRewardLayer>(this)](const Json& data) {
        // Set before the callback and the event, so that whoever checks the status in response
        // already finds the reward claimed.
        DB::User->SetGotFirstRecharge(true);
        CommonResponseDataHandle::ReceiveAward(data);
        popup->Callback.InvokeSafe();
        GlobalEventSender().DispatchEvent<GetFirstRechargeEvent>();
        if (popup) popup->Close();
    };
    HttpHolderExtends::Send(request);
}

}  // namespace App::UI
