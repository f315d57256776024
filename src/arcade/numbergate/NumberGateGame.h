// Heroes merged on a small board shoot up at the enemies that walk down to the gate, and at bottles that boost them.
#pragma once

#include "arcade/ArcadeManager.h"
#include "arcade/numbergate/NumberGateFwd.h"

namespace App::Arcade::NumberGate {

enum class BoostType { ShootSpeed, BulletLevel, AttackDamage };

class NumberGateGameHpChangedEvent : public EventBase<int> {
public:
    int CurrentHp() const { return Field1(); }
};

class NumberGateGameSettleEvent : public EventBase<bool> {
public:
    bool IsFirstPass() const { return Field1(); }
};

class NumberGateGameLeftStepChangedEvent : public EventBase<int> {
public:
    int CurrentSteps() const { return Field1(); }
};

/// Serves one run. It talks to no server: the script that starts it grants the rewards.
class NumberGateGame : public ArcadeBase, public IEventSender {
public:
    static constexpr float StepRegenInterval = 2;

    /// The mission. Set it before loading.
    int GameId = 0;
    /// The player has given up.
    bool IsGameOver = false;

    Task<> LoadGameAsync(CancellationToken token) override;
    Task<bool> RunGameAsync(CancellationToken token) override;
    Task<> ExitGameAsync(CancellationToken token) override;

    Ref<EventDispatcher> Dispatcher() const override { return _dispatcher; }
    Ref<NumberGateMissionConfig> Mission() const;
    const Ref<NumberGate::Board>& Board() const { return _board; }
    const Ref<NumberGate::EntityManager>& EntityManager() const { return _entityManager; }
    const Ref<NumberGate::GamePlayLayer>& GamePlayLayer() const { return _gamePlayLayer; }
    float StepRegenTimer() const { return _stepRegenTimer; }
    float StepRegenIntervalConst() const { return StepRegenInterval; }

    bool IsPaused() const { return _isPaused; }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    /// Asks whether to give up.
    void ExitGame();

    // The gate.
    int CurrentHp() const { return _currentHp; }
    int MaxHp() const { return _maxHp; }
    void AttackPlayer(int damage);
    bool IsGameWin() const { return _currentHp >= 1 && !IsGameOver; }
    /// Reaches the result popup, so call it while that is open.
    void SendSettleEvent(bool isFirstPass) { DispatchEvent<NumberGateGameSettleEvent>(isFirstPass); }

    // A hero index is a place in the mission's list of heroes.
    void AddBoost(int heroIndex, BoostType type, int amount);
    int GetBoost(int heroIndex, BoostType type) const;
    /// Gives the tiles that rise.
    List<Ref<TileHero>> AddRandomHeroGrade(int count);
    void SpawnBullet(int heroIndex, Vector2 position, int damage, const Ref<GameObject>& bulletTemplate);

private:
    static void LoadConfigs();
    void OnUpdate(float dt);

    Ref<EventDispatcher> _dispatcher = New<EventDispatcher>();
    Ref<NumberGate::Board> _board;
    Ref<NumberGate::EntityManager> _entityManager;
    List<Ref<Bullet>> _bullets;
    Map<int, Map<BoostType, int>> _boosts;
    Ref<NumberGate::GamePlayLayer> _gamePlayLayer;
    bool _isPaused = false;
    float _stepRegenTimer = 0;
    int _currentHp = 0;
    int _maxHp = 0;
};

}  // namespace App::Arcade::NumberGate
