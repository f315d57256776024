// Those who cast buffs. The caster id is the part of the key under which their buffs are stored and stacked.
#pragma once

#include "foundation/Prelude.h"

class EnemyBuffConfig;

namespace App::GamePlay {

class Game;

class IHeroBuffProvider {
public:
    virtual ~IHeroBuffProvider() = default;

    virtual Ref<GamePlay::Game> Game() const = 0;
    virtual int GetHeroBuffCasterID() const = 0;
};

class IEnemyBuffProvider {
public:
    virtual ~IEnemyBuffProvider() = default;

    virtual int GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const = 0;
};

class IGameBuffProvider {
public:
    virtual ~IGameBuffProvider() = default;

    virtual Ref<GamePlay::Game> Game() const = 0;
    virtual int GetGameBuffCasterID() const = 0;
};

}  // namespace App::GamePlay
