// What an enemy calls on the behaviour components of its own object.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {
class Board;
class Game;
}  // namespace App::GamePlay

namespace App::GamePlay::AI {

class IEnemyAI {
public:
    virtual ~IEnemyAI() = default;

    /// Begins each life. The object is usually still inactive, and its hit points are not set yet.
    virtual void OnStartFight(const Ref<GamePlay::Game>& game) = 0;
    /// A forced death sets off no abilities.
    virtual void OnDied(bool forced) = 0;
    virtual void OnSpeedRateChanged(float rate) = 0;
};

class IEnemyStageListener {
public:
    virtual ~IEnemyStageListener() = default;

    virtual void OnStageChanged(int stage) = 0;
};

class IEnemyMoveInitiator {
public:
    virtual ~IEnemyMoveInitiator() = default;

    /// Places the enemy at its start, and gives that point.
    virtual Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) = 0;
    virtual bool MainInitiator() const = 0;
};

}  // namespace App::GamePlay::AI
