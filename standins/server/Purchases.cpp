/*
 * Decides whether a product may be bought now, then counts the purchase and hands over the
 * contents. A chapter pack is told apart first, because its gift id points into another table than
 * that of an ordinary gift. Delivery tests the sale before it raises a counter, since the raised
 * counter would make the last allowed purchase look sold out.
 */
#include "standins/server/Purchases.h"

#include "config/tables/GiftTables.h"

namespace Server {

namespace {

constexpr int Unlimited = -1;

bool IsChapterPack(const InappConfig& product) {
    return product.ProductFunction == "ChapterPack";
}

}  // namespace

bool IsOnSale(const Player& player, const InappConfig& product, int giftId) {
    if (IsChapterPack(product)) {
        const auto pack = Rows<StoreChapterConfigTable>().GetOrDefault(giftId);
        // The pack's chapter must be passed, not just open: a pack for chapter 3 needs MaxChapter
        // to be at least 4.
        return pack && pack->StoreId == product.Id && pack->ChapterId < player.MaxChapter() &&
               player.Int({"User.purchaseChapter", pack->ChapterId}) < pack->Count;
    }
    if (giftId <= 0) return product.Rmb > 0 && !product.Items.IsEmpty();
    const auto gift = Rows<GiftConfigTable>().GetOrDefault(giftId);
    return gift && gift->PurchaseId == product.Id &&
           (gift->PurchaseLimitCount == Unlimited ||
            player.Int({"User.giftPurchaseCount", giftId}) < gift->PurchaseLimitCount);
}

void Deliver(Player& player, const InappConfig& product, int giftId) {
    Require(IsOnSale(player, product, giftId), "the product is not on sale");
    player.Add({"Own.products", product.Id});
    if (IsChapterPack(product)) {
        const auto& pack = Row<StoreChapterConfigTable>(giftId);
        player.Add({"User.purchaseChapter", pack.ChapterId});
        player.Give(pack.Items);
    } else if (giftId > 0) {
        player.Add({"User.giftPurchaseCount", giftId});
        player.Give(Row<GiftConfigTable>(giftId).Items);
    } else {
        player.Give(product.Items);
        // The first DoubleCount purchases give the contents twice. With a DoubleCount of 1, the
        // first purchase counts to 1 and is doubled, and the second counts to 2 and is not.
        if (product.ProductFunction == "Diamonds" &&
            player.Add({"User.gemDoubleCountUsed", product.Id}) <= product.DoubleCount)
            player.Give(product.Items);
    }
}

}  // namespace Server
