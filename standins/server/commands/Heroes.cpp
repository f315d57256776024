// Summoning heroes, levelling them up and placing them in the line-up.
#include "config/sheets/ConstConfig.h"
#include "config/tables/HeroTables.h"
#include "engine/reflect/JsonMapping.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

// Raises, unlocks and places heroes, keeping levels by hero id in "Hero.contents" and the line-up
// in "Own.appear". A level of 0 stands for a hero not owned: unlocking demands it, and placing
// refuses it. In the line-up, 0 is an empty slot.
constexpr int LineUpSlots = 4;

// Searches the whole table, since rows are not keyed by hero and level, and gives null if none
// matches.
Ref<HeroLevelConfig> LevelRow(int heroId, int level) {
    for (const auto& [id, row] : Rows<HeroLevelConfigTable>()) {
        if (row->HeroId == heroId && row->Level == level) return row;
    }
    return nullptr;
}

const Command heroUpgrade("heroUpgrade", Code::HeroLevelUpError, [](Player& player, Call& call) {
    const int heroId = call.Int("id");
    const int level = player.HeroLevel(heroId);
    const auto row = LevelRow(heroId, level);
    // The current row holds the price of leaving that level; the next one need only exist, which
    // stops the hero at its last level.
    Require(row && LevelRow(heroId, level + 1), "the hero is not owned, or has its highest level");
    player.Pay(row->Costs);
    player.Set({"Hero.contents", heroId}, level + 1);
});

const Command heroUnlock("heroUnlock", Code::HeroLevelUpError, [](Player& player, Call& call) {
    const HeroConfig& hero = Row<HeroConfigTable>(call.Int("id"));
    Require(player.HeroLevel(hero.Id) == 0, "the hero is owned already");
    player.Pay(hero.LevelUpItemId, hero.UnlockCount);
    player.Set({"Hero.contents", hero.Id}, hero.StartLevel);
});

/// The client keeps its own line-up; this one holds only what was placed through this command.
const Command heroBattle("heroBattle", Code::HeroSetError, [](Player& player, Call& call) {
    const int heroId = call.Int("id");
    const int slot = call.Int("index");
    const Json& stored = player.Get("Own.appear");
    // Until something has been placed, the configured starting line-up serves as the base.
    List<int> appear = stored.IsNull() ? Constants<ConstConfig>().HeroInit : Engine::FromJson<List<int>>(stored);
    appear.Resize(LineUpSlots);
    Require(appear.HasIndex(slot) && (heroId == 0 || player.HeroLevel(heroId) > 0), "no such slot or hero");
    // A hero stands in one slot at most, so its former one is emptied first. Placing 7 in slot 0
    // of {5, 7, 0, 0} gives {7, 0, 0, 0}. Placing 0 just clears the slot.
    if (const int former = appear.IndexOf(heroId); former >= 0) appear[former] = 0;
    appear[slot] = heroId;
    player.Set("Own.appear", Engine::ToJson(appear));
    call.Reply.Set("appear", Engine::ToJson(appear));
});

}  // namespace
}  // namespace Server
