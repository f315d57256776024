// Rules that change the grade of heroes on the board.
#pragma once

#include "battle/rules/RuleBase.h"

namespace App::GamePlay {
class UpgradeHeroesAsync;
}

namespace App::GamePlay::Rules {

/// What the two rules before the fight of the first day hold.
class RandomUpgradeBeforeFightStartRuleBase : public BeforeFightStartProcessRule {
public:
    RandomUpgradeBeforeFightStartRuleBase(Camp camp, int randomCount, int gradeIncrease)
        : _gradeIncrease(gradeIncrease), _randomCount(randomCount), _camp(camp) {}

protected:
    void Upgrade(bool toOtherHero) const;

private:
    int _gradeIncrease;
    int _randomCount;
    Camp _camp;
};

/// Before the fight of the first day.
class RandomUpgradeHeroOnBeforeFightStartRule : public RandomUpgradeBeforeFightStartRuleBase {
public:
    RandomUpgradeHeroOnBeforeFightStartRule(Camp camp, int randomCount, int gradeIncrease)
        : RandomUpgradeBeforeFightStartRuleBase(camp, randomCount, gradeIncrease) {}

    void Process(const GameFightStartedEvent& evt) override;
};

/// As the rule above, but each hero becomes another of the battle's heroes.
class RandomUpgradeToOtherHeroBeforeFightStartRule : public RandomUpgradeBeforeFightStartRuleBase {
public:
    RandomUpgradeToOtherHeroBeforeFightStartRule(Camp camp, int randomCount, int gradeIncrease)
        : RandomUpgradeBeforeFightStartRuleBase(camp, randomCount, gradeIncrease) {}

    void Process(const GameFightStartedEvent& evt) override;
};

/// On the days that are multiples of `dayCount`.
class RandomUpgradeHeroOnPassDayRule : public RuleBase {
public:
    RandomUpgradeHeroOnPassDayRule(int heroCount, int dayCount) : _dayCount(dayCount), _heroCount(heroCount) {}

    void Init() override;

private:
    void OnGameDayPassed(const GameDayPassedEvent& evt);

    int _dayCount;
    int _heroCount;
};

/// At the first change of day, and then with `dayCount` days in between.
class RandomUpgradeTargetAttributeHeroOnPassDayRule : public RuleBase {
public:
    RandomUpgradeTargetAttributeHeroOnPassDayRule(int typeParam, int heroCount, int dayCount)
        : _dayCount(dayCount), _heroCount(heroCount), _typeParam(typeParam), _lastExecuteDay(-dayCount) {}

    void Init() override;

private:
    void OnGameDayPassed(const GameDayPassedEvent& evt);

    int _dayCount;
    int _heroCount;
    int _typeParam;
    int _lastExecuteDay;
};

class RandomUpgradeHeroOnGameRevivedRule : public RuleBase {
public:
    RandomUpgradeHeroOnGameRevivedRule(int gradeIncrease, int randomCount)
        : _gradeIncrease(gradeIncrease), _randomCount(randomCount) {}

    void Init() override;

private:
    void OnGameRevived();

    int _gradeIncrease;
    int _randomCount;
};

/// Raises `randomCount` of the `topCount` + 1 highest heroes of the first board.
class TopGradeHeroesUpRule : public GameStartRule {
public:
    struct Item {
        Ref<Tiles::TileSlot> Slot;
        Ref<Tiles::Module::TileItemHero> Hero;
    };

    TopGradeHeroesUpRule(int topCount, int randomCount, int upgrade)
        : _topCount(topCount), _randomCount(randomCount), _upgrade(upgrade) {}

    void OnGameWillStart() override;

private:
    Task<> Upgrade(CancellationToken token);

    int _topCount;
    int _randomCount;
    int _upgrade;
    /// Kept when the battle loads, for the job.
    Weak<GamePlay::Game> _game;
};

/// Asked by the merge of four heroes.
class ProbabilityHeroUpgradeDuringQuadMergeRule : public RuleBase {
public:
    explicit ProbabilityHeroUpgradeDuringQuadMergeRule(float probability) : _probability(probability) {}

    void Init() override {}
    float GetProbability() const { return _probability; }

private:
    float _probability;
};

}  // namespace App::GamePlay::Rules
