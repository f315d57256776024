// Card draws, free claims, and what becomes of a finished purchase.
#pragma once

#include "base/Marks.h"
#include "data/store/Containers.h"
#include "foundation/Singleton.h"
#include "meta/store/DrawCardData.h"
#include "meta/store/StoreEvents.h"
#include "meta/store/StorePurchaseEvents.h"

class DrawCardsConfig;
namespace App::UI::Common {
class RewardDialog;
}

namespace App::Store {

class StoreManager : public Singleton<StoreManager>, public GlobalEventSender {
public:
    enum class StorePurchaseMethod { Buy, Free, Ad };

    /// The only gem product that can be claimed without paying.
    static constexpr int FreeGemProductId = 1;

    /// Pays with vouchers without asking, until the game is closed.
    bool SkipVoucherPurchase = false;

    StoreManager();
    void Destroy() override;

    /// Empty before the first fetch and after a failed one.
    static Ref<Store::DrawCardData> DrawCardData();
    static void GetDrawCardData(bool showMask, Action<> success = {});
    /// Only ordinary boxes are searched. `onSuccess` runs as the detail opens, and again after a draw from it.
    bool ShowDrawCardDetail(int storeId, const Action<>& onSuccess);
    bool ShowDrawCardDetail(const Ref<DrawCardBox>& drawCardBox, const Ref<DrawCardsConfig>& drawCardsConfig,
                            const Action<>& onSuccess);
    void DrawCard(bool free, const Ref<DrawCardBox>& drawCardBox, const Ref<DrawCardsConfig>& drawCardsConfig,
                  const Action<>& onSuccess);
    void UserDataHandler(const Json& userData);
    void BoxLvUp(int preLv, int curLv);

    /// A success needs `data`.
    void PurchaseCallBack(InappServerResultState state, const std::string& productId, const std::string& transactionID,
                          const Ref<IAPResponseData>& data);
    void VoucherPurchaseCallBack(const std::string& productID, int giftID, int purchaseID,
                                 const Ref<UI::Common::RewardDialog>& dialog);

    /// `adCount` is how many unpaid claims the row has left today.
    StorePurchaseMethod GetGemExchangeGoldMethod(int id, int& adCount) const;
    StorePurchaseMethod GetBuyGemMethod(int id, int& adCount) const;

    /// Reports hundredths of a yuan to the advertising platform, if its address and key are set.
    void InternalPurchaseIncome(int64_t rmb) const;

    /// Copies a reply's map of ids and numbers, which may be null, over the stored entries.
    NO_SCRIPT static void MergeCounts(const Json& counts, Oxbow::DataCenter::DBDictionary<int, int>& stored);

private:
    void ApplyDraw(const Json& data, bool free, int storeId, const Ref<DrawCardsConfig>& config);
    static Ref<UI::Common::RewardDialog> GrantPurchase(const std::string& productId, const Ref<IAPResponseData>& data);
};

}  // namespace App::Store

using App::Store::StoreManager;
