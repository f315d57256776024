// The landscape and the wall behind a board, and how a defeat is shown on them.
#include "battle/view/SceneBackground.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/units/tower/Tower.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/layers/LayerManager.h"

namespace App::GamePlay {

namespace {

constexpr float OwnWallOffset = -3;
constexpr float RivalWallOffset = 8;
constexpr float PanSeconds = 1.2f;
constexpr float LingerSeconds = 2;

void Show(const Ref<GameObject>& object, bool shown) {
    object->SetActive(shown);
}

}  // namespace

void SceneBackground::SetGame(const Ref<Game>& game) {
    _eventSubscriber.Dispose();
    _game = game;
    InitEvents();
}

void SceneBackground::InitEvents() {
    const Action<> refresh = BindWeak(this, &SceneBackground::RefreshShield);
    _eventSubscriber.Subscribe<GameHpChangedEvent>(refresh, _game).Subscribe<GameShieldChangedEvent>(refresh, _game);
    RefreshShield();
}

void SceneBackground::OnEnable() {
    Show(_commonWall, true);
    Show(_blastEffect, false);
    Show(_defeatedWall, false);
}

void SceneBackground::ShowFightObjects(bool shown) {
    for (const Ref<GameObject>& object : _showObjects) Show(object, shown);
}

void SceneBackground::RefreshShield() {
    Show(_shieldEffect, _game && _game->Tower()->Shield() > 0);
}

void SceneBackground::Defeat() {
    StartRoutine(BlastWall());
}

Routine SceneBackground::BlastWall() {
    Show(_blastEffect, true);
    AudioManager::Instance()->PlaySound(_blastAudioKey);
    co_yield Wait::Seconds(_blastDuration);
    Show(_defeatedWall, true);
    Show(_commonWall, false);
}

void GameResultUtility::ShowGameLose(const Ref<Game>& game, Action<> callback) {
    ShowGameLoseAsync(game, std::move(callback)).Forget();
}

Task<> GameResultUtility::ShowGameLoseAsync(Ref<Game> game, Action<> callback) {
    const auto layers = LayerManager::Instance();
    layers->SetLayerVisible(LayerId::Hud, false);
    Time::SetTimeScale(1);

    const Ref<Transform> camera = Camera::Main()->GetTransform();
    const float wallY = camera->Position().y + (game->IsRival() ? RivalWallOffset : OwnWallOffset);
    const auto blast = [game] {
        // Mends a crash: a battle unloaded during the pan has no scene background left to blast.
        if (game->SceneBackground()) game->SceneBackground()->Defeat();
    };
    const SequenceRef sequence = Tweens::Sequence();
    sequence->Append(Tweens::MoveY(camera, wallY, PanSeconds))->AppendCallback(blast)->AppendInterval(LingerSeconds);
    co_await sequence->SetEase(Ease::InSine);
    // Mends a result for a battle already left: leaving stops the pan, and the callback would find no battle.
    if (game != GameManager::Instance()->SelfGame() && game != GameManager::Instance()->RivalGame()) co_return;

    layers->GetLayer(LayerId::Hud)->Controller->CloseAll();
    callback.Invoke();
}

}  // namespace App::GamePlay
