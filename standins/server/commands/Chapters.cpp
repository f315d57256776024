// Entering and settling chapters.
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/ServiceConsts.h"
#include "standins/server/Battles.h"

namespace Server {
namespace {

// The daily limit differs between player segments, which only the client knows.
Items GiveAdvertBonus(Player& player, const Loot& loot) {
    Items bonus;
    for (const auto& [id, share] : Constants<AdsConst>().ChapterEnhanceItems) {
        if (const int count = Math::FloorToInt(loot.Items.GetOrDefault(id) * share); count > 0) bonus.Add(id, count);
    }
    player.Give(bonus);
    player.Add("User.chapterEnhanceCount");
    return bonus;
}

// Attempts are paid for when they are settled, so that one which is never finished costs nothing.
const Command enterChapter("enterChapter", Code::EnterLevelError, [](Player& player, Call& call) {
    Row<ChapterConfigTable>(call.Int("chapterId"));
    player.Add({"Today.entered", call.Int("chapterType")});
});

const Command settleChapter("settleChapter", Code::LevelSettleError, [](Player& player, Call& call) {
    const ChapterConfig& chapter = Row<ChapterConfigTable>(call.Int("chapterId"));
    const int days = call.Int("day");
    const bool won = call.Flag("success"), isMain = chapter.Id <= Constants<GamePlayConst>().MainChapterMaxId;
    Require(!isMain || chapter.Id == 1 || !player.Get({"User.chapters", chapter.Id}).IsNull(),
            "the chapter is not open");
    Require(days >= 0 && days <= chapter.PassDay, "the chapter has no such day");

    CloseBattle(player, call);
    // The client tested the energy when the battle began; what was spent since must not cost the player a win.
    player.Pay(Energy, std::min(Constants<ConstConfig>().EnergyCost, player.Count(Energy)));

    const Loot loot = Loot::Of(chapter, days);
    loot.GiveTo(player);
    if (call.Flag("isEnhance")) call.Reply.Set("Expand", JsonObject{{"enhanceItems", GiveAdvertBonus(player, loot)}});

    player.Set({"User.chapters", chapter.Id}, std::max(player.Record(chapter.Id), won ? chapter.PassDay : days));
    if (won && isMain) player.Add({"User.chapters", chapter.Id + 1}, 0);
    if (won) player.Add("Own.counts.wins");
});

}  // namespace
}  // namespace Server
