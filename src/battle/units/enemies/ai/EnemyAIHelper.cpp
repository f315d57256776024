/*
 * Creates enemies at given points of a battle and finds the heroes near an enemy. The summoning
 * methods pass through MaySummon, then Create, which asks the battle's refresher for the enemy,
 * and then Place, which sets it up and activates it. Create may give null, and each caller checks
 * for that before placing.
 */
#include "battle/units/enemies/ai/EnemyAIHelper.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"

namespace App::GamePlay::AI {

namespace {

// The id and count are tested first, so the game is only touched, and must be there, when both are
// positive.
bool MaySummon(const Ref<Game>& game, int summonId, int summonCount) {
    return summonId > 0 && summonCount > 0 && game->FightGround()->Fighting();
}

Ref<Enemy> Create(Game& game, const Ref<Enemy>& creator, int summonId, int extraHp) {
    const Ref<Enemy> enemy = game.EnemyRefresher()->CreateEnemy(summonId, creator);
    // The extra hit points are added while Place has yet to run, so they are there before it
    // activates the enemy.
    if (enemy && extraHp > 0) enemy->AddMaxHp(extraHp);
    return enemy;
}

void Place(Game& game, Enemy& enemy, Vector3 position, int column) {
    enemy.InitMove(game.Board(), column, 0);
    // Has to follow InitMove, which puts the enemy at a start of its own; the other way round the
    // wanted position would be lost. Activation comes last, so the enemy appears at its final
    // place.
    enemy.GetTransform()->SetPosition(position);
    enemy.GetGameObject()->SetActive(true);
}

Ref<Enemy> Summon(Game& game, const Ref<Enemy>& creator, int summonId, Vector3 position, int extraHp) {
    const Ref<Enemy> enemy = Create(game, creator, summonId, extraHp);
    if (enemy) Place(game, *enemy, position, 0);
    return enemy;
}

}  // namespace

void EnemyAIHelper::SummonMonster(const Ref<Enemy>& creator, int summonId, int summonCount, float summonXPosition,
                                  float summonYPosition, Vector3 position, int extraHp) {
    const Ref<Game> game = creator->Game();
    if (!MaySummon(game, summonId, summonCount)) return;
    const Board& board = *game->Board();
    for (int i = 0; i < summonCount; ++i) {
        // The position is carried from one round to the next, so the offsets add up. From y 5,
        // draws of 0.5 and 0.25 give 5.5 and 5.75, or 4.5 and 4.25 with ReverseY.
        position.y += Random::Range(0.0f, summonYPosition) * (game->ReverseY ? -1 : 1);
        position.x += Random::Range(-summonXPosition, summonXPosition);
        Vector2Int index = board.Position2Index(position);
        // Keeps a sideways draw on the board: with 5 columns, index 6 becomes 4 and index -1
        // becomes 0. The row is not clamped.
        index.x = Math::Clamp(index.x, 0, board.ColumnCount() - 1);
        // Only x snaps to the column, while y keeps its drawn value. The next round draws its x
        // around this snapped one.
        position.x = board.Index2Position(index).x;
        // The column is drawn after the enemy's own draws at its creation.
        const Ref<Enemy> enemy = Create(*game, creator, summonId, extraHp);
        if (enemy) Place(*game, *enemy, position, Random::Range(0, board.ColumnCount()));
    }
}

void EnemyAIHelper::SummonMonster(const Ref<Enemy>& creator, int summonId, int summonCount,
                                  const List<Vector2>& listIndex, int extraHp) {
    // Every index gets the full count, so 3 indexes with a count of 2 ask for 6 enemies.
    for (const Vector2 index : listIndex) SummonMonster(creator, summonId, summonCount, index.x, index.y, extraHp);
}

void EnemyAIHelper::SummonMonster(const Ref<Enemy>& creator, int summonId, int summonCount, float summonXIndex,
                                  float summonYIndex, int extraHp) {
    const Ref<Game> game = creator->Game();
    if (!MaySummon(game, summonId, summonCount)) return;
    const Vector2 position = game->Board()->Index2Position(summonXIndex, summonYIndex);
    // All of them are placed on the same point, with no spread.
    for (int i = 0; i < summonCount; ++i) Summon(*game, creator, summonId, position, extraHp);
}

Ref<Enemy> EnemyAIHelper::SummonOneMonsterByPosition(const Ref<Enemy>& creator, int summonId, Vector2 position,
                                                     int extraHp) {
    const Ref<Game> game = creator->Game();
    return MaySummon(game, summonId, 1) ? Summon(*game, creator, summonId, position, extraHp) : nullptr;
}

ListRef<Ref<Enemy>> EnemyAIHelper::CreateEnemyToTargetGame(const Ref<Game>& targetGame, int summonId, int summonCount,
                                                           Vector2 position, bool showPortalEffect, int extraHp) {
    if (!MaySummon(targetGame, summonId, summonCount)) return nullptr;
    const auto enemies = NewList<Ref<Enemy>>();
    for (int i = 0; i < summonCount; ++i) {
        // These enemies get no creator, unlike those of the other summoning methods.
        const Ref<Enemy> enemy = Summon(*targetGame, nullptr, summonId, position, extraHp);
        // The first failure ends the loop, and the enemies made so far are still returned. The
        // list can therefore be empty, which differs from the null for a summons that was not
        // allowed.
        if (!enemy) break;
        if (showPortalEffect) targetGame->EnemyRefresher()->CreatePortalEffect(enemy);
        enemies->Add(enemy);
    }
    return enemies;
}

void EnemyAIHelper::FindHeroes(const Enemy& around, float innerRadius, float outerRadius,
                               List<Ref<GamePlay::Hero>>& found) {
    found.Clear();
    const Vector2 center = around.GetTransform()->Position();
    for (const auto& slot : *around.Game()->Board()) {
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        // Skips slots without a hero tile and hero tiles that hold no hero at the moment.
        if (!tile || !tile->Hero()) continue;
        const float distance = Vector2::Distance(center, tile->Hero()->GetTransform()->Position());
        if (distance >= innerRadius && distance <= outerRadius) found.Add(tile->Hero());
    }
}

}  // namespace App::GamePlay::AI
