// Vouchers, limited packs, and the store's gems and gold.
#include "config/sheets/ConstConfig.h"
#include "config/sheets/ServiceConsts.h"
#include "standins/server/Command.h"
#include "standins/server/Purchases.h"

namespace Server {

namespace {

// Sells products for vouchers and gold for gems, and gives the first-purchase reward and free gems
// or gold. Voucher sales end in Deliver, while the other commands give their items themselves.
// Free offers are limited by counters and the first-purchase reward by a flag.
constexpr int FreeGemProduct = 1;

const Command getCanBuyLimitGift("getCanBuyLimitGift", Code::BuyGiftError, [](Player& player, Call& call) {
    call.Reply.Set("ok", IsOnSale(player, Row<InappConfigTable>(call.Int("inappId")), call.Int("giftId")));
});

// The limit is checked again on delivery, so no pack is held back that would have to be freed.
const Command cancelBuyLimitGift("cancelBuyLimitGift", Code::BuyGiftError,
                                 [](Player&, Call& call) { call.Reply.Set("ok", true); });

const Command shoppingByVoucher("shoppingByVoucher", Code::BuyGiftError, [](Player& player, Call& call) {
    const auto& product = Row<InappConfigTable>(call.Int("inappId"));
    // The voucher table is keyed by the product's general voucher price, not by its id. A row may
    // hold a price for the caller's currency; without a row or that currency, the general price
    // applies.
    const auto local = Rows<InappVoucherConfigTable>().GetOrDefault(product.VoucherCoin);
    const int* localPrice = local ? local->Currency.Find(call.Text("currency")) : nullptr;
    const int price = localPrice ? *localPrice : product.VoucherCoin;
    // Keeps a product without a voucher price from being delivered for nothing.
    Require(price > 0, "the product is not sold for vouchers");
    player.Pay(Constants<StoreConst>().VoucherItemID, price);
    Deliver(player, product, call.Int("giftId"));
});

const Command claimFirstRecharge("claimFirstRecharge", Code::ClaimFirstChargeError, [](Player& player, Call&) {
    // The count of purchases opens the reward, and the flag below closes it after one claim.
    Require(player.Int("User.payCount") > 0, "nothing has been bought");
    Require(!player.Flag("User.gotFirstRecharge"), "the reward has been claimed");
    player.Set("User.gotFirstRecharge", true);
    player.Give(Constants<ConstConfig>().FirstRechargeReward);
});

const Command freeGem("freeGem", Code::ClaimRewardError, [](Player& player, Call& call) {
    Require(call.Int("id") == FreeGemProduct, "the product is not free");
    const auto& product = Row<InappConfigTable>(FreeGemProduct);
    // The limit is the number of entries in FreeAdCount, not their values: three entries allow
    // three claims.
    player.UseUp("User.gemFreeCount", product.FreeAdCount.Count());
    player.Give(product.Items);
});

const Command buyGold("buyGold", Code::BuyGoldError, [](Player& player, Call& call) {
    const auto& offer = Row<StoreExchangeConfigTable>(call.Int("id"));
    if (call.Flag("isFree")) {
        player.UseUp({"User.exchangeMoneyAdCount", offer.Id}, offer.FreeAdCount.Count());
    } else {
        // Without this, an offer lacking a gem price would ask for 0 gems.
        Require(offer.Gem > 0, "the offer is not sold for gems");
        player.Pay(Gems, offer.Gem);
    }
    player.Give(Gold, offer.Count);
    player.Add("Own.counts.buyGold");
});

}  // namespace

}  // namespace Server
