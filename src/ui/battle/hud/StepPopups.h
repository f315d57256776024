// The pop-ups of the steps that a battle gains, on the HUDs that show them.
#pragma once

#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI::StepPopups {

/// Shows "+steps" on `popup` after a wait, lets it rise, then hides it again where it was.
void ShowAddition(const Ref<Transform>& hud, const Ref<GameObject>& popup, int steps);
/// A pooled copy of `popupTemplate` that rises from the player's board cell `cell`. The main camera and the root
/// canvas are looked up once, into the two handles.
void ShowCombo(const Ref<Transform>& hud, const Ref<GameObject>& popupTemplate, Vector2Int cell, int count,
               Ref<Camera>& mainCamera, Ref<Canvas>& rootCanvas);

}  // namespace App::GamePlay::UI::StepPopups
