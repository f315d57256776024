// The extra tasks of a battle, and how far it has come with each.
#include "battle/GoalCenter.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay {

namespace {

// Measures how far each goal of a battle has come and decides whether it is reached. The goal's
// row gives a task type, which selects a tally of the game; the resulting value is compared with
// the row's target, and the outcome of the battle is weighed last. Hits on obstacles take a detour
// through the game's integer records, which are written and read here under the same keys. The
// overloads that take an id look up the row and pass it on.
constexpr const char* AllKindsRecord = "GoalCountStatistics_All";

// Kind 3 gives "GoalCountStatistics_3". The writer and the ClearKind case both use this helper, so
// their keys cannot drift apart.
std::string KindRecord(int typeParam) {
    return Format("GoalCountStatistics_{0}", typeParam);
}

Ref<DailyChallengeGoalConfig> RowOf(int goalId) {
    return ConfigManager::GetConfig<DailyChallengeGoalConfigTable>()->GetRowData(goalId);
}

// Gives 0 before any damage is done, which avoids a division by zero. The casts come before the
// division, so 25 of 100 gives 0.25 and not 0.
float Share(int64_t part, int64_t whole) {
    return whole < 1 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

int CountMergedAbove(const Game& game, int grade) {
    int count = 0;
    // The comparison is strict: for grade 3, four merges to level 3 and two to level 4 count as 2.
    for (const auto& made : game.HeroMergeStatistics()) count += made.level > grade ? made.count : 0;
    return count;
}

int CountHeroesWith(const Game& game, int attribute) {
    return game.AppearHeroes().Keys().CountIf([&](int heroId) {
        const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroId);
        return hero && hero->AttackAttribute == attribute;
    });
}

int CountOrderSkills(const Game& game) {
    const auto orders = ConfigManager::GetConfig<TacticalOrderSkillConfigTable>()->Rows().Values();
    return game.SkillSet()->LearnedSkills().CountIf([&](const Ref<SkillValueConfig>& learned) {
        // A learned skill counts once, even if several order rows point to it.
        return orders.Any([&](const auto& order) { return order->SkillValueId == learned->Id; });
    });
}

int CountFor(const Game& game, GoalTaskType type, int param) {
    switch (type) {
        case GoalTaskType::MergeCoins: return game.MergeCoinCount;
        case GoalTaskType::MergeHeroes: return game.MergeHeroCount;
        case GoalTaskType::MergeAboveGrade: return CountMergedAbove(game, param);
        case GoalTaskType::MergeAnything: return game.MergeCoinCount + game.MergeHeroCount;
        case GoalTaskType::ConsumeCoins: return game.ConsumeCoinCount;
        case GoalTaskType::MergeFiveCoins: return game.FiveCoinMergeCount;
        case GoalTaskType::MergeFive: return game.FiveHeroMergeCount + game.FiveCoinMergeCount;
        case GoalTaskType::Combos: return game.ComboCount;
        case GoalTaskType::TripleCombos: return game.ThreeComboCount;
        case GoalTaskType::BringAttribute: return CountHeroesWith(game, param);
        case GoalTaskType::MergeMaxHeroes: return game.TotalMergeMaxHeroCount;
        case GoalTaskType::OrderSkills: return CountOrderSkills(game);
        case GoalTaskType::QuadMerges: return game.QuadMergeCount;
        case GoalTaskType::ClearKind: return game.GetGameIntRecord(KindRecord(param));
        case GoalTaskType::ClearAnything: return game.GetGameIntRecord(AllKindsRecord);
        // Win and BringHero also end here with the value 0, as CalculateGoalWithOutVictory decides
        // them without a count.
        default: return 0;
    }
}

}  // namespace

void GoalCenter::SetCountStatisticsByTypeParam(int typeParam, int addition) {
    // One hit raises two records, that of the kind and that of all kinds, and each write
    // dispatches its own event. The constant is made a std::string so that both elements of the
    // list have one type.
    for (const std::string& key : {KindRecord(typeParam), std::string(AllKindsRecord)}) {
        _game->SetGameIntRecord(key, _game->GetGameIntRecord(key) + addition);
    }
}

// The game is held weakly, so it must still be alive when a goal is calculated.
float GoalCenter::CalculateGoalValue(const Ref<DailyChallengeGoalConfig>& config) const {
    const int param = config->TagetParam;
    switch (const auto type = static_cast<GoalTaskType>(config->TaskType)) {
        case GoalTaskType::AttributeDamageShare:
            return Share(_game->AttributeHitStatistics().GetOrDefault(param), _game->TotalDamage());
        case GoalTaskType::HeroDamageShare:
            // This getter may add zero entries for idle heroes to the game's map, which leaves the
            // total damage unchanged.
            return Share(_game->HeroHitStatistics().GetOrDefault(param), _game->TotalDamage());
        case GoalTaskType::BossTime:
            return GameManager::Instance()->BossBattleTime() -
                   static_cast<float>(_game->GetGamePlayConst()->LastBossBattleFixTime);
        case GoalTaskType::TowerHpShare:
            // Cast before dividing, so 150 of 200 hit points give 0.75 instead of 0.
            return static_cast<float>(_game->Tower()->Hp()) / static_cast<float>(_game->Tower()->MaxHp());
        default: return static_cast<float>(CountFor(*_game, type, param));
    }
}

float GoalCenter::CalculateGoalValue(int goldId) const {
    const auto row = RowOf(goldId);
    return row ? CalculateGoalValue(row) : 0;
}

bool GoalCenter::CalculateGoalWithOutVictory(const Ref<DailyChallengeGoalConfig>& config) const {
    const float value = CalculateGoalValue(config);
    switch (static_cast<GoalTaskType>(config->TaskType)) {
        case GoalTaskType::Win: return true;
        // Here a smaller value is better, and exactly 0 does not count as reached. With a target
        // of 30, a value of 25 passes, while 0 and 31 do not.
        case GoalTaskType::BossTime: return value != 0 && value <= config->TargetCount;
        case GoalTaskType::BringHero: return _game->AppearHeroes().ContainsKey(config->TagetParam);
        default: return value >= config->TargetCount;
    }
}

bool GoalCenter::CalculateGoalWithOutVictory(int goldId) const {
    const auto row = RowOf(goldId);
    return row && CalculateGoalWithOutVictory(row);
}

bool GoalCenter::CalculateGoal(int goldId) const {
    const auto config = RowOf(goldId);
    // The row has to be there before its task type is read below.
    if (!config) return false;
    const bool counts =
        _game->Victory() || static_cast<GoalTaskType>(config->TaskType) == GoalTaskType::MergeAboveGrade;
    return counts && CalculateGoalWithOutVictory(config);
}

List<int> GoalCenter::GetFinishGoals() const {
    List<int> finished;
    for (const GoalData& goal : Goals) {
        // The status is only read here, so a reached goal is returned by each call until something
        // changes its status.
        if (goal.status == 0 && CalculateGoal(goal.id)) finished.Add(goal.id);
    }
    return finished;
}

}  // namespace App::GamePlay
