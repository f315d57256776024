// The card boxes of the store. One that features a hero is limited, and is offered anew each week.
#include "base/Text.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/ItemTables.h"
#include "config/tables/StoreTables.h"
#include "standins/server/Command.h"

namespace Server {

namespace {

constexpr std::int64_t SecondsPerWeek = 7 * SecondsPerDay;

// The contents follow the player's draw level, so the same store box can hold something else after
// a level-up.
const DrawCardsConfig& ContentsOf(const Player& player, const StoreDrawCardsConfig& box) {
    return Row<DrawCardsConfigTable>(DrawBoxIdAt(box, player.Int("User.drawCardLv")));
}

bool IsLimited(const Player& player, const StoreDrawCardsConfig& box) {
    return ContentsOf(player, box).OutshowItem != 0;
}

/// A limited box opens with its hero: its own chapter only keeps it out of the client's ordinary section.
bool IsOpen(const Player& player, const StoreDrawCardsConfig& box) {
    // This condition holds for all boxes and comes before the box's own.
    if (player.MaxChapter() < Constants<ConstConfig>().DrawCardUnlockedCondition) return false;
    if (!IsLimited(player, box)) return player.MaxChapter() >= box.UnlockChapter;
    // The featured item is a hero's card item, so it can be looked up directly among the open
    // cards.
    return player.OpenCards().Contains(ContentsOf(player, box).OutshowItem);
}

Json Describe(const Player& player, const StoreDrawCardsConfig& box) {
    const DrawCardsConfig& contents = ContentsOf(player, box);
    JsonArray alternatives;
    // These are the costs that Draw tries before the ordinary one, which is sent as "consume".
    for (const auto& cost : box.PreCost) {
        if (cost) alternatives.Add(JsonObject{{"id", cost->id}, {"count", cost->count}});
    }
    std::string pools;
    for (const auto& reward : contents.ShowItem) pools += (pools.empty() ? "" : "|") + reward->ToString();
    // Weeks are counted from the start of Unix time, which was a Thursday, so a limited box ends
    // at midnight UTC as Thursday begins. On day 10 the division gives 1, and the end is day 14.
    const std::int64_t weekEnd = (player.Now() / SecondsPerWeek + 1) * SecondsPerWeek;
    return JsonObject{{"id", contents.Id},
                      {"storeId", box.Id},
                      {"expireAt", IsLimited(player, box) ? weekEnd : 0},
                      {"consume", box.Cost},
                      {"preConsume", alternatives},
                      {"award", JsonObject{{"fixedItems", FixedItems(contents)}, {"items", pools}}}};
}

void GainExperience(Player& player, int amount) {
    const auto& levels = Rows<StoreDrawCardLvConfigTable>();
    player.Add("User.drawCardExp", amount);
    // Experience above the price of a level is carried over: with 12 gathered and a price of 10,
    // the level rises by one and 2 remain. One draw can raise several levels, and at the last
    // level the experience is kept.
    for (int level = player.Int("User.drawCardLv");
         levels.ContainsKey(level + 1) && player.Int("User.drawCardExp") >= levels[level]->Exp; ++level) {
        player.Add("User.drawCardExp", -levels[level]->Exp);
        player.Add("User.drawCardLv");
    }
}

void Draw(Player& player, const Call& call, bool limited) {
    const auto& box = Row<StoreDrawCardsConfigTable>(call.Int("id"));
    // Each of the two draw commands opens only its own kind of box, so a limited box cannot be
    // drawn through the ordinary command.
    Require(IsOpen(player, box) && IsLimited(player, box) == limited, "the box is not on offer");
    // An alternative is used only if the bag covers all of it; otherwise the ordinary cost is due,
    // and Pay refuses if that is missing too.
    const auto other =
        box.PreCost.Find([&](const auto& cost) { return cost && player.Count(cost->id) >= cost->count; });
    other ? player.Pay(other->id, other->count) : player.Pay(box.Cost);
    // The box is opened before the experience is added. The other way round, a level-up from this
    // draw would already change its contents.
    player.OpenBox(ContentsOf(player, box).Id);
    player.Add("User.drawCardCount");
    player.Add({"User.drawCardTimes", box.Id});
    GainExperience(player, box.Exp);
}

const Command getStoreConfig("getStoreConfigV2", Code::RequestSpecialBoxError, [](Player& player, Call& call) {
    JsonArray boxes, flashBoxes;
    for (const auto& [id, box] : Rows<StoreDrawCardsConfigTable>()) {
        // Ordinary boxes are listed even while they are closed, but limited ones only while they
        // can be drawn.
        if (!IsLimited(player, *box)) {
            boxes.Add(Describe(player, *box));
        } else if (IsOpen(player, *box)) {
            flashBoxes.Add(Describe(player, *box));
        }
    }
    call.Reply = JsonObject{{"boxes", boxes}, {"flashBoxes", flashBoxes}};
});

const Command drawCard("drawCardV2", Code::DrawCardError,
                       [](Player& player, Call& call) { Draw(player, call, false); });

const Command drawFlashCard("drawFlashCard", Code::SpecialDrawCardError,
                            [](Player& player, Call& call) { Draw(player, call, true); });

}  // namespace

}  // namespace Server
