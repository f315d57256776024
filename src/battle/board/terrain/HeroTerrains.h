// Terrains that act on the hero who fights on their cell.
#pragma once

#include "battle/board/terrain/TileTerrain.h"
#include "battle/buffs/HeroBuffType.h"
#include "battle/buffs/hero/HeroControlBuffs.h"
#include "battle/units/AttackAttributeType.h"
#include "battle/units/BuffProviders.h"
#include "foundation/Events.h"

namespace App::GamePlay {
class GameLeftStepChangedEvent;
}

namespace App::GamePlay::Tiles::Module {

/// Parameters: attack attribute, hero attribute field, amount. The extra view shows while it has a hero to act on.
class TerrainWithHeroAttribute : public TileTerrain,
                                 public IHeroCreateListener,
                                 public ITileItemChangeListener,
                                 public IPersistentEffectTerrain {
public:
    TerrainWithHeroAttribute(int id, const Ref<TileSlot>& slot);

    void RemoveDecoration() override;
    void OnHeroCreated(const Ref<GamePlay::Hero>& hero) override;
    void TileItemChanged(const Ref<TileSlot>& slot) override;
    void CancelEffectInFighting() override { ChangeFighter(-_value); }
    void ResumeEffectInFighting() override { ChangeFighter(_value); }

private:
    bool HoldsMatchingHero() const;
    void ChangeFighter(float amount);

    AttackAttributeType _attributeType;
    Buff::HeroAttributeField _field;
    float _value;
};

/// Spreads over the cells of a match that covers it. Fourth parameter: the attack attribute of such a match.
class TerrainWithScalableHeroAttribute : public TerrainWithHeroAttribute, public IElementMatchedListener {
public:
    TerrainWithScalableHeroAttribute(int id, const Ref<TileSlot>& slot);

    void Init(bool isRestore) override;
    void RemoveDecoration() override;
    void OnMatched(const List<Vector2Int>& matchedIndexes) override;

private:
    AttackAttributeType _scalableAttributeType;
};

/// All swamps together grow by one cell for each step spent, unless a match clears one of them.
class TerrainWithSwamp : public TerrainWithHeroAttribute,
                         public IElementMatchedListener,
                         public IDayChangeListener,
                         public IBeforeFightStartListener {
public:
    TerrainWithSwamp(int id, const Ref<TileSlot>& slot) : TerrainWithHeroAttribute(id, slot) {}

    void Init(bool isRestore) override;
    void RemoveDecoration() override;
    void Update(float deltaTime) override;
    void OnMatched(const List<Vector2Int>& matchedIndexes) override;
    void OnDayChanged(int day) override;
    void OnBeforeFightStart() override { CheckSwamp(); }
    /// For a battle that is left: the step subscription lies on the dispatcher that the next battle shares.
    void Unsubscribe() { _eventSubscriber.Dispose(); }

private:
    List<Vector2Int> SwampCells() const;
    void OnGameLeftStepChanged(const GameLeftStepChangedEvent& event);
    void CheckSwamp();
    bool TryCopy(Vector2Int cell);

    EventSubscriber _eventSubscriber;
};

/// Parameters: the seconds of a stun, and of the time before each.
class TerrainWithHeroStunBuff : public TileTerrain,
                                public IHeroBuffProvider,
                                public IFightListener,
                                public IPersistentEffectTerrain {
public:
    TerrainWithHeroStunBuff(int id, const Ref<TileSlot>& slot);

    Ref<GamePlay::Game> Game() const override { return TileTerrain::Game(); }
    int GetHeroBuffCasterID() const override { return 0; }
    void Update(float deltaTime) override;
    void StartFight() override;
    void EndFight() override { _fighting = false; }
    void CancelEffectInFighting() override;
    /// The newcomer is stunned with the next cycle.
    void ResumeEffectInFighting() override {}

private:
    void Stun(GamePlay::Hero& hero);

    Buff::HeroStunBuffData _buffData;
    Buff::HeroBuffDisplayData _displayData;
    float _firstCycle;
    float _cycle;
    float _timeCount = 0;
    bool _fighting = false;
};

class TerrainWithHeroCanNotAttack : public TileTerrain, public IHeroCreateListener, public IPersistentEffectTerrain {
public:
    TerrainWithHeroCanNotAttack(int id, const Ref<TileSlot>& slot) : TileTerrain(id, slot) {}

    void OnHeroCreated(const Ref<GamePlay::Hero>& hero) override;
    void CancelEffectInFighting() override;
    void ResumeEffectInFighting() override;
};

}  // namespace App::GamePlay::Tiles::Module
