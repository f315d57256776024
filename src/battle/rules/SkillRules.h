// Rules that start a battle with skills.
#pragma once

#include "battle/rules/RuleBase.h"

namespace App::GamePlay::Rules {

/// `skillID` is that of a skill value row.
class GameStartExtraSkillRule : public GameStartRule {
public:
    GameStartExtraSkillRule(int skillID, float value) : _skillID(skillID), _value(value) {}

    void OnGameWillStart() override;

private:
    Task<> LearnSkill(CancellationToken token);

    int _skillID;
    float _value;
    /// Kept when the battle loads, for the job.
    Weak<GamePlay::Game> _game;
};

/// `count` random heroes learn their skill of the field `typeParam`, one of the two that upgrade heroes.
class GameStartHeroTurning : public GameStartRule {
public:
    GameStartHeroTurning(int typeParam, int count) : _typeParam(typeParam), _count(count) {}

    void OnGameWillStart() override;
    List<int> GetTransferHeroSkillIDList() const;
    /// For a hero without such a skill, an id that has no row.
    int GetTurnSkillValueID(int heroID) const;

private:
    Task<> LearnTransferSkill(CancellationToken token);

    int _typeParam;
    int _count;
    /// Kept when the battle loads, for the job.
    Weak<GamePlay::Game> _game;
};

class GameStartGlobalSkillFieldRule : public GameStartRule {
public:
    GameStartGlobalSkillFieldRule(int field, float value) : _field(field), _value(value) {}

    void OnGameWillStart() override;

private:
    int _field;
    float _value;
};

/// All but the guardians' skills and those that upgrade heroes.
class GameStartAddHeroAllSkillsRule : public GameStartRule {
public:
    void OnGameWillStart() override;
};

/// The skills of those who take part without being in the line-up.
class GameStartAddGuardianHeroSkillsRule : public GameStartRule {
public:
    void OnGameWillStart() override;
};

class GameStartAddAllGlobalSkillsRule : public GameStartRule {
public:
    void OnGameWillStart() override;
};

}  // namespace App::GamePlay::Rules
