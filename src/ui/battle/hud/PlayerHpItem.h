// The panel of one tower: its hit points and shield, and on two boards whose it is.
#pragma once

#include "battle/GameEvents.h"
#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI {

class PlayerHpItem : public Engine::Component {
public:
    /// Only the first call counts.
    void Init(const Ref<Game>& game);
    void SetHp(float hp, float maxHp, float shield);
    /// An id of 0 leaves that picture as it is.
    void SetData(int avatarID, int frameID, const std::string& playerName);

protected:
    void OnDestroy() override;

private:
    void OnHpChanged(const GameHpChangedEvent& event);
    void OnShieldChanged(const GameShieldChangedEvent& event);
    void ShowTower();
    void ShowFrame(int frameID);

    // These four may be absent.
    Ref<Image> _playerHead;
    Ref<Image> _headFrame;
    Ref<RectTransform> _animHolder;
    Ref<Text> _playerName;

    Ref<Image> _hpSlider;
    Ref<Image> _shieldSlider;
    Ref<Text> _hpText;
    Ref<RectTransform> _shieldNode;
    Ref<EventSubscriber> _eventSubscriber;
    Weak<Game> _game;
};

}  // namespace App::GamePlay::UI
