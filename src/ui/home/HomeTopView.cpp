/*
 * Fills the bar's level, power and currency counters, once on waking and again as events report
 * changes. Both kinds of bag event go through ProcessItemUpdate, which turns an item id into the
 * one counter to redraw, and that counter reads its amount from the bag again. Selecting a tab
 * changes only which counters are visible, so a hidden one still follows its item and is current
 * when it is next shown.
 */
#include "ui/home/HomeTopView.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/ProfileTables.h"
#include "data/DB.h"
#include "foundation/language/LanguageExtend.h"
#include "ui/common/StringUtils.h"
#include "ui/common/WidgetParts.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/home/BattlePowerManager.h"
#include "ui/home/HomeLayer.h"
#include "ui/home/HomeWidgets.h"
#include "ui/home/TotalBattlePowerChanged.h"

namespace App::UI::Home {
namespace {

using App::Bag::Item;

// Wrong language: a text key, so that an English screen does not show Chinese.
constexpr const char* LevelFormat = "等级{0}";

int Owned(Item item) {
    return BagManager::Instance()->GetItemCount(item);
}

}  // namespace

// Fills all the counters but the power, which OnEnable loads. No change has been announced to the
// bar before the subscriptions below, so these first reads give it its starting figures.
void HomeTopView::Awake() {
    ShowLevel(DB::User->PlayerLv());
    UpdateExp();
    UpdateGold();
    UpdateGem();
    UpdateLostTempleCoin();
    UpdateTowerChallengeMopCoin();
    UpdateExchangeActivityExchangeCoin();
    UpdateLordUniversalCard();
    UpdateLordTalentExpCoin();
    UpdateLordTalentExpHighCoin();
    UpdateVoucherCoin();

    // An item change can arrive as either of two bag events. If both report the same one, the
    // counter is merely drawn twice with the count that the bag holds.
    _subscriber.Subscribe<App::Bag::ItemUpdatedEvent>(Bind(this, &HomeTopView::OnItemChanged))
        .Subscribe<App::Player::PlayerLevelUpdatedEvent>(Bind(this, &HomeTopView::OnLvUp))
        .Subscribe<App::Bag::BagItemUpdatedEvent>(Bind(this, &HomeTopView::OnBagItemChanged))
        .Subscribe<Power::TotalBattlePowerChanged>(Bind(this, &HomeTopView::OnPowerChanged))
        .Subscribe<HomeNavigatorSelectedEvent>(Bind(this, &HomeTopView::OnHomeNavigatorSelected));
}

void HomeTopView::UpdateExp() {
    SetExp(Owned(Item::Exp));
}

void HomeTopView::UpdateGold() {
    SetGold(Owned(Item::Money));
}

void HomeTopView::UpdateGem() {
    SetGem(Owned(Item::Diamond));
}

void HomeTopView::UpdateLostTempleCoin() {
    SetLostTempleCoin(Owned(Item::LostTempleCoin));
}

void HomeTopView::UpdateTowerChallengeMopCoin() {
    SetTowerChallengeMopCoin(Owned(Item::TowerChallengeMopCoin));
}

void HomeTopView::UpdateExchangeActivityExchangeCoin() {
    SetExchangeActivityExchangeCoin(Owned(Item::ExchangeActivityExchangeCoin));
}

void HomeTopView::UpdateLordUniversalCard() {
    SetLordUniversalCard(BagManager::Instance()->GetItemCount(LordUniversalCardId()));
}

void HomeTopView::UpdateLordTalentExpCoin() {
    SetLordTalentExpCoin(Owned(Item::LordTalentExp));
}

void HomeTopView::UpdateLordTalentExpHighCoin() {
    SetLordTalentExpHighCoin(Owned(Item::LordTalentExpHigh));
}

void HomeTopView::UpdateVoucherCoin() {
    // This label may be unbound in a template, so it is tested before it is written.
    if (_voucher) ShowCount(_voucher, Owned(Item::Voucher));
}

void HomeTopView::UpdateCurrencies() {
    UpdateGold();
    UpdateGem();
    UpdateLostTempleCoin();
    UpdateTowerChallengeMopCoin();
    UpdateExchangeActivityExchangeCoin();
    UpdateLordTalentExpCoin();
    UpdateLordTalentExpHighCoin();
}

// The bar shows the share of what the current level's row asks for: 30 of 120 fills 0.25. It is
// full when the level has no row or when the experience exceeds the row's figure. Both numbers
// become floats first, because a whole-number division would give 0 until the bar is full.
void HomeTopView::SetExp(int exp) {
    const auto row = ConfigManager::GetConfig<UserLevelConfigTable>()->Rows().GetOrDefault(DB::User->PlayerLv());
    _experience->SetFillAmount(row && exp <= row->Exp ? static_cast<float>(exp) / static_cast<float>(row->Exp) : 1);
}

void HomeTopView::LoadBattlePower() {
    ShowCount(_power, BattlePowerManager::Instance()->GetPlayerTotalBattlePower());
}

void HomeTopView::ProcessItemUpdate(int id) {
    // The card's id comes from the config, so it cannot be a case label and is compared first.
    // Without the NoItem test, an event with id -1 would match a card that has not been found yet.
    if (id != NoItem && id == LordUniversalCardId()) return UpdateLordUniversalCard();
    switch (static_cast<Item>(id)) {
        case Item::Money: return UpdateGold();
        case Item::Diamond: return UpdateGem();
        case Item::Exp: return UpdateExp();
        case Item::LostTempleCoin: return UpdateLostTempleCoin();
        case Item::TowerChallengeMopCoin: return UpdateTowerChallengeMopCoin();
        case Item::Voucher: return UpdateVoucherCoin();
        case Item::LordTalentExp: return UpdateLordTalentExpCoin();
        case Item::LordTalentExpHigh: return UpdateLordTalentExpHighCoin();
        case Item::ExchangeActivityExchangeCoin: return UpdateExchangeActivityExchangeCoin();
        default: return;
    }
}

void HomeTopView::OnClickShowTips(int id) {
    // The tip takes a reward in text form: item 5 with 20 in the bag becomes "item:5:20".
    CommonItemTipsUtil::ShowTips(
        RewardItem::Parse(Format("item:{0}:{1}", id, BagManager::Instance()->GetItemCount(id))));
}

void HomeTopView::OnLvUp(const App::Player::PlayerLevelUpdatedEvent& evt) {
    ShowLevel(evt.Current());
    UpdateCurrencies();
}

// The store tab with 3 vouchers shows Voucher, Gem and Gold. With none, Energy takes the place of
// Voucher, as on the other tabs except the lord tab, which shows its three tokens instead.
void HomeTopView::OnHomeNavigatorSelected(const HomeNavigatorSelectedEvent& evt) {
    const HomePanelType type = evt.Item()->PanelType();
    const bool vouchers = type == HomePanelType::Store && Owned(Item::Voucher) > 0;
    const bool lord = type == HomePanelType::Lord;

    // Counters are looked up by child name, so these strings must match the names in the template.
    const auto show = [this](const char* child, bool shown) { SetShown(GetTransform()->Find(child), shown); };
    show("Voucher", vouchers);
    show("Energy", !vouchers && !lord);
    for (const char* token : {"LordUniversalCard", "LordTalentExp", "LordTalentExpHigh"}) show(token, lord);
    for (const char* currency : {"Gem", "Gold"}) show(currency, !lord);
}

void HomeTopView::ShowCount(const Ref<Text>& label, int64_t count) {
    label->SetText(StringUtils::FormatCurrency(count, 1));
}

void HomeTopView::ShowLevel(int level) {
    ShowInEveryLanguage(_userLevelTxt, LevelFormat, {FormatArg(level)});
}

// The id is looked up when first needed and then kept. While the sheet or its item is missing, the
// field stays NoItem and the next call tries again.
int HomeTopView::LordUniversalCardId() {
    if (_lordUniversalCardId == NoItem) {
        const auto sheet = ConfigManager::GetConfig<FragmentExchangeConst>();
        if (sheet && sheet->LordUniversalCVROrangeItem) _lordUniversalCardId = sheet->LordUniversalCVROrangeItem->Id;
    }
    return _lordUniversalCardId;
}

}  // namespace App::UI::Home
