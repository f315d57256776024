// The base of everything that takes part in a fight.
#include "battle/units/FightElement.h"

#include "battle/Game.h"

namespace App::GamePlay {

// The layers are asked of the game passed in, so a mask belongs to that game and should not be
// reused for another.
int FightElement::ElementTypeConvertToLayer(FightElementType type, const Ref<GamePlay::Game>& game) {
    const int enemies = Layers::MaskOf(game->EnemyLayer());
    const int heroes = Layers::MaskOf(game->HeroLayer());
    switch (type) {
        case FightElementType::Enemy: return enemies;
        case FightElementType::Hero: return heroes;
        case FightElementType::All: return enemies | heroes;
    }
    throw ArgumentError(Format("No fight element type {0}", static_cast<int>(type)));
}

// Counts up even when the same game is set again, so a `Life` noted earlier no longer matches.
void FightElement::SetGame(const Ref<GamePlay::Game>& game) {
    _game = game;
    ++_life;
}

}  // namespace App::GamePlay
