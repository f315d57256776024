// Brings new enemies onto the fight ground for behaviours and tree tasks.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {
class Enemy;
class Game;
class Hero;
}  // namespace App::GamePlay

namespace App::GamePlay::AI {

/// The enemies are active at once. Outside the fight phase, or without a positive id and count, none is made.
class EnemyAIHelper {
public:
    /// Spreads them over the columns around `position`, each further from the tower than the one before.
    static void SummonMonster(const Ref<Enemy>& creator, int summonId, int summonCount, float summonXPosition,
                              float summonYPosition, Vector3 position, int extraHp);
    /// `summonCount` at each board index.
    static void SummonMonster(const Ref<Enemy>& creator, int summonId, int summonCount, const List<Vector2>& listIndex,
                              int extraHp);
    static void SummonMonster(const Ref<Enemy>& creator, int summonId, int summonCount, float summonXIndex,
                              float summonYIndex, int extraHp);
    static Ref<Enemy> SummonOneMonsterByPosition(const Ref<Enemy>& creator, int summonId, Vector2 position,
                                                 int extraHp);
    /// Absent when nothing may be summoned.
    static ListRef<Ref<Enemy>> CreateEnemyToTargetGame(const Ref<Game>& targetGame, int summonId, int summonCount,
                                                       Vector2 position, bool showPortalEffect, int extraHp);

    /// The board's hero units in a ring around an enemy, dead ones too, in board order. Both edges count.
    static void FindHeroes(const Enemy& around, float innerRadius, float outerRadius, List<Ref<GamePlay::Hero>>& found);
};

}  // namespace App::GamePlay::AI
