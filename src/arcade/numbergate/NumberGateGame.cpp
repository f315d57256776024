/*
 * Runs one game from loading through play to the result popup. `LoadGameAsync` must come first: it
 * reads the mission and sets up the gate's hit points, the board and the entity manager.
 * `RunGameAsync` steps board, entities and bullets once a frame until the enemies are gone or the
 * player has lost, and `ExitGameAsync` shows the result and drops these objects after the popup
 * closes. The dialog in `ExitGame` reaches the running loop through `_isPaused` and `IsGameOver`.
 */
#include "arcade/numbergate/NumberGateGame.h"

#include "arcade/numbergate/Bullets.h"
#include "arcade/numbergate/EntityManager.h"
#include "arcade/numbergate/Screens.h"
#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TileBoard.h"
#include "arcade/numbergate/TileHero.h"
#include "foundation/Static.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/layers/LayerManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/messages/MessageLayers.h"

namespace App::Arcade::NumberGate {

void NumberGateGame::LoadConfigs() {
    static Oxbow::Static<bool> _configLoaded;
    // The flag is set after the last table, so a load that throws is tried again from the start
    // next time.
    if (*_configLoaded) return;
    ConfigManager::LoadTableCSV<NumberGateHeroConfigTable>();
    ConfigManager::LoadTableCSV<NumberGateEnemyConfigTable>();
    ConfigManager::LoadTableCSV<NumberGateMissionConfigTable>();
    ConfigManager::LoadTableCSV<NumberGateBoxConfigTable>();
    ConfigManager::LoadConstCSV<NumberGateConst>();
    *_configLoaded = true;
}

Ref<NumberGateMissionConfig> NumberGateGame::Mission() const {
    return Detail::RowOf<NumberGateMissionConfigTable>(GameId);
}

Task<> NumberGateGame::LoadGameAsync(CancellationToken token) {
    co_await AssetBundleManager::Instance()
        ->LoadSceneAsync("res/arcade/numbergate/scene", "NumberGate", false)
        ->GetTask();
    co_await NextFrame(token);
    // Before the first use of `Mission()`, which looks up a row of these tables.
    LoadConfigs();
    IsGameOver = false;
    _stepRegenTimer = 0;
    _currentHp = _maxHp = Mission()->HP;

    LayerManager::Instance()->SetLayerVisible(LayerId::Hud, true);
    _gamePlayLayer = LayerManager::Instance()->LoadContent<NumberGate::GamePlayLayer>(
        LayerId::Hud, "ui/arcade_numbergate/NumberGateGamePlayLayer");
    _board = New<NumberGate::Board>(this, Mission()->Hero);
    _entityManager = New<NumberGate::EntityManager>(this);
    _bullets.Clear();

    const auto root = Instantiate(Detail::LoadTemplate("res/arcade/numbergate/prefabs/GameRoot"));
    co_await NextFrame(token);
    co_await _board->LoadAsync(root->GetTransform()->Find("BoardRoot"), token);
    co_await NextFrame(token);

    _isPaused = false;
    AudioManager::Instance()->PlayMusic("s1_roulette_bgm");
    // Last, since it shows the hit points and connects the input and the exit button to the game.
    _gamePlayLayer->Init(this);
}

Task<bool> NumberGateGame::RunGameAsync(CancellationToken token) {
    Log::Info("NumberGate Game Running...");
    // Stopped while the overlay opened, whose wait swallows the cancellation, the run would report a win nobody played.
    token.ThrowIfCancellationRequested();
    // `IsGameWin` here means not lost so far. The test also runs while paused, so giving up in the
    // dialog ends the loop without a resume.
    while (!_entityManager->IsAllEnemyDead() && IsGameWin()) {
        if (!_isPaused) OnUpdate(Time::DeltaTime());
        co_await NextFrame(token);
    }
    co_return IsGameWin();
}

void NumberGateGame::OnUpdate(float dt) {
    _board->Update(dt);
    _entityManager->Update(dt);
    // After the entities, so one that dies during the bullets' turn stays listed until the next
    // step removes it.
    for (int i = _bullets.Count() - 1; i >= 0; --i) {
        _bullets[i]->OnUpdate(dt);
        if (!_bullets[i]->IsActive) Detail::GiveBack(_bullets.TakeAt(i)->GetGameObject());
    }
}

Task<> NumberGateGame::ExitGameAsync(CancellationToken token) {
    Log::Info("NumberGate Game Exiting...");
    // Shared with the popup's callback, which may still fire after this coroutine has been
    // cancelled and its locals are gone.
    const auto closed = std::make_shared<bool>(false);
    GameSettleLayer::Create(this, IsGameWin(), [closed] { *closed = true; });
    LayerManager::Instance()->SetLayerVisible(LayerId::Hud, false);
    while (!*closed) co_await NextFrame(token);
    _board = nullptr;
    _entityManager = nullptr;
    _bullets.Clear();
}

void NumberGateGame::ExitGame() {
    Pause();
    MessageLayer::ShowMessage("NumberGate_notice1", "NumberGate_name1", true, BindWeak(this, [this](bool giveUp) {
                                  if (giveUp)
                                      IsGameOver = true;
                                  else
                                      Resume();
                              }));
}

void NumberGateGame::AttackPlayer(int damage) {
    // May pass below zero: 2 less a damage of 5 gives -3, which `IsGameWin` treats like 0.
    _currentHp -= damage;
    DispatchEvent<NumberGateGameHpChangedEvent>(_currentHp);
}

void NumberGateGame::AddBoost(int heroIndex, BoostType type, int amount) {
    if (amount != 0) _boosts.GetOrAdd(heroIndex).GetOrAdd(type) += amount;
}

int NumberGateGame::GetBoost(int heroIndex, BoostType type) const {
    const auto* boosts = _boosts.Find(heroIndex);
    return boosts ? boosts->GetOrDefault(type) : 0;
}

List<Ref<TileHero>> NumberGateGame::AddRandomHeroGrade(int count) {
    // Mends a failed run: a tile that a running upgrade takes to its limit, raised once more, would pass its grades.
    auto tiles = _board->Tiles().Where([](const Ref<TileHero>& tile) {
        // Grade 3 with one upgrade pending and a limit of 4 is left out, as 3 + 1 is not below 4.
        return tile->CanMatch() && tile->Grade() + tile->PendingUpgrades() < tile->HeroConfig()->Maxlevel;
    });
    ListExtend::Shuffle(tiles);
    // Cutting the shuffled list picks tiles without repeats; a count of 5 with 3 candidates raises
    // 3.
    tiles.Resize(std::clamp(count, 0, tiles.Count()));
    for (const auto& tile : tiles) tile->UpgradeAnimated();
    return tiles;
}

void NumberGateGame::SpawnBullet(int heroIndex, Vector2 position, int damage, const Ref<GameObject>& bulletTemplate) {
    const auto bullet = Detail::Take(bulletTemplate, _board->BoardRoot(), position)->GetComponent<Bullet>();
    // Before it joins the list: `OnUpdate` gives back a bullet whose `IsActive` is false, the
    // state in which a pooled one was returned.
    bullet->Initialize(this, heroIndex, position, damage);
    _bullets.Add(bullet);
}

}  // namespace App::Arcade::NumberGate
