// Rules that answer the death of an enemy, or the final battle.
#pragma once

#include "battle/rules/RuleBase.h"

namespace App::GamePlay::Rules {

/// Every `killCount` kills bring more enemies of the day's wave, up to a daily limit.
class AddEnemyAfterKillEnemyRule : public EnemyDeadProcessRule {
public:
    static constexpr int ConfigEnemyType = 1;
    static constexpr int ConfigBossType = 2;
    static constexpr int CreateEnemyCountLimit = 20;
    static constexpr int CreateBossCountLimit = 1;

    AddEnemyAfterKillEnemyRule(Camp camp, int killCount, int enemyCount, int enemyType)
        : _camp(camp), _killCount(killCount), _enemyCount(enemyCount), _enemyType(enemyType) {}

    void Init() override;
    void Process(const EnemyDeadEvent& evt) override;
    static Vector3 GetDefaultStartPosition(const Ref<GamePlay::Game>& game, int column);

private:
    void OnGameDayPassedEvent();
    bool LimitReached() const;
    List<int> Candidates(const ChapterSource::IChapterWave& wave) const;
    void Spawn(const Ref<GamePlay::Game>& game, int id);

    Camp _camp;
    int _killCount;
    int _enemyCount;
    int _enemyType;
    int _currentKillCount = 0;
    int _createBossCount = 0;
    int _createEnemyCount = 0;
};

/// A hero's kill may shield one of the heroes that have no shield.
class EnemyDeadAddShieldBuffToHeroRule : public EnemyDeadProcessRule {
public:
    EnemyDeadAddShieldBuffToHeroRule(int typeParam, int count, float duration, float random)
        : _heroAttackAttributeFilter(typeParam), _count(count), _duration(duration), _random(random) {}

    void Process(const EnemyDeadEvent& evt) override;

private:
    int _heroAttackAttributeFilter;
    int _count;
    float _duration;
    float _random;
};

class KillEnemyAddLordEnergyRule : public EnemyDeadProcessRule {
public:
    KillEnemyAddLordEnergyRule(int count, int energyValue) : _count(count), _energyValue(energyValue) {}

    void Process(const EnemyDeadEvent& evt) override;

private:
    int _count;
    int _energyValue;
    int _currentKill = 0;
};

class KillEnemyHealTowerRule : public EnemyDeadProcessRule {
public:
    KillEnemyHealTowerRule(int count, int healValue) : _count(count), _healValue(healValue) {}

    void Process(const EnemyDeadEvent& evt) override;

private:
    int _count;
    int _healValue;
    int _currentKill = 0;
};

class LordKillEnemyRandomAddEnergyRule : public EnemyDeadProcessRule {
public:
    LordKillEnemyRandomAddEnergyRule(float randomRatio, int energyValue)
        : _randomRatio(randomRatio), _energyValue(energyValue) {}

    void Process(const EnemyDeadEvent& evt) override;

private:
    float _randomRatio;
    int _energyValue;
};

class EnemyDeadHealHeroHpRule : public EnemyDeadProcessRule {
public:
    // Copied, not moved: a script that patches the constructor is handed the same arguments.
    EnemyDeadHealHeroHpRule(int enemyType, List<int> excludeEnemyIDs, float healRatio)
        : _enemyType(enemyType), _excludeEnemyIDs(excludeEnemyIDs), _healRatio(healRatio) {}

    void Process(const EnemyDeadEvent& evt) override;

private:
    int _enemyType;
    List<int> _excludeEnemyIDs;
    float _healRatio;
};

/// Brings the enemy `typeParam` when the final battle begins.
class GameFinalBattleRule : public RuleBase {
public:
    explicit GameFinalBattleRule(int typeParam) : _enemyID(typeParam) {}

    void Init() override;

private:
    void OnFinalBattle();

    int _enemyID;
};

}  // namespace App::GamePlay::Rules
