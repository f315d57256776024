// Rules that prepare the board of a new battle, or add to its resources.
#pragma once

#include "battle/rules/RuleBase.h"

namespace App::GamePlay::Rules {

/// Chests stand on the first board. Each holds one of the skill boxes `ids`, or without any a drawn one.
class GameStartCreateBoxRule : public GameStartRule {
public:
    // Copied, not moved: a script that patches the constructor is handed the same arguments.
    GameStartCreateBoxRule(int grade, int count, List<int> ids) : _grade(grade), _count(count), _ids(ids) {}

    void OnGameWillStart() override;

private:
    Task<> AddBox(CancellationToken token);

    int _grade;
    int _count;
    List<int> _ids;
    /// Kept when the battle loads, for the job.
    Weak<GamePlay::Game> _game;
};

/// No coins enter the board. The record does not hold that, so it acts on a restored battle too.
class GameStartCancelGold : public GameStartRule {
public:
    /// The row's parameter and count are kept, and change nothing.
    GameStartCancelGold(int typeParam, int count) : _typeParam(typeParam), _count(count) {}

    void Init() override;
    void OnGameWillStart() override;

private:
    void OnGameRestoreStart();
    Task<> CancelGold(CancellationToken token);

    int _typeParam;
    int _count;
    /// Kept when the battle loads, for the job.
    Weak<GamePlay::Game> _game;
};

/// Takes only heroes of the single lowest grade.
class ChangeLowestHeroToCoinRule : public GameStartRule {
public:
    ChangeLowestHeroToCoinRule(int typeParam, int count) : _heroAttackAttributeFilter(typeParam), _count(count) {}

    void OnGameWillStart() override;

private:
    Task<> HeroChangeToCoin(CancellationToken token);

    int _heroAttackAttributeFilter;
    int _count;
    /// Kept when the battle loads, for the job.
    Weak<GamePlay::Game> _game;
};

class GameStepAddedRule : public GameStartRule {
public:
    explicit GameStepAddedRule(int value) : _value(value) {}

    void OnGameWillStart() override;

private:
    int _value;
};

class GameStepAddedOnTransferEndRule : public TransferEndProcessRule {
public:
    explicit GameStepAddedOnTransferEndRule(int value) : _value(value) {}

    void Process(const GameSceneTransferEndEvent& evt) override;

private:
    int _value;
};

class GameSkillFreeRefreshRule : public GameStartRule {
public:
    explicit GameSkillFreeRefreshRule(int value) : _value(value) {}

    void OnGameWillStart() override;

private:
    int _value;
};

class ExperienceAddedRatioRule : public GameStartRule {
public:
    explicit ExperienceAddedRatioRule(float ratio) : _ratio(ratio) {}

    void OnGameWillStart() override;

private:
    float _ratio;
};

/// A share of the lord's tower hit points or, without a lord, of the chapter's.
class TowerInitialHpAddRatioRule : public GameStartRule {
public:
    explicit TowerInitialHpAddRatioRule(float value) : _value(value) {}

    void OnGameWillStart() override;

private:
    float _value;
};

}  // namespace App::GamePlay::Rules
