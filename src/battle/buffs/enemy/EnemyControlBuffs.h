// Enemy buffs that take over the enemy's movement, or call back their caster.
#pragma once

#include "battle/buffs/enemy/EnemyBuffBase.h"

namespace Engine {
class Tween;
}

namespace App::GamePlay::AI {
class EnemyRandomMove;
class EnemyTauntMove;
}  // namespace App::GamePlay::AI

namespace App::GamePlay::Buff {

struct EnemyChaosBuffData {
    float Duration = 0;
    float Radius = 0;
    /// Degrees a frame.
    float AngularSpeed = 0;
};

/// The enemy circles the place where it was, and walks on from wherever that leaves it.
class EnemyChaosBuff : public EnemyBuffBaseOf<EnemyChaosBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override {}
    void OnAdded() override;
    void OnRemoved() override;

private:
    void ExcuteChaos();
    void StopPath();
    Vector3 CalculatePosition(float angle) const;

    Ref<Engine::Tween> _sequence;
    Vector3 _startPosition;
};

struct EnemyDreadBuffData {
    float Duration = 0;
    float TurnIntervalMin = 0;
    float TurnIntervalMax = 0;
    float Speed = 0;
};

/// The enemy flees, then walks back to where the first dread found it.
class EnemyDreadBuff : public EnemyBuffBaseOf<EnemyDreadBuffData> {
public:
    void MergeData(const Data& otherData) override { _timer = 0; }

protected:
    void OnEnable() override;
    void OnAdded() override;
    void OnRemoved() override;

private:
    Weak<AI::EnemyRandomMove> _randomMove;
};

struct EnemyTauntBuffData {
    float Duration = 0;
    float Speed = 0;
    float BackSpeed = 0;
    float FarFromCenter = 0;
    Ref<GameObject> TauntGameObject;
};

/// The enemy follows an object, then walks back to where the first taunt found it.
class EnemyTauntBuff : public EnemyBuffBaseOf<EnemyTauntBuffData> {
public:
    void MergeData(const Data& otherData) override { _timer = 0; }

protected:
    void OnEnable() override;
    void OnAdded() override;
    void OnRemoved() override;

private:
    Weak<AI::EnemyTauntMove> _tauntMove;
};

struct EnemyTriggerBuffData {
    /// The event sent at the end.
    std::string Key;
    float Duration = 0;
    bool TriggerOnDeath = false;
    bool TriggerOnBuffFinish = false;
    /// The event sent every `UpdateTime` seconds.
    std::string KeyUpdate;
    float UpdateTime = 0;
};

/// Sends events, with the enemy's position and the enemy, to the trees of the casting hero.
class EnemyTriggerBuff : public EnemyBuffBaseOf<EnemyTriggerBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    /// The periodic event counts afresh for every add, not from where the pooled buff's last add left it.
    void OnEnable() override { _curTime = 0; }
    void OnUpdate(float deltaTime) override;
    void OnRemoved() override;

private:
    void Send(std::string key) const;

    float _curTime = 0;
};

}  // namespace App::GamePlay::Buff
