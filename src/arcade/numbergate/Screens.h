// The number-gate game's play screen and its result popup.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "foundation/Events.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "ui/common/rewards/CommonItem.h"

namespace App::Arcade::NumberGate {

class GamePlayLayer : public LayerContent {
public:
    const Ref<TouchInputReader>& InputReader() const { return _inputReader; }
    void Init(const Ref<NumberGateGame>& game);

protected:
    void OnDestroy() override;

private:
    void UpdateHpBar(int current, int max) const;

    Ref<Text> _levelName;
    Ref<Image> _hpBar;
    Ref<Text> _hpNumber;
    /// Flashes at each change.
    Ref<Image> _damage;
    Ref<Oxbow::UI::Button> _exitButton;
    Ref<TouchInputReader> _inputReader;

    Weak<NumberGateGame> _gamePlay;
    EventSubscriber _subscriber;
};

/// Shows the mission's rewards once it is told that the win was the first.
class GameSettleLayer : public PopupLayerContent {
public:
    static Ref<GameSettleLayer> Create(const Ref<NumberGateGame>& game, bool isWin, Action<> closeAction);
    void Init(const Ref<NumberGateGame>& game);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();
    void ShowRewards() const;

    Ref<Oxbow::UI::Button> _closeButton;
    Ref<Text> _progressText;
    Ref<CommonItem> _commonItem;
    Ref<Transform> _rewardNode;

    Action<> _closeAction;
    EventSubscriber _eventSubscriber;
    Weak<NumberGateGame> _game;
};

}  // namespace App::Arcade::NumberGate
