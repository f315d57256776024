// The extra tasks of a battle, and how far it has come with each.
#pragma once

#include "base/Marks.h"
#include "battle/BattleFwd.h"
#include "foundation/Prelude.h"

class DailyChallengeGoalConfig;

namespace App::GamePlay {

struct GoalData {
    int id = 0;
    /// 0 while the goal is open.
    int status = 0;
};

/// The `TaskType` column of the goal table.
enum class GoalTaskType {
    Win = 1,
    AttributeDamageShare,
    MergeCoins,
    HeroDamageShare,
    BringHero,
    MergeHeroes,
    MergeAboveGrade,
    BossTime,
    MergeAnything,
    ConsumeCoins,
    MergeFiveCoins,
    MergeFive,
    Combos,
    TripleCombos,
    BringAttribute,
    MergeMaxHeroes,
    TowerHpShare,
    OrderSkills,
    QuadMerges,
    ClearKind,
    ClearAnything,
};

class GoalCenter : public Object {
public:
    explicit GoalCenter(const Ref<GamePlay::Game>& game) : _game(game) {}

    Ref<GamePlay::Game> Game() const { return _game.Lock(); }

    void AddGoals(const List<GoalData>& goals) { Goals.AddRange(goals); }
    void AddSingleGoal(int goalId, int status) { Goals.Add({goalId, status}); }
    void ClearGoals() { Goals.Clear(); }

    /// Counts hits on obstacles and terrains, by their kind and in all.
    void SetCountStatisticsByTypeParam(int typeParam, int addition);

    float CalculateGoalValue(const Ref<DailyChallengeGoalConfig>& config) const;
    /// A goal without a row has the value 0.
    float CalculateGoalValue(int goldId) const;
    bool CalculateGoalWithOutVictory(const Ref<DailyChallengeGoalConfig>& config) const;
    /// A goal without a row is never reached.
    bool CalculateGoalWithOutVictory(int goldId) const;
    /// All but `MergeAboveGrade` also need the battle won.
    bool CalculateGoal(int goldId) const;
    /// The open goals that are reached.
    List<int> GetFinishGoals() const;

    SAVED List<GoalData> Goals;

private:
    Weak<GamePlay::Game> _game;
};

}  // namespace App::GamePlay
