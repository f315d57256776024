// The daily challenge and the trials. Both are open all day, and start afresh at midnight.
#include "config/sheets/ModeConsts.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/ModeTables.h"
#include "config/tables/RuleTables.h"
#include "standins/server/Battles.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

constexpr int ChallengeChapter = 101;
constexpr int GoalsPerDay = 3;
constexpr int RulesPerDay = 2;
/// The rules from here on are the daily blessings.
constexpr int FirstBlessingRule = 101;

// Open must stay 0, because a goal without an entry in "Today.goals" reads as 0.
enum GoalStatus { Open, Reached, Claimed };

/// The next `count` ids in turn, moving on each day.
List<int> OfTheDay(const Player& player, const List<int>& ids, int count) {
    List<int> chosen;
    // The start moves on by `count` each day and wraps around. With 7 ids and a count of 3, day
    // 20000 starts at 60000 % 7 = 3 and takes positions 3, 4 and 5; the next day takes 6, 0 and 1.
    // The limit to the list's size prevents repeats, and an empty list never reaches the division.
    for (int i = 0; i < std::min(count, ids.Count()); ++i)
        chosen.Add(ids[(player.Now() / SecondsPerDay * count + i) % ids.Count()]);
    return chosen;
}

// Only the day decides, so the goals are the same for all players and need not be stored.
List<int> GoalIds(const Player& player) {
    return OfTheDay(player, Rows<DailyChallengeGoalConfigTable>().Keys(), GoalsPerDay);
}

JsonObject ChallengeProgress(const Player& player) {
    const JsonArray goals = GoalIds(player).Select(
        [&](int id) { return Json(JsonObject{{"id", id}, {"status", player.Int({"Today.goals", id})}}); });
    return {{"count", player.Int("Today.challenges")}, {"maxDay", player.Int("Today.challengeDay")}, {"goals", goals}};
}

JsonObject TrialProgress(const Player& player, int id) {
    // The count lies in "Today" and ends at midnight, while the difficulties won lie in "Own" and
    // remain.
    return {{"count", player.Int({"Today.trials", id})}, {"maxLv", player.Int({"Own.trialsWon", id})}};
}

JsonObject OpenToday(const Player& player, JsonObject record) {
    record.Set("startAt", player.DayStart());
    record.Set("endAt", player.DayStart() + SecondsPerDay);
    return record;
}

/// The client tested the cost when the battle began; what was spent since must not cost the player its result.
void PayWhatIsThere(Player& player, const Items& cost) {
    // With a cost of 5 and 3 in the bag, 3 are paid. Pay is never asked for more than there is and
    // so does not refuse.
    for (const auto& [id, count] : cost) player.Pay(id, std::min(count, player.Count(id)));
}

Loot Scaled(Loot loot, float factor) {
    // Fractions are dropped: 7 cards at a factor of 1.5 become 10. The loot is a copy, so the
    // caller's own stays unscaled.
    loot.Cards = static_cast<int>(loot.Cards * factor);
    for (const int id : loot.Items.Keys()) loot.Items[id] = static_cast<int>(loot.Items[id] * factor);
    return loot;
}

int DaysPassed(const Call& call, const ChapterConfig& chapter) {
    // The day comes from the client and decides the size of the loot, so it is held between 0 and
    // the chapter's last day.
    Require(call.Int("day") >= 0 && call.Int("day") <= chapter.PassDay, "the chapter has no such day");
    return call.Int("day");
}

const Command getDailyChallenge("getDailyChallenge", Code::DataError, [](Player& player, Call& call) {
    // Leaves out the blessings, so that only ordinary rules take turns as the day's buffs.
    const List<int> rules = Rows<RuleConfigTable>().Keys().Where([](int id) { return id < FirstBlessingRule; });
    JsonObject challenge = OpenToday(player, ChallengeProgress(player));
    challenge.Set("chapter", ChallengeChapter);
    challenge.Set("buffs", OfTheDay(player, rules, RulesPerDay));
    call.Reply.Set("challenge", challenge);
});

const Command settleChallenge("settleChallenge", Code::LevelSettleError, [](Player& player, Call& call) {
    const auto& rules = Constants<ActivityChapterConstConfig>();
    const ChapterConfig& chapter = Row<ChapterConfigTable>(ChallengeChapter);
    const int days = DaysPassed(call, chapter);
    Require(player.MaxChapter() >= rules.ChallengeUnlockChapterId, "the challenge is closed");
    CloseBattle(player, call);
    // Read before UseUp raises the count. With one free and two paid uses, the first costs energy,
    // the second and third cost ChallengeSpend, and the fourth is refused.
    const bool isFree = player.Int("Today.challenges") < rules.ChallengeFreeCount;
    player.UseUp("Today.challenges", rules.ChallengeFreeCount + rules.ChallengeSpendCount);
    PayWhatIsThere(player, isFree ? Items{{Energy, rules.ChallengeSpendEnergy}} : rules.ChallengeSpend);

    const auto& scales = Rows<DailyChallengeRadioConfigTable>();
    // Players beyond the table's last row get the factor of that row.
    Scaled(Loot::Of(chapter, days), scales[std::min(player.MaxChapter(), scales.Count())]->RewardRadio).GiveTo(player);
    // Keeps the best result of the day, so a worse attempt does not lower it.
    player.Set("Today.challengeDay", std::max(player.Int("Today.challengeDay"), days));
    for (const int id : call.Ints("goals")) {
        // The client names the goals, so only those of today count. One that is claimed already is
        // not set back to reached, which would let it be claimed again.
        if (GoalIds(player).Contains(id) && player.Int({"Today.goals", id}) == Open)
            player.Set({"Today.goals", id}, int{Reached});
    }
    call.Reply.Set("Expand", ChallengeProgress(player));
});

const Command claimChallengeTask("claimChallengeTask", Code::ClaimRewardError, [](Player& player, Call& call) {
    const DailyChallengeGoalConfig& goal = Row<DailyChallengeGoalConfigTable>(call.Int("goalId"));
    // A goal of another day has no entry in "Today.goals", reads as open and is refused here.
    Require(player.Int({"Today.goals", goal.Id}) == Reached, "the goal is not reached, or claimed already");
    player.Set({"Today.goals", goal.Id}, int{Claimed});
    player.Give(goal.Award);
    call.Reply.Set("Expand", ChallengeProgress(player));
});

const Command getDailyActivity("getDailyActivity", Code::DataError, [](Player& player, Call& call) {
    JsonArray trials;
    for (const int id : Rows<ActivityChapterConfigTable>().Keys()) {
        JsonObject trial = OpenToday(player, TrialProgress(player, id));
        trial.Set("id", id);
        trials.Add(trial);
    }
    call.Reply.Set("trials", trials);
});

const Command settleTrial("settleTrial", Code::LevelSettleError, [](Player& player, Call& call) {
    const ActivityChapterConfig& trial = Row<ActivityChapterConfigTable>(call.Int("id"));
    const int level = call.Int("lv");
    // The number of difficulties won is also the index of the next one to win.
    const int won = player.Int({"Own.trialsWon", trial.Id});
    const bool isSweep = call.Text("type") == "mop";
    Require(player.MaxChapter() >= Constants<ActivityChapterConstConfig>().ActivityUnlockChapterId,
            "the trials are closed");
    // With 2 won, the difficulties 0 and 1 can be swept, and 0 to 2 can be fought.
    Require(trial.ChapterIds.HasIndex(level) && (isSweep ? level < won : level <= won), "the difficulty is not open");
    const ChapterConfig& chapter = Row<ChapterConfigTable>(trial.ChapterIds[level]);
    const Loot loot = Loot::Of(chapter, DaysPassed(call, chapter));

    // A sweep skips the fight, so it has no battle to close.
    if (!isSweep) CloseBattle(player, call);
    // Up to MaxCount entries a day cost the trial's own price; after that each costs a ticket, and
    // the day's count no longer rises.
    if (player.Int({"Today.trials", trial.Id}) < trial.MaxCount) {
        player.Add({"Today.trials", trial.Id});
        // A sweep must be covered in full, as no battle came before it in which the cost was
        // tested.
        isSweep ? player.Pay(trial.Spend) : PayWhatIsThere(player, trial.Spend);
    } else {
        player.Pay(trial.TicketId, 1);
    }
    loot.GiveTo(player);
    // Only the first win of the newest difficulty moves the player on. It gives the loot once
    // more, scaled: with a factor of 2 the player gets three times the loot in all.
    if (call.Text("type") == "success" && level == won) {
        player.Add({"Own.trialsWon", trial.Id});
        Scaled(loot, trial.Times[level]).GiveTo(player);
    }
    call.Reply.Set("Expand", TrialProgress(player, trial.Id));
});

}  // namespace
}  // namespace Server
