// Chooses between a unit's own battle and the other one of a two-board mode.
#pragma once

namespace App::GamePlay::Behaviors {

/// Any value with the `Rival` bit means the other battle; every other value, 0 too, the own one.
enum class GameFlag { Self = 1, Rival = 2, All = 3 };

}  // namespace App::GamePlay::Behaviors
