/*
 * Keeps the play screen in step with the gate's hit points and shows the result of a run. Both
 * screens listen to the game's events: `Init` subscribes and draws the state at that moment, and
 * `OnDestroy` ends the subscription. The result popup adds the rewards when a settle event arrives
 * while it is open, and its close action is what lets `ExitGameAsync` go on.
 */
#include "arcade/numbergate/Screens.h"

#include "arcade/numbergate/EntityManager.h"
#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TouchInputReader.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "ui/common/WidgetParts.h"

namespace App::Arcade::NumberGate {

void GamePlayLayer::Init(const Ref<NumberGateGame>& game) {
    _gamePlay = game;
    const auto showHp = [this](const NumberGateGameHpChangedEvent& event) {
        UpdateHpBar(event.CurrentHp(), _gamePlay->MaxHp());
    };
    _subscriber.Subscribe<NumberGateGameHpChangedEvent>(BindWeak(this, showHp), game);
    _exitButton->AddClick(BindWeak(&*game, &NumberGateGame::ExitGame));
    // The event reports changes, so the starting value is drawn here.
    UpdateHpBar(game->CurrentHp(), game->MaxHp());
    _inputReader->Init(game);
    if (_levelName)
        _levelName->SetText(Format("{0} {1}", LanguageManager::Instance()->GetLanguage("Level_01"), game->GameId));
}

void GamePlayLayer::UpdateHpBar(int current, int max) const {
    // Cast first, as whole-number division would give 0 for 7 of 20 instead of 0.35.
    if (_hpBar) _hpBar->SetFillAmount(static_cast<float>(current) / static_cast<float>(max));
    UI::SetText(_hpNumber, Format("{0}/{1}", current, max));
    if (!_damage) return;
    _damage->SetFillAmount(1);
    TweenShortcuts::Fade(_damage, 1, 0, 0.32f)->SetEase(Ease::OutSine);
}

void GamePlayLayer::OnDestroy() {
    // The fade may still be running on an image that is going away with the layer.
    Tweens::Kill(_damage);
    _subscriber.Dispose();
    _gamePlay = nullptr;
}

Ref<GameSettleLayer> GameSettleLayer::Create(const Ref<NumberGateGame>& game, bool isWin, Action<> closeAction) {
    const auto popup = LayerManager::Instance()->LoadContent<GameSettleLayer>(
        LayerId::Screen,
        isWin ? "ui/arcade_numbergate/NumberGateVictoryLayer" : "ui/arcade_numbergate/NumberGateFailLayer");
    popup->Init(game);
    // `OnCloseClicked` calls it without a check, so it has to be a real action.
    popup->_closeAction = std::move(closeAction);
    return popup;
}

void GameSettleLayer::Awake() {
    _closeButton->AddClick(BindWeak(this, &GameSettleLayer::OnCloseClicked));
}

void GameSettleLayer::Init(const Ref<NumberGateGame>& game) {
    _game = game;
    const auto settle = [this](const NumberGateGameSettleEvent& event) {
        // A lost run, or a win that is not the first pass, shows no rewards.
        if (_game->IsGameWin() && event.IsFirstPass()) ShowRewards();
    };
    _eventSubscriber.Subscribe<NumberGateGameSettleEvent>(BindWeak(this, settle), game);
    const auto& entities = game->EntityManager();
    _progressText->SetText(
        Format("<color=#26d518>{0}</color>/{1}", entities->OriEnemyKillCount(), entities->OriEnemyCount()));
    Detail::PlaySound(game->IsGameWin() ? "ng_win" : "ng_fail");
}

void GameSettleLayer::ShowRewards() const {
    _rewardNode->GetGameObject()->SetActive(true);
    for (const auto& reward : _game->Mission()->Rewards) {
        // A reward of an unknown kind is read as none, which `FreshRewardUI` cannot show: it would fail the handler.
        if (reward) Instantiate(_commonItem, _rewardNode)->FreshRewardUI(reward);
    }
}

void GameSettleLayer::OnCloseClicked() {
    Close();
    // Sets the flag that `ExitGameAsync` polls each frame; without it the wait would not end.
    _closeAction();
}

void GameSettleLayer::OnDestroy() {
    _eventSubscriber.Dispose();
    PopupLayerContent::OnDestroy();
}

}  // namespace App::Arcade::NumberGate
