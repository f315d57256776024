// The new player's seven days of tasks, and the patrol.
#include "config/tables/EventTables.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

// Tracks the tasks of a player's first days and pays out what a patrol gathers over time. Task
// progress is not stored as such but worked out by ProgressOf from running totals and hero levels;
// claims add to a score, which in turn opens chests. The patrol is likewise computed on demand,
// from the time of the last collection and the highest chapter. Fast patrols use the same Yield
// with a fixed time and leave the running patrol alone.
constexpr int EventDays = 7;
// For "HeroLevelMin" the task's Target is the level to reach, so the number of heroes needed
// stands here.
constexpr int HeroesAtLevel = 4;

/// "getGold", "getDiamond", "spendEnergy", "HeroLevelMin", or the name of one of "Own.counts".
int ProgressOf(const Player& player, const SevenDaysTaskConfig& task) {
    if (task.TaskType == "getGold") return player.Int({"Own.gained", Gold});
    if (task.TaskType == "getDiamond") return player.Int({"Own.gained", Gems});
    if (task.TaskType == "spendEnergy") return player.Int({"Own.spent", Energy});
    // Other types name a counter directly, so renaming an entry of "Own.counts" elsewhere would
    // cut off a task that uses it.
    if (task.TaskType != "HeroLevelMin") return player.Int("Own.counts." + task.TaskType);
    return player.Get("Hero.contents").AsObject().Values().CountIf([&](const Json& level) {
        return level.AsInt() >= task.Target;
    });
}

template <class Table>
List<int> ClaimedIds(const Player& player, const std::string& place) {
    // An id counts as claimed once its counter is above 0.
    return Rows<Table>().Keys().Where([&](int id) { return player.Int({place, id}) > 0; });
}

const Command getSevenDayActivityV2("getSevenDayActivityV2", Code::SevenDayError, [](Player& player, Call& call) {
    JsonObject progress;
    for (const auto& [id, task] : Rows<SevenDaysTaskConfigTable>()) progress.Set(ToText(id), ProgressOf(player, *task));
    const std::int64_t start = player.Int64("User.createAt");
    call.Reply = JsonObject{{"createAt", start},
                            {"expireAt", start + EventDays * SecondsPerDay},
                            {"score", player.Int("Own.week.score")},
                            {"processIds", ClaimedIds<SevenDaysChestConfigTable>(player, "Own.week.chests")},
                            {"taskIds", ClaimedIds<SevenDaysTaskConfigTable>(player, "Own.week.tasks")},
                            {"taskProcess", progress}};
});

const Command claimSevenDayTask("claimSevenDayTask", Code::ClaimRewardError, [](Player& player, Call& call) {
    // Days are full 24-hour spans since the account was created, not calendar days. A task of day
    // 1 is open at once, one of day 3 after 48 hours.
    const std::int64_t daysPassed = (player.Now() - player.Int64("User.createAt")) / SecondsPerDay;
    Require(daysPassed < EventDays, "the event is over");
    if (call.Int("type") == 0) {
        const SevenDaysChestConfig& chest = Row<SevenDaysChestConfigTable>(call.Int("id"));
        // The score is only compared, not spent, so one score can open several chests.
        Require(player.Int("Own.week.score") >= chest.Score, "the score is too low");
        player.UseUp({"Own.week.chests", chest.Id}, 1);
        return player.Give(chest.Award);
    }
    const SevenDaysTaskConfig& task = Row<SevenDaysTaskConfigTable>(call.Int("id"));
    const int target = task.TaskType == "HeroLevelMin" ? HeroesAtLevel : task.Target;
    Require(task.Day <= daysPassed + 1 && ProgressOf(player, task) >= target, "the task is not done");
    player.UseUp({"Own.week.tasks", task.Id}, 1);
    player.Add("Own.week.score", task.Score);
    player.Give(task.Award);
});

constexpr int SecondsPerHour = 3600;
constexpr int LongestPatrol = 8 * SecondsPerHour;
constexpr int FastPatrol = 3 * SecondsPerHour;
constexpr int PaidPerDay = 2;
constexpr int AdvertsPerDay = 2;
constexpr int FastPatrolGems = 30;

Items Yield(const Player& player, int seconds) {
    Items items;
    for (const auto& [chapter, row] : Rows<OfflineAwardConfigTable>()) {
        // Relies on the rows coming in ascending order of chapter.
        if (chapter > player.MaxChapter()) break;
        // Each row replaces the one before, so the highest chapter reached decides alone.
        // Multiplying before dividing keeps parts of an hour: 100 gold an hour over 90 seconds
        // gives 9000 / 3600 = 2.
        items = {{Gold, row->Gold * seconds / SecondsPerHour}, {Experience, row->Exp * seconds / SecondsPerHour}};
    }
    for (const int id : items.Keys()) {
        // Amounts rounded down to 0 are dropped, so that an empty result means nothing has
        // gathered.
        if (items[id] == 0) items.Remove(id);
    }
    return items;
}

int Patrolled(const Player& player) {
    // Before the first collection, the patrol counts from the creation of the account.
    const std::int64_t since = std::max(player.Int64("Own.patrolSince"), player.Int64("User.createAt"));
    // A clock set back gives 0, and time beyond eight hours earns nothing. The clamped value also
    // fits an int.
    return static_cast<int>(std::clamp<std::int64_t>(player.Now() - since, 0, LongestPatrol));
}

JsonObject FastOffer(const Player& player) {
    return {{"fastTimes", PaidPerDay - player.Int("Today.paidPatrols")},
            {"adFastTimes", AdvertsPerDay - player.Int("Today.advertPatrols")},
            {"time", FastPatrol},
            {"items", Yield(player, FastPatrol)},
            {"lastFastCost", JsonObject{{"id", Gems}, {"count", FastPatrolGems}}}};
}

const Command getOfflineAward("getOfflineAward", Code::DataError, [](Player& player, Call& call) {
    const int seconds = Patrolled(player);
    call.Reply = JsonObject{{"hasReward", seconds >= SecondsPerHour},
                            {"items", Yield(player, seconds)},
                            {"hourItems", Yield(player, SecondsPerHour)},
                            {"time", seconds},
                            {"maxTime", LongestPatrol},
                            {"fast", FastOffer(player)}};
});

const Command receiveOfflineAward("receiveOfflineAward", Code::ClaimRewardError, [](Player& player, Call&) {
    const Items items = Yield(player, Patrolled(player));
    Require(!items.IsEmpty(), "nothing has gathered yet");
    // The yield is computed above, before this restarts the patrol; the other way round it would
    // be empty.
    player.Set("Own.patrolSince", player.Now());
    player.Give(items);
});

const Command receiveFastOfflineAward("receiveFastOfflineAward", Code::ClaimRewardError,
                                      [](Player& player, Call& call) {
                                          // Any type other than 1 is taken as an advert patrol,
                                          // which has its own counter.
                                          const bool paid = call.Int("type") == 1;
                                          player.UseUp(paid ? "Today.paidPatrols" : "Today.advertPatrols",
                                                       paid ? PaidPerDay : AdvertsPerDay);
                                          if (paid) player.Pay(Gems, FastPatrolGems);
                                          player.Give(Yield(player, FastPatrol));
                                          // Built after UseUp, so that the reply shows the tries
                                          // left now.
                                          call.Reply.Set("Expand", FastOffer(player));
                                      });

}  // namespace
}  // namespace Server
