// The pause notices of a battle.
#pragma once

namespace App::GamePlay {

/// For whatever runs tweens or trees of its own. Frame-driven parts read `Game::Pause` instead.
class IGameStatus {
public:
    virtual ~IGameStatus() = default;

    virtual void OnGamePause() = 0;
    virtual void OnGameResume() = 0;
};

}  // namespace App::GamePlay
