// What a main chapter gives outside a battle: sweeps and its boxes.
#include "config/sheets/ModeConsts.h"
#include "standins/server/Battles.h"

namespace Server {
namespace {

// Charges a player for sweeping a chapter and hands out chapter boxes. A sweep must pass the
// checks against the player's highest chapter, is paid for by PayForSweep in the way the call
// names by number, and then yields the loot of a run lasting to PassDay. A box asks for a recorded
// day in its chapter, and its own counter limits it to one claim.
enum SweepKind { Free = 1, Advert, Diamonds, Ticket };

void PayForSweep(Player& player, int kind) {
    const auto& sheet = Constants<ChapterWipeConst>();
    // A ticket replaces both the daily counter and the energy.
    if (kind == Ticket) return player.Pay(sheet.WipeItemId, 1);

    if (kind == Free) {
        player.UseUp("DailyReset.mopFreeCount", sheet.FreeWipeNum);
    } else if (kind == Advert) {
        player.UseUp("DailyReset.mopAdCount", sheet.ADWipeNum);
    } else {
        Require(kind == Diamonds, "no such kind of sweep");
        // Read before UseUp works on the same counter, so that the first sweep pays entry 0. With
        // three prices, the fifth sweep still pays entry 2.
        const int made = player.Int("DailyReset.mopGemCount");
        player.UseUp("DailyReset.mopGemCount", sheet.DiamondWipeNum);
        const auto& price = sheet.DiamondWipeCost[std::min(made, sheet.DiamondWipeCost.Count() - 1)];
        player.Pay(price->Id, price->Count);
    }
    player.Pay(Energy, sheet.WipeStrengthCost);
}

const Command wipeChapter("wipeChapter", Code::LevelSettleError, [](Player& player, Call& call) {
    const auto& chapter = Row<ChapterConfigTable>(call.Int("chapterId"));
    Require(player.MaxChapter() >= Constants<ChapterWipeConst>().WipeUnlockChapter, "sweeps are locked");
    // The highest chapter itself is refused: at MaxChapter 5, ids up to 4 pass.
    Require(chapter.Id < player.MaxChapter(), "the chapter has not been passed");
    PayForSweep(player, call.Int("wipeType"));
    Loot::Of(chapter, chapter.PassDay).GiveTo(player);
});

const Command getChapterBox("getChapterBoxByBoxID", Code::ClaimRewardError, [](Player& player, Call& call) {
    const auto& box = Row<ChapterBoxConfigTable>(call.Int("boxId"));
    Require(player.Record(box.ChapterId) >= box.Day, "the box's day has not been reached");
    player.UseUp({"User.chapterBoxes", box.Id}, 1);
    player.Give(box.Items);
    player.GiveCards(box.CardNum);
});

}  // namespace
}  // namespace Server
