// The one way to buy what costs money: with vouchers, or through the platform's purchase service.
#pragma once

#include <optional>

#include "foundation/Singleton.h"
#include "meta/store/StorePurchaseEvents.h"

class InappConfig;

/// For scripts.
class CardRespondData : public Object {
public:
    int id = 0;
    int count = 0;
};

/// Outcomes arrive later, as `StorePurchaseEvent` or `StoreVoucherPurchaseEvent`. `giftId` is the gift or chapter pack
/// that a product is bought for, or 0; with `limitCheck` the server is first asked whether that pack is still on sale.
class IAPManager : public Singleton<IAPManager> {
public:
    using PurchaseCallbackEvent = Action<App::Store::InappServerResultState, const std::string&, const std::string&,
                                         const Ref<App::Store::IAPResponseData>&>;

    static constexpr const char* Currency = "CNY";
    /// The platform's class; docs/server.md has its methods.
    static constexpr const char* PurchaseService = "com.oxbow.billing.PurchaseService";

    /// Gets the state, product id, transaction id and response of every purchase that ends.
    PurchaseCallbackEvent PurchaseCallback;

    /// Asks the purchase service for its catalogue. Until that comes, prices are those of the table.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    // False when the purchase is refused at once.
    bool Purchase(const Ref<InappConfig>& config, bool doubled, bool limitCheck);
    bool Purchase(const Ref<InappConfig>& config, int giftId, bool limitCheck);
    bool Purchase(const std::string& productId, bool doubled, int giftId, float price, bool limitCheck);
    bool PurchaseByInappId(int inappId, int giftId, bool limitCheck);
    /// The callback tells whether the purchase went ahead. It does not run if the voucher dialog is dismissed.
    void PurchaseByInappIdWithCallBack(int inappId, int giftId, const Action<bool>& callback, bool limitCheck);

    bool IAPCheck(const std::string& productId, float price) const;
    void TryPurchaseGift(int giftId, int inappId, const Action<bool>& callback);
    void CancelPurchaseGift(int giftId, int inappId);
    void DoNormalPurchase(const std::string& productId, bool doubled, int giftId);
    void DoVoucherPurchase(const std::string& productId, bool doubled, int giftId, const Action<bool>& callback);
    void PurchaseWithVoucher(const std::string& productId, const Ref<InappConfig>& config, int giftId);

    /// Empty for an unknown product.
    static Ref<InappConfig> GetStoreConfig(const std::string& productId);
    static std::string GetProductIdById(const Ref<InappConfig>& config);
    std::string GetInAppProductId(int inappId) const;
    std::string GetProductName(const Ref<InappConfig>& config, int giftId) const;
    std::string GetProductCurrencyCode(const std::string& productId) const { return Currency; }
    std::string GetLocalizedPrice(const Ref<InappConfig>& config) const;
    std::string GetLocalizedPrice(const std::string& productId) const;
    std::string GetLocalizedPriceByInappId(int inappId) const;
    int GetLocalizedVoucherCount(int inappId) const;
    /// The price before the discount.
    std::string GetShowOriginalPrice(const Ref<InappConfig>& config) const;

    static int VoucherCount();

private:
    /// `vouchers`, when given, is the count read before the server check; otherwise the count when the check answers.
    void CheckLimitAndPay(const std::string& productId, bool doubled, int giftId, bool limitCheck,
                          const Action<bool>& callback, std::optional<int> vouchers = std::nullopt);
    void OnPurchaseEnded(const Ref<InappConfig>& config, int giftId, const Json& result);

    bool isInitialized = false;
    /// Product id to price text.
    Map<std::string, std::string> _catalogue;
};
