// The fight phase of a day, and the camera moves around it.
#pragma once

#include "battle/AsyncOperator.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}

namespace App::GamePlay {

namespace Tiles::Module {
class IFightElement;
}

using BeforeFightStartAsyncAction = Callback<Task<>(CancellationToken)>;

class FightGround : public AsyncOperator {
public:
    using TransitionModifier = Action<Ref<GamePlay::Game>, SequenceRef>;

    /// Fights, and hands over to the next day, for as long as the battle has no steps.
    Task<> Fight(CancellationToken cancellationToken);
    bool Fighting() const { return _fighting; }

    /// Runs once, before the next fight.
    void AddBeforeFightStartAsyncJobs(BeforeFightStartAsyncAction job);

    void LoadMask();
    /// The parent of the fighters' objects.
    Ref<Transform> GroundRoot() const;
    const Map<int, Ref<HeroGlobal>>& GlobalBehaviours() const { return _globalBehaviours; }

    // For a hero that comes or goes during a fight. An empty or vacant slot is ignored.
    void CreateHeroInFighting(const Ref<Tiles::TileSlot>& slot);
    void RemoveHeroInFighting(const Ref<Tiles::TileSlot>& slot);

    /// The player's speed gear while either board fights, else normal speed.
    void RefreshTimeScale();
    void GamePause();
    void GameResume();
    void ExecuteGlobalTalentSkill();
    void Clear();

    /// Tower hit points lost in this fight.
    int HurtHp = 0;
    /// Gates for scripts: a fight waits before its start and before its end transition.
    bool CanStart = true;
    bool CanEnd = true;
    TransitionModifier StartTransitionModifier;
    TransitionModifier EndTransitionModifier;

private:
    Task<> FightAsync(CancellationToken token);
    Task<> RunBeforeFightJobs(CancellationToken token);
    Task<> StartFight(CancellationToken token);
    Task<> RunFight(CancellationToken token);
    Task<> EndFight(CancellationToken token);
    Task<> PlayEndTransition(CancellationToken token);

    void PlayStartTransition();
    void StartFighters();
    /// False when the slot holds nothing that fights.
    bool JoinFight(const Ref<Tiles::TileSlot>& slot);
    void InitGlobalBehaviour(const Ref<HeroConfig>& heroConfig);
    void HealUnhurtTower();
    void EndFighters();

    bool _fighting = false;
    List<Ref<Tiles::Module::IFightElement>> _fighters;
    Ref<SpriteRenderer> _groundMask;
    Map<int, Ref<HeroGlobal>> _globalBehaviours;
    List<BeforeFightStartAsyncAction> _beforeFightStartAsyncJobs;
};

class FightGroundTransition {
public:
    static void SinglePlayerStartTransitionModifier(Ref<Game> game, SequenceRef sequence);
    static void SinglePlayerEndTransitionModifier(Ref<Game> game, SequenceRef sequence);
    /// Moves the camera out on the first day, where it then stays.
    static void MultiPlayerStartTransitionModifier(Ref<Game> game, SequenceRef sequence);
    static void MultiPlayerEndTransitionModifier(Ref<Game> game, SequenceRef sequence);
};

}  // namespace App::GamePlay
