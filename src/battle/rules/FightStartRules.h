// Rules that act as a fight begins.
#pragma once

#include "battle/rules/RuleBase.h"

namespace App::GamePlay::Rules {

/// On the first day only.
class RandomRemoveHeroOnBeforeFightStartRule : public BeforeFightStartProcessRule {
public:
    RandomRemoveHeroOnBeforeFightStartRule(Camp camp, int count) : _camp(camp), _count(count) {}

    void Process(const GameFightStartedEvent& evt) override;

private:
    Camp _camp;
    int _count;
};

class ChangeMaxGradeHeroIdToOtherBeforeFightStartRule : public BeforeFightStartProcessRule {
public:
    explicit ChangeMaxGradeHeroIdToOtherBeforeFightStartRule(int randomCount) : _randomCount(randomCount) {}

    void Process(const GameFightStartedEvent& evt) override;

private:
    int _randomCount;
};

/// Takes a share of the maximum, but never the last hit point.
class ReduceTowerHpBeforeFightStartRule : public BeforeFightStartProcessRule {
public:
    explicit ReduceTowerHpBeforeFightStartRule(float percentage) : _percentage(percentage) {}

    void Process(const GameFightStartedEvent& evt) override;

private:
    float _percentage;
};

/// `count` is the hits that a shield stops; `random`, rounded up, the number of heroes.
class AddShieldBuffToRandomHeroOnFightStartRule : public RuleBase {
public:
    AddShieldBuffToRandomHeroOnFightStartRule(int typeParam, int count, float duration, float random)
        : _heroAttackAttributeFilter(typeParam), _count(count), _duration(duration), _random(random) {}

    void Init() override;

private:
    void Process();

    int _heroAttackAttributeFilter;
    int _count;
    float _duration;
    float _random;
};

}  // namespace App::GamePlay::Rules
