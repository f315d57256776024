// The grid of heroes at the foot of the field. A cell is one unit; row 4 is the front.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "engine/render/Sprite.h"

namespace App::Arcade::NumberGate {

class Board : public Object {
public:
    static constexpr int Width = 5;
    static constexpr int Height = 5;
    /// Of the whole field, grid included.
    static constexpr int FullHeight = 18;
    static constexpr float TileSize = 1;
    /// The field's lower left corner.
    static constexpr Vector2 _boardOrigin{-Width / 2.0f, -FullHeight / 2.0f};

    Board(const Ref<NumberGateGame>& gamePlay, List<int> heroIDs);
    /// Lays the ground. The heroes come in with the first updates.
    Task<> LoadAsync(Ref<Transform> boardRoot, CancellationToken token);
    void Update(float deltaTime);

    Ref<NumberGateGame> GamePlay() const;
    const Ref<Transform>& BoardRoot() const { return _boardRoot; }
    const Ref<Transform>& HeroRoot() const { return _heroRoot; }
    const Ref<Transform>& EnemyRoot() const { return _enemyRoot; }
    const Ref<Transform>& BottleRoot() const { return _bottleRoot; }

    static Vector2 Index2Position(Vector2 cell) { return _boardOrigin + (cell + Vector2{0.5f, 0.5f}) * TileSize; }
    static Vector2Int Position2Index(Vector2 local);
    static bool IsValidGridPos(Vector2Int cell) {
        return cell.x >= 0 && cell.x < Width && cell.y >= 0 && cell.y < Height;
    }
    static bool IsAdjacent(Vector2Int a, Vector2Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

    /// Empty outside the grid.
    Ref<TileHero> GetTile(int x, int y) const;
    /// Column by column.
    List<Ref<TileHero>> Tiles() const;
    bool IsStable(Vector2Int cell) const;
    void MoveTile(int fromX, int fromY, int toX, int toY);
    void RemoveTile(int x, int y);
    /// The caller sees to it that the cells are neighbours.
    void AttemptSwap(Vector2Int from, Vector2Int to);

    /// A random hero of grade 0. The caller places its view.
    Ref<TileHero> SpawnHero(int x, int y);
    Ref<TileHero> SpawnHero(int x, int y, int index, int grade);
    int GetHeroID(int heroIndex) const { return _heroIDs[heroIndex]; }
    int GetHeroIndex(int heroID) const { return _heroIDs.IndexOf(heroID); }
    /// Gives the new tiles. An old hero that is not in the game is an index error.
    List<Ref<TileHero>> ChangeHero(int curHeroId, int newHeroId);

private:
    Ref<TileHero>& Cell(int x, int y) { return _tiles[x * Height + y]; }
    Ref<Sprite> GroundAt(int x, int y) const;

    Weak<NumberGateGame> _gamePlay;
    Ref<NumberGateConst> _numberGateConst;
    List<int> _heroIDs;
    List<Ref<TileHero>> _tiles = List<Ref<TileHero>>(Width * Height);
    Ref<BoardFiller> _boardFiller;
    Ref<BoardMatcher> _boardMatcher;
    Ref<GameObject> _tileTemplate;
    Ref<Transform> _boardRoot;
    Ref<Transform> _tilesRoot;
    Ref<Transform> _heroRoot;
    Ref<Transform> _enemyRoot;
    Ref<Transform> _bottleRoot;
};

/// Lifts the tiles into the gaps, and feeds new ones in from below.
class BoardFiller : public Object {
public:
    /// The first mission begins with the fixed tiles of the constants.
    BoardFiller(const Ref<NumberGateGame>& game, Board& board);
    void Update();

private:
    void Rise();
    void Spawn();

    Weak<NumberGateGame> _game;
    Weak<Board> _board;
    /// Hero index and grade.
    List<std::pair<int, int>> _fixedTiles;
};

}  // namespace App::Arcade::NumberGate
