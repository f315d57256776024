// The classes of the number-gate game. Several share their names with the battle's.
#pragma once

#include "foundation/Prelude.h"

class AssetRef;
class NumberGateBoxConfig;
class NumberGateConst;
class NumberGateHeroConfig;
class NumberGateMissionConfig;

namespace App::Arcade::NumberGate {

class Board;
class BoardFiller;
class BoardMatcher;
class BottleView;
class Bullet;
class EnemyView;
class EntityManager;
class GamePlayLayer;
class NumberGateGame;
class TileHero;
class TouchInputReader;

}  // namespace App::Arcade::NumberGate
