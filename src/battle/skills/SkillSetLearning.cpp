// The sequences of learning: the player's pick, tactical orders, and the board jobs that follow.
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "data/DB.h"
#include "meta/progression/BattleInputs.h"

namespace App::GamePlay {

namespace {

// Runs the steps from a pick to its result on the board. AddSkill with a box pauses the battle,
// waits for the choice and hands it to AddSkillAsync, which learns the row, grants and shows a
// tactical order if one is due, and then runs the queued board jobs. The calls that take rows are
// wrapped in Run, while the Async ones are awaited directly and can therefore be nested. Screens
// answer through a shared Answer object, whose flag the waiting coroutine watches.
constexpr float LeastShowSeconds = 2;

/// What a screen has reported back.
class Answer : public Object {
public:
    void Choose(Ref<SkillValueConfig> config, float value) {
        // Filled in before the flag is set, so whoever sees Finished finds the choice complete. An
        // answer finished without Choose keeps an empty row, which LearnWithOrder skips.
        Choice = {std::move(config), value};
        Finish();
    }
    void Finish() { _finished = true; }
    bool Finished() const { return _finished; }

    SkillSet::Offer Choice;

private:
    bool _finished = false;
};

Task<> WaitUntilSeen(const Ref<Answer>& answer, const CancellationToken& token) {
    // Both waits must end: a screen closed after half a second still holds the sequence for 2
    // seconds, one closed after 5 holds it for 5.
    return WhenAll({WaitUntil(Bind(answer, &Answer::Finished), token), Delay(LeastShowSeconds, token)});
}

bool AreOrdersOpen(const Game& game) {
    const GamePlayConst& constants = *game.GetGamePlayConst();
    return DB::User->InternalChapter() >= constants.TacticalOrderSystemUnlockInternalChapter &&
           !constants.TacticalOrderSystemForbiddenMode.Contains(game.Mode());
}

/// Empty when the player has nothing usable at that step of the order.
Ref<TacticalOrderSkillConfig> FindOrderSkill(const TacticalOrderConfig& order, int learnedCount) {
    using TacticalOrder::TacticalOrderData;
    // The list holds the counts at which the order pays out. With 3, 6 and 10, a count of 6 is at
    // index 1 and asks for the skill of step 2, while a count of 4 is not found and gives nothing.
    const int step = order.TacticalOrderCumulTime.IndexOf(learnedCount);
    if (step < 0) return nullptr;
    const int id = TacticalOrderData::Instance()->GetSkillId(order.Id, step + 1);
    if (id == TacticalOrderData::NoSkill) return nullptr;
    const auto skill = ConfigManager::GetConfig<TacticalOrderSkillConfigTable>()->GetRowData(id);
    // The row must exist and the global talent it names must pass the check; otherwise the step
    // counts as empty.
    const bool usable = skill && GlobalTalent::GlobalTalentData::Instance()->CheckGlobalTalentID(skill->GlobalTalentId);
    return usable ? skill : nullptr;
}

}  // namespace

Task<> SkillSet::AddSkill(int boxID, CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return;
    // Held across the awaits below, so that the battle, and with it this queue, stays alive until
    // the coroutine ends.
    const auto game = Game();
    const Task<Offer> choice = PickFromBox(boxID, _lastBoxChoice, cancellationToken);
    // Stored before the first await, so a box that opens during this pick finds it and waits.
    // Three boxes form a chain: the third waits for the second, the second for the first.
    _lastBoxChoice = choice;
    const Offer chosen = co_await choice;
    co_await AddSkillAsync(chosen.first, chosen.second, cancellationToken);
}

// Ends with the pick and not with the learning, so the next box in the chain need not wait for
// board jobs.
Task<SkillSet::Offer> SkillSet::PickFromBox(int boxID, Task<Offer> previousChoice, CancellationToken token) {
    const auto game = Game();
    // Mends two boxes opened together showing two selection screens, the first answer unpausing under the second.
    if (previousChoice.IsPending())
        co_await WaitUntil([previousChoice] { return previousChoice.IsCompleted(); }, token);

    game->SetPause(true);
    const auto manager = GameManager::Instance();
    const auto answer = New<Answer>();
    // Mends a box with nothing to offer opening a screen with no choice, which left the battle paused for good.
    if (!game->IsRival() && (manager->CustomSkillSelect || HasOffers(boxID))) {
        manager->ShowSkillSelect(game, boxID, Bind(answer, &Answer::Choose));
    } else {
        // A rival, or a box without offers, passes the wait below at once and returns an empty
        // row. A custom selection is shown without asking HasOffers.
        answer->Finish();
    }
    co_await WaitUntil(Bind(answer, &Answer::Finished), token);
    game->SetPause(false);
    co_return answer->Choice;
}

Task<> SkillSet::AddSkill(Ref<SkillValueConfig> config, float value, CancellationToken cancellationToken) {
    return Run([&] { return AddSkillAsync(config, value, cancellationToken); });
}

Task<> SkillSet::AddSingleSkill(Ref<SkillValueConfig> config, float value, CancellationToken cancellationToken) {
    return Run([&] { return AddSkillAsync(config, value, cancellationToken); });
}

// Rows and values are paired by index, so there must be at least as many values as rows.
Task<> SkillSet::AddMultiSkills(const Rows& configs, const List<float>& values, CancellationToken cancellationToken) {
    List<Offer> entries;
    for (int i = 0; i < configs.Count(); ++i) entries.Add({configs[i], values[i]});
    return Run([&] { return AddMultiSkillsAsync(entries, cancellationToken); });
}

// The row is taken by value because the coroutine outlives the call and needs its own reference.
Task<> SkillSet::AddSkillAsync(Ref<SkillValueConfig> config, float value, CancellationToken cancellationToken) {
    const auto game = Game();
    co_await LearnWithOrder(config, value, cancellationToken);
    // Comes after the learning, which is what queues the jobs. Those of an order's bonus skill are
    // included, so they play once the order screen is done.
    co_await ExecuteAsyncJobs(cancellationToken);
}

Task<> SkillSet::AddMultiSkillsAsync(List<Offer> entries, CancellationToken cancellationToken) {
    // Each entry's jobs finish before the next entry is learned, so the next effect finds the
    // board already updated.
    for (const Offer& entry : entries) co_await AddSkillAsync(entry.first, entry.second, cancellationToken);
}

Task<> SkillSet::ObtainRetainedSkills(CancellationToken cancellationToken) {
    if (_retainSkills.IsEmpty()) co_return;
    const auto game = Game();
    const auto answer = New<Answer>();
    GameManager::Instance()->ShowRetainSkills(_retainSkills, Bind(answer, &Answer::Finish), game);
    co_await WaitUntilSeen(answer, cancellationToken);
    co_await AddMultiSkillsAsync(_retainSkills, cancellationToken);
    // Cleared so that a second call returns at the top and grants nothing twice.
    _retainSkills.Clear();
}

Task<> SkillSet::LearnWithOrder(Ref<SkillValueConfig> config, float value, CancellationToken token) {
    if (!config) co_return;
    LearnSkill(config, value);
    if (AreOrdersOpen(*Game())) co_await WaitOrderSkills(config, token);
}

Task<> SkillSet::WaitOrderSkills(Ref<SkillValueConfig> config, CancellationToken token) {
    const auto group = FindValidGroup(config->SkillId);
    if (!group || !group->OrderConfig()) co_return;
    const auto game = Game();
    const auto order = group->OrderConfig();
    const std::string recordKey = Format("OrderSkill{0}", order->Id);
    // The count is kept in the battle's records under the order's id, for example "OrderSkill4",
    // so all skills of one order advance the same count. It is saved even when this step pays
    // nothing.
    const int count = game->GetGameIntRecord(recordKey) + 1;
    game->SetGameIntRecord(recordKey, count);

    const auto orderSkill = FindOrderSkill(*order, count);
    if (!orderSkill) co_return;
    const auto row = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(orderSkill->SkillValueId);
    const int field = ConfigManager::Instance()->SkillRef()->GetSkillGroup(row->SkillId)->SkillConfig()->FieldId;
    // Goes straight to LearnSkill, so the bonus does not advance an order itself and cannot set
    // off a further one.
    LearnSkill(row, GetIntensifySkillValue(field, orderSkill->SkillValueParam));

    const auto answer = New<Answer>();
    GameManager::Instance()->ShowOrderSkills(game, order, count, Bind(answer, &Answer::Finish));
    co_await WaitUntilSeen(answer, token);
}

Task<> SkillSet::ExecuteAsyncJobs(CancellationToken token) {
    // Takes the whole queue before running it. A job that queues another one leaves this loop
    // undisturbed, and the new job waits for the next call.
    const List<AsyncAction> jobs = std::exchange(_asyncJobs, {});
    for (const AsyncAction& job : jobs) co_await job(token);
}

}  // namespace App::GamePlay
