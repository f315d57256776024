/*
 * Fills a popup that offers one product either at its localized price or for vouchers, and hands
 * the player's choice back to whoever opened it. Initialize stores one callback for each way of
 * paying and fills the texts. Both pay buttons go through Choose, which lets one choice through
 * and then closes the popup. The skip button only flips a flag on StoreManager, so it neither pays
 * nor closes.
 */
#include "meta/store/VoucherPurchaseDialog.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/StoreTables.h"
#include "foundation/language/LanguageManager.h"
#include "meta/store/IAPManager.h"
#include "meta/store/StoreManager.h"
#include "ui/common/StringUtils.h"

namespace App::Store {

namespace {

std::string Green(const std::string& text) {
    return "<color=#00fc73>" + text + "</color>";
}

}  // namespace

void VoucherPurchaseDialog::Awake() {
    _priceButton->AddClick(BindWeak(this, &VoucherPurchaseDialog::OnClickPricePurchase));
    _voucherButton->AddClick(BindWeak(this, &VoucherPurchaseDialog::OnClickVoucherPurchase));
    _skipButton->AddClick(BindWeak(this, &VoucherPurchaseDialog::OnClickSkip));
}

void VoucherPurchaseDialog::Initialize(const Ref<InappConfig>& config, Action<> normalCallBack,
                                       Action<> voucherCallBack) {
    _normalCallBack = std::move(normalCallBack);
    _voucherCallBack = std::move(voucherCallBack);
    const int price = IAPManager::Instance()->GetLocalizedVoucherCount(config->Id);
    const auto language = LanguageManager::Instance();
    UI::ShowItemIcon(_voucherIcon, ConfigManager::GetConfig<StoreConst>()->VoucherItemID);
    // The count held comes first, then the count needed.
    _voucherText->SetText(StringUtils::FormatCurrency(IAPManager::VoucherCount()) + "/" +
                          StringUtils::FormatCurrency(price));
    _descriptionText->SetText(Format(language->GetLanguage("Voucher_Tips3"), Green(ToText(price))) + "\n" +
                              Green(language->GetLanguage("Voucher_Tips4")));
    _priceText->SetText(IAPManager::Instance()->GetLocalizedPriceByInappId(config->Id));
}

// Mends a double charge: the buttons still take taps while the popup shrinks away, and a second would pay again.
void VoucherPurchaseDialog::Choose(Action<> choice) {
    // An empty callback leaves the popup open. A second tap ends here too, because the first one
    // emptied both members.
    if (!choice) return;
    _normalCallBack = _voucherCallBack = nullptr;
    choice();
    Close();
}

void VoucherPurchaseDialog::OnClickSkip() {
    // Taken by reference, so the flip lands in the manager and outlives this popup.
    bool& skip = StoreManager::Instance()->SkipVoucherPurchase;
    skip = !skip;
    _checkMark->SetActive(skip);
}

}  // namespace App::Store
