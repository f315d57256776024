// The base of an enemy's behaviour components, and the record of who summoned it.
#pragma once

#include "battle/units/enemies/IEnemyAI.h"

namespace App::GamePlay {
class Enemy;
}

namespace App::GamePlay::AI {

/// Made only as one of its kinds.
class EnemyAIBase : public Component, public IEnemyAI {
public:
    ~EnemyAIBase() override = 0;

    const Ref<Enemy>& Owner() const;
    virtual Ref<GamePlay::Game> Game() const;

    void OnStartFight(const Ref<GamePlay::Game>& game) override;
    void OnDied(bool forced) override { SetEnabled(false); }
    void OnSpeedRateChanged(float rate) override {}

    /// `OnUpdate` is held while this is above 0.
    int Block = 0;

protected:
    /// Once a frame, while the battle runs.
    virtual void OnUpdate() {}
    void Update() override;

    /// The sign of the world y direction that leads away from the tower.
    float AwayFromTower() const;
    Vector2 Position() const { return GetTransform()->Position(); }
    void MoveTo(Vector2 position) { GetTransform()->SetPosition(position); }
    void Translate(Vector2 offset) { GetTransform()->SetPosition(GetTransform()->Position() + offset); }

private:
    mutable Ref<Enemy> _owner;
};

/// The skill values that a summoner has handed over.
class EnemyCreatorInfo : public EnemyAIBase {
public:
    /// Fields that are already there keep their values.
    void SetCreator(int id, const Map<int, float>& fields);
    bool TryGetSkillValue(int field, float& value) const;
    int GetCreatorId() const { return _id; }

    void OnDied(bool forced) override;

private:
    int _id = 0;
    Map<int, float> _fields;
};

}  // namespace App::GamePlay::AI
