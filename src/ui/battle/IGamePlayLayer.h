// What every battle HUD offers.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Prelude.h"

namespace App::GamePlay::UI {

class IGamePlayLayer {
public:
    virtual ~IGamePlayLayer() = default;

    /// Called once, before the player's battle is loaded.
    virtual void Init(const Ref<Game>& game) = 0;
    /// Where scripts put the widgets of their mode.
    virtual Ref<Transform> ExtraGameModeRoot() const = 0;
};

}  // namespace App::GamePlay::UI
