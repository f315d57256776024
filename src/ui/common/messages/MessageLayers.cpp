/*
 * Opens the dialogs that ask the player something and carries the answer back. A static call loads
 * the box on the dialog layer, then hands it its data and the caller's callback, so a box is blank
 * until that second step. An answer runs the callback and then closes the box. The box for a
 * lacking currency goes further: it turns the home screen to the store and, after a short delay,
 * asks the store for the page that offers what is missing.
 */
#include "ui/common/messages/MessageLayers.h"

#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/StoreSwitchTargetEvent.h"
#include "meta/store/draws/DrawCardItem.h"
#include "ui/home/HomeNavigatorEvents.h"

namespace App::UI::Common {

using Bag::Item;

namespace {

/// The store needs a moment to lay itself out before it can scroll.
constexpr float StoreSwitchDelay = 0.2f;

// The item must have a row, because the icon is read straight from it.
Ref<Sprite> IconOf(int itemId) {
    return LoadSprite(BagManager::Instance()->GetItemInfo(itemId)->Icon);
}

}  // namespace

Ref<MessageLayer> MessageLayer::ShowMessage(const std::string& content, const std::string& title, bool showCancel,
                                            Action<bool> callback) {
    const auto box = LayerManager::Instance()->LoadContent<MessageLayer>(LayerId::Dialog, "ui/message/MessageLayer");
    // When nothing could be loaded, the caller gets an empty reference and the callback is dropped
    // without an answer.
    if (box) box->SetData(content, title, showCancel, std::move(callback));
    return box;
}

void MessageLayer::SetData(const std::string& content, const std::string& title, bool showCancel,
                           Action<bool> callback) {
    LanguageExtendRichText::SetLang(_textTitle, title);
    LanguageExtendRichText::SetLang(_textContent, content);
    _objButtonCancel->SetActive(showCancel);
    _callback = std::move(callback);
}

void MessageLayer::Answer(bool confirmed) {
    // The callback runs first, while the box is still open.
    _callback.Invoke(confirmed);
    Close();
}

Ref<MessageLackLayer> MessageLackLayer::Create(int type, Action<> callback) {
    const auto box =
        LayerManager::Instance()->LoadContent<MessageLackLayer>(LayerId::Dialog, "ui/message/MessageLackLayer");
    box->Type = type;
    box->Callback = std::move(callback);
    return box;
}

void MessageLackLayer::Awake() {
    _buttonClose->AddClick(BindWeak(this, &MessageLackLayer::Close));
    _buttonConfirm->AddClick(BindWeak(this, &MessageLackLayer::ClickConfirm));
}

void MessageLackLayer::Start() {
    // The text waits for Start because Create sets Type after the load, when Awake may already
    // have run with Type still 0.
    LanguageExtendRichText::SetLang(_textContent, "GoShopBuyMore", Type);
    LayoutRebuilder::ForceRebuildLayoutImmediate(_buttonConfirm->GetRectTransform());
}

void MessageLackLayer::ClickConfirm() {
    Callback.Invoke();
    GlobalEventSender().DispatchEvent<Home::HomeNavigatorTurnEvent>();
    GlobalEventSender().DispatchEvent<Home::HomeNavigatorSwitchEvent>(Home::HomePanelType::Store, 0);
    const std::string page = Type == IdOf(Item::Money) ? "StoreExchangeMoney" : "StorePurchaseGem";
    // The delayed call holds a copy of the page name and nothing of the box, which is told to
    // close before the delay is over.
    TimeManager::SetupInvoke(StoreSwitchDelay, [page] {
        GlobalEventSender().DispatchEvent<App::UI::Home::StoreSwitchTargetEvent>(App::UI::Home::StorePageType::Normal,
                                                                                 page);
    });
    Close();
}

Ref<ConfirmLayer> ConfirmLayer::ShowConfirmLayer(int gotItemId, int gotCount, int costItem, int price,
                                                 Action<std::string> callback) {
    const auto box = LayerManager::Instance()->LoadContent<ConfirmLayer>(LayerId::Dialog, "ui/common/ConfirmLayer");
    if (box) box->Init(gotItemId, gotCount, costItem, price, std::move(callback));
    return box;
}

void ConfirmLayer::Init(int gotItemId, int gotCount, int costItem, int price, Action<std::string> callback) {
    _callback = std::move(callback);
    // Both bounds are exclusive: the start and end ids themselves are drawn as plain items.
    const bool isCard = gotItemId > IdOf(Item::HeroCardStart) && gotItemId < IdOf(Item::HeroCardEnd);
    _itemContent->SetActive(!isCard);
    _heroContent->SetActive(isCard);
    // Only a plain item has its own icon looked up here; a card draws its picture from the id.
    isCard ? SetCardData(gotItemId, gotCount, price, IconOf(costItem))
           : SetItemData(gotCount, price, IconOf(gotItemId), IconOf(costItem));
}

void ConfirmLayer::SetCardData(int gotItemId, int gotCount, int price, const Ref<Sprite>& costSprite) {
    _textHeroCost->SetText(ToText(price));
    _imageHeroCost->SetSprite(costSprite);
    const auto card = DrawCardItem::Create(_cardNode, gotItemId, gotCount, RewardType::Item);
    card->SetGetCountPos(false);
    card->SetLevelContentVisible(false);
    // A card id without a hero leaves the name and description texts as they were. The
    // description's key is the name key plus a suffix: Knight gives KnightDescription.
    if (const auto hero = HeroManager::FindHeroOfCard(gotItemId)) {
        LanguageExtendRichText::SetLang(_textHeroName, hero->Name);
        LanguageExtendRichText::SetLang(_textHeroDesc, hero->Name + "Description");
    }
}

void ConfirmLayer::SetItemData(int gotCount, int price, const Ref<Sprite>& gotSprite, const Ref<Sprite>& costSprite) {
    _textCount->SetText("x" + ToText(gotCount));
    _textCost->SetText(ToText(price));
    _imageIcon->SetSprite(gotSprite);
    _imageCost->SetSprite(costSprite);
}

void ConfirmLayer::Answer(const std::string& answer) {
    _callback.Invoke(answer);
    Close();
}

}  // namespace App::UI::Common
