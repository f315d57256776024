// The day's row of offers: one free, then those for an advert, then cards for gold and last cards for gems.
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/ItemTables.h"
#include "standins/server/Command.h"

namespace Server {

namespace {

// Draws a row of offers for the player, stores it under "Today.specials", and sells from that
// stored row. The first request draws it, a redraw replaces all its slots, and a purchase reads
// price, item and limit from the stored offer, not from the call. The values of this enum are
// stored and sent as "buyType", so their order is part of the data the client receives.
enum BuyType { Free, ByAdvert, ByGold, ByGems };

struct Goods {
    BuyType Payment;
    int ItemId;
    int Count;
    int Price = 0;
};

constexpr Goods FreeGoods{Free, Gold, 150};
constexpr Goods AdvertGoods[] = {{ByAdvert, Gems, 15}, {ByAdvert, Gold, 400}};
/// For one card, times the quality of its item.
constexpr int CardGoldPrice = 40, CardGemPrice = 2;
constexpr int FewestCards = 3, MostCards = 8;

const DailySpecialConst& Sheet() {
    return Constants<DailySpecialConst>();
}

Goods DrawGoods(Player& player, int slot) {
    if (slot == 0) return FreeGoods;
    // Slots from 1 up to the advert number alternate: 1 gives gems, 2 gold, 3 gems again.
    if (slot <= Sheet().DailySpecialCellAdNum) return AdvertGoods[(slot - 1) % std::size(AdvertGoods)];
    // The gem offers take the end of the row: with 6 slots and a gem limit of 1, only slot 5 is
    // for gems.
    const bool forGems = slot >= Sheet().DailySpecialLocationLimit.Count() - Sheet().DailySpecialDiamondLimit;
    // The card is drawn before the count. Swapping the two would change what a fixed seed yields.
    const int card = player.DrawCard(), count = FewestCards + player.Draw(MostCards - FewestCards + 1);
    // Four cards of quality 3 cost 4 * 3 * 40 = 480 gold, or 4 * 3 * 2 = 24 gems.
    return {forGems ? ByGems : ByGold, card, count,
            count * Row<ItemConfigTable>(card).Quality * (forGems ? CardGemPrice : CardGoldPrice)};
}

void DrawOffers(Player& player) {
    const List<int>& limits = Sheet().DailySpecialLocationLimit;
    for (int slot = 0; slot < limits.Count(); ++slot) {
        const Goods goods = DrawGoods(player, slot);
        // Overwrites the slot whole, so a redraw also sets its purchases back to 0.
        player.Set({"Today.specials", slot}, JsonObject{{"index", slot},
                                                        {"buyTimes", 0},
                                                        {"maxTimes", limits[slot]},
                                                        {"itemId", goods.ItemId},
                                                        {"count", goods.Count},
                                                        {"price", goods.Price},
                                                        {"showType", 0},
                                                        {"buyType", goods.Payment}});
    }
}

Json Describe(const Player& player, const JsonArray& offers) {
    return JsonObject{{"expireAt", player.DayStart() + SecondsPerDay},
                      {"refreshTimes", player.Int("Today.specialRedraws")},
                      {"list", offers}};
}

Json DescribeAll(const Player& player) {
    return Describe(player, player.Get("Today.specials").AsObject().Values());
}

const Command getDailySpecials("getDailySpecials", Code::RequestDailyGiftError, [](Player& player, Call& call) {
    if (player.Get("Today.specials").IsNull()) DrawOffers(player);
    call.Reply = DescribeAll(player);
});

const Command refreshDailySpecial("refreshDailySpecial", Code::RefreshDailyGiftError, [](Player& player, Call& call) {
    const List<int>& prices = Sheet().DailySpecialRefreshCurrency;
    // Negative while advert redraws remain. With 2 of them, the third redraw gives 0 and pays the
    // first price; once the list runs out, the last price stays.
    const int paid = player.Int("Today.specialRedraws") - Sheet().DailySpecialRefreshAd;
    if (paid >= 0) player.Pay(Gems, prices[std::min(paid, prices.Count() - 1)]);
    player.Add("Today.specialRedraws");
    DrawOffers(player);
    call.Reply.Set("Expand", DescribeAll(player));
});

const Command buyDailySpecial("buyDailySpecial", Code::BuyDailyGiftError, [](Player& player, Call& call) {
    const Place place("Today.specials", call.Int("index"));
    const Json offer = player.Get(place);
    Require(!offer.IsNull(), "there is no such offer today");
    player.UseUp(place.Path + ".buyTimes", offer["maxTimes"].AsInt());
    // Whatever is not for gems goes through gold; free and advert offers carry the default price
    // of 0.
    player.Pay(offer["buyType"].AsInt() == ByGems ? Gems : Gold, offer["price"].AsInt());
    player.Give(offer["itemId"].AsInt(), offer["count"].AsInt());
    player.Add("Own.counts.buyDailySpecial");
    // The offer is read again, because its "buyTimes" has been through UseUp since the first
    // reading.
    call.Reply.Set("Expand", Describe(player, JsonArray{player.Get(place)}));
});

}  // namespace

}  // namespace Server
