// The abilities that a template gives to a living enemy.
#pragma once

#include "battle/units/FightElement.h"
#include "battle/units/IElementSkeletonController.h"
#include "battle/units/enemies/ai/EnemyAIBase.h"

namespace Engine {
class SkeletonAnimation;
}

namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::AI {

/// Jumps towards the tower when its hit points have fallen far enough. Only once for the object: a pooled enemy
/// that has blinked does not blink in a later life.
class EnemyBlink : public EnemyAIBase {
public:
    /// In percent.
    int hpRatio = 0;
    /// Empty for any stage.
    List<int> stage;
    float distance = 0;

protected:
    void OnUpdate() override;

private:
    bool _hasBlinked = false;
};

/// Multiplies its speed when it is hurt enough and low enough in world terms. A limit of 0 is always met. Only
/// once for the object, as for the blink.
class EnemySpeedUp : public EnemyAIBase {
public:
    /// In percent.
    int hpRatio = 0;
    float speedRate = 0;
    float distance = 0;

protected:
    void OnUpdate() override;

private:
    float _bottomPos = -5.6f;
    bool _hasSpeedUp = false;
};

/// Hits the tower harder the more hit points it has lost.
class EnemyChangeAttackModifyByHpPercentage : public EnemyAIBase {
protected:
    void OnEnable() override { _preValue = 0; }
    void OnUpdate() override;

private:
    float _modify = 0;
    float _minValue = 0;
    float _maxValue = 0;
    float _preValue = 0;
};

/// Takes more or less damage for each buff that it carries.
class EnemyChangeDamageModifyByBuffCount : public EnemyAIBase {
protected:
    // Mends a pooled enemy showing its last life's particle until its buff count next changes.
    void OnEnable() override { Remember(0); }
    void OnUpdate() override;

private:
    void Remember(float value);

    float _modify = 0;
    float _minValue = 0;
    float _maxValue = 0;
    Ref<GameObject> _vulnerableParticle;
    Ref<GameObject> _defenceParticle;
    float _preValue = 0;
};

/// Holds the skills of heroes until it dies.
class EnemyDisableHero : public EnemyAIBase {
public:
    void SetHeroBehaviorDisable(const Ref<GamePlay::Hero>& hero);
    void OnDied(bool forced) override;

protected:
    void OnEnable() override { _heroes.Clear(); }

private:
    struct HeldHero {
        Weak<GamePlay::Hero> Unit;
        int Life = 0;
    };

    List<HeldHero> _heroes;
};

/// Plays the skeleton at the enemy's pace, and freezes it in a pause and at death.
class EnemySkeletonController : public EnemyAIBase, public IGameStatus, public IElementSkeletonController {
public:
    void OnStartFight(const Ref<GamePlay::Game>& game) override;
    void OnDied(bool forced) override;
    void OnSpeedRateChanged(float rate) override;
    void OnGamePause() override;
    void OnGameResume() override;
    void SetAnimationName(const std::string& animName, bool loop) override;
    void SetAnimationSkin(const std::string& skinName) override;

private:
    SkeletonAnimation& Animation();

    Ref<SkeletonAnimation> _animation;
    float _timeScaleBeforePause = 1;
};

class EnemySuicideOnTime : public EnemyAIBase {
protected:
    void OnEnable() override { _timer = 0; }
    void OnUpdate() override;

private:
    float _delayTime = 1;
    float _timer = 0;
};

/// The base of the abilities that bring helpers around the enemy.
class EnemySummonerBase : public EnemyAIBase {
public:
    int summonId = 0;
    int summonCount = 0;
    float summonXPosition = 0;
    float summonYPosition = 0;

protected:
    void Summon();
};

/// Its timer runs on over the object's lives, so a pooled summoner takes up the pace of its last life.
class EnemySummon : public EnemySummonerBase {
public:
    float coolDownTime = 0;

protected:
    void OnUpdate() override;

private:
    float _timeInterval = 0;
};

/// Leaves smaller enemies behind, unless its death is forced.
class EnemySplit : public EnemySummonerBase {
public:
    void OnDied(bool forced) override;
};

}  // namespace App::GamePlay::AI
