// The base of everything that takes part in a fight.
#pragma once

#include "battle/units/AttackContext.h"
#include "battle/units/BuffProviders.h"
#include "battle/units/IGameProvider.h"
#include "battle/units/IGameStatus.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

enum class FightElementType { Enemy = 1, Hero = 2, All = 3 };

class FightElement : public Engine::Component, public IGameProvider {
public:
    /// A physics layer mask. Throws for any other value of `type`.
    static int ElementTypeConvertToLayer(FightElementType type, const Ref<GamePlay::Game>& game);

    /// Stays readable while the unit is dead or in the pool.
    Ref<GamePlay::Game> Game() const override { return _game.Lock(); }
    /// Binds the unit to a battle, which begins a new `Life`.
    void SetGame(const Ref<GamePlay::Game>& game);
    /// Differs each time that the pool hands the unit out, so that a holder can tell one use from the next.
    int Life() const { return _life; }

    /// The id of the unit's table row.
    virtual int ID() const = 0;
    /// Tells apart the units of one id.
    virtual int HashID() const = 0;
    virtual bool Dead() const = 0;

    float ColliderRadius = 0;

private:
    Weak<GamePlay::Game> _game;
    int _life = 0;
};

/// A unit that attacks and casts buffs: a hero, a global hero, an enemy or the lord.
class Combatant : public FightElement,
                  public IAttacker,
                  public IEnemyBuffProvider,
                  public IHeroBuffProvider,
                  public IGameBuffProvider {
public:
    Ref<GamePlay::Game> Game() const final { return FightElement::Game(); }
    Ref<GameObject> Owner() const override { return GetGameObject(); }

    float AttackDamageBoostRate() const override { return 0; }
    float AttackPenetrateRatio() const override { return 0; }
    float HitRate() const override { return 1; }
    int AttackerID() const override { return ID(); }
    int AttackerHashID() const override { return HashID(); }
    int GetHeroBuffCasterID() const override { return ID(); }
    int GetGameBuffCasterID() const override { return ID(); }
};

}  // namespace App::GamePlay
