/*
 * Runs the grid by index: putting a tile into a cell also tells the tile its new index, and its
 * view then walks there by itself. In an update the filler closes gaps first, then the matcher
 * runs, then the tiles shoot and move. The filler waits until no tile is moving, so a column rises
 * one cell at a time, fed with new tiles from below row 0.
 */
#include "arcade/numbergate/TileBoard.h"

#include "arcade/numbergate/BoardMatcher.h"
#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TileHero.h"
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "startup/assets/AssetRef.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr int FirstMission = 1;

}  // namespace

Board::Board(const Ref<NumberGateGame>& gamePlay, List<int> heroIDs)
    : _gamePlay(gamePlay),
      _numberGateConst(Detail::Constants()),
      _heroIDs(std::move(heroIDs)),
      _boardFiller(New<BoardFiller>(gamePlay, *this)),
      _boardMatcher(New<BoardMatcher>(*this)) {}

// A checkerboard. The sum alternates along a column too, because Width is odd: cell (0, 0) gives
// 0, (1, 0) gives 1 and (0, 1) gives 5. Rows above the grid take the second pair of sprites.
Ref<Sprite> Board::GroundAt(int x, int y) const {
    const bool even = (x + Width * y) % 2 == 0;
    if (y < Height) return (even ? _numberGateConst->SceneSprite1 : _numberGateConst->SceneSprite2)->Load<Sprite>();
    return (even ? _numberGateConst->SceneSprite3 : _numberGateConst->SceneSprite4)->Load<Sprite>();
}

Ref<NumberGateGame> Board::GamePlay() const {
    return _gamePlay;
}

Task<> Board::LoadAsync(Ref<Transform> boardRoot, CancellationToken token) {
    _boardRoot = boardRoot;
    _tileTemplate = Detail::LoadTemplate("res/arcade/numbergate/prefabs/NumberGateTile");
    _tilesRoot = GameObject::Create("Tiles", boardRoot)->GetTransform();
    _heroRoot = GameObject::Create("Heroes", boardRoot)->GetTransform();
    _enemyRoot = GameObject::Create("Enemies", boardRoot)->GetTransform();
    _bottleRoot = GameObject::Create("Bottles", boardRoot)->GetTransform();
    for (int x = 0; x < Width; ++x) {
        for (int y = 0; y < FullHeight; ++y) {
            const auto ground =
                GameObject::Create(Format("Tile_{0}_{1}", x, y), _tilesRoot)->AddComponent<SpriteRenderer>();
            ground->GetTransform()->SetLocalPosition(Index2Position(Vector2(x, y)));
            ground->SetSprite(GroundAt(x, y));
            ground->SetSortingLayerName("Board");
            ground->SetSortingOrder(1);
        }
        co_await NextFrame(token);
    }
}

void Board::Update(float deltaTime) {
    _boardFiller->Update();
    _boardMatcher->Update(deltaTime);
    // By value: a tile's laser can break a bottle that replaces that very tile.
    for (int i = 0; i < _tiles.Count(); ++i) {
        if (const Ref<TileHero> tile = _tiles[i]) tile->Update(deltaTime);
    }
}

// The inverse of Index2Position. Flooring keeps points outside the field at negative indices: a
// local x of -2.7 gives -0.2 and so column -1, where truncating would give 0.
Vector2Int Board::Position2Index(Vector2 local) {
    const Vector2 cell = (local - _boardOrigin) / TileSize;
    return {Math::FloorToInt(cell.x), Math::FloorToInt(cell.y)};
}

Ref<TileHero> Board::GetTile(int x, int y) const {
    // Checked because the cells lie column by column: (0, 5) would read slot 5, which is (1, 0).
    return IsValidGridPos({x, y}) ? _tiles[x * Height + y] : nullptr;
}

List<Ref<TileHero>> Board::Tiles() const {
    return _tiles.Where([](const Ref<TileHero>& tile) { return tile != nullptr; });
}

// An empty cell counts as unstable, as does one outside the grid, so a tile can't be swapped into
// a gap.
bool Board::IsStable(Vector2Int cell) const {
    const auto tile = GetTile(cell.x, cell.y);
    return tile && tile->IsStable();
}

// The target must be empty: a tile there would leave the grid without giving its view back.
void Board::MoveTile(int fromX, int fromY, int toX, int toY) {
    const auto tile = std::exchange(Cell(fromX, fromY), nullptr);
    Cell(toX, toY) = tile;
    if (tile) tile->SetIndex(toX, toY, false);
}

void Board::RemoveTile(int x, int y) {
    if (IsValidGridPos({x, y})) Cell(x, y) = nullptr;
}

void Board::AttemptSwap(Vector2Int from, Vector2Int to) {
    if (!IsStable(to)) return Log::Info("Target tile is unstable, cannot swap!");
    std::swap(Cell(from.x, from.y), Cell(to.x, to.y));
    for (const auto& [x, y] : {from, to}) {
        if (Cell(x, y)) Cell(x, y)->SetIndex(x, y, false);
    }
    _boardMatcher->SetPriorityCenter(to);
    _boardMatcher->CheckMatches();
}

Ref<TileHero> Board::SpawnHero(int x, int y) {
    return SpawnHero(x, y, Random::Range(0, _heroIDs.Count()), 0);
}

Ref<TileHero> Board::SpawnHero(int x, int y, int index, int grade) {
    Cell(x, y) = New<TileHero>(index, grade, _tileTemplate, GamePlay());
    Cell(x, y)->SetIndex(x, y, false);
    return Cell(x, y);
}

// The new hero takes over the old one's index, so later spawns and the boosts looked up by that
// index are its own as well. Grades stay.
List<Ref<TileHero>> Board::ChangeHero(int curHeroId, int newHeroId) {
    const int index = GetHeroIndex(curHeroId);
    _heroIDs[index] = newHeroId;
    List<Ref<TileHero>> changed;
    // Tiles gives a list of its own, so the loop may overwrite cells. A disposed tile still knows
    // its cell and grade.
    for (const auto& old : Tiles()) {
        if (old->HeroIndex() != index) continue;
        old->Dispose();
        changed.Add(SpawnHero(old->X(), old->Y(), index, old->Grade()));
        changed.Last()->SetIndex(old->X(), old->Y(), true);
    }
    return changed;
}

BoardFiller::BoardFiller(const Ref<NumberGateGame>& game, Board& board) : _game(game), _board(&board) {
    if (game->GameId != FirstMission) return;
    // An entry is an index and a grade: "2:1" is hero index 2 at grade 1. Entries of another shape
    // are skipped.
    for (const auto& entry : Detail::Constants()->FirstLevel) {
        const auto fields = Strings::Split(entry, ':');
        if (fields.Count() != 2) continue;
        const std::optional<int> index = TryParseInt(fields[0]);
        const std::optional<int> grade = TryParseInt(fields[1]);
        if (index && grade) _fixedTiles.Add({*index, *grade});
    }
}

void BoardFiller::Update() {
    bool hasGap = false;
    for (int x = 0; x < Board::Width; ++x) {
        for (int y = 0; y < Board::Height; ++y) {
            const auto tile = _board->GetTile(x, y);
            // One moving tile holds back the whole grid, not just its column. A dragged tile does
            // not count as moving.
            if (tile && tile->IsMoving()) return;
            hasGap |= !tile;
        }
    }
    if (!hasGap) return;
    Rise();
    Spawn();
}

void BoardFiller::Rise() {
    for (int x = 0; x < Board::Width; ++x) {
        // From the top down, so that a tile rises one cell at most and the cell it leaves is
        // filled in the same pass. With only row 3 empty, rows 2, 1 and 0 shift up and row 0 is
        // left to Spawn. The other way round, one tile would climb through several gaps at once.
        for (int y = Board::Height - 1; y >= 1; --y) {
            const auto below = _board->GetTile(x, y - 1);
            if (below && !_board->GetTile(x, y) && !below->IsDragging()) _board->MoveTile(x, y - 1, x, y);
        }
    }
}

void BoardFiller::Spawn() {
    for (int x = 0; x < Board::Width; ++x) {
        if (_board->GetTile(x, 0)) continue;
        Ref<TileHero> tile;
        if (_fixedTiles.IsEmpty()) {
            tile = _board->SpawnHero(x, 0);
        } else {
            const auto [index, grade] = _fixedTiles.TakeFirst();
            tile = _board->SpawnHero(x, 0, index, grade);
        }
        // One cell below the grid; at DropSpeed the walk into row 0 takes 0.2 seconds.
        tile->PlaceAt(Board::Index2Position(Vector2(x, -1)));
    }
}

}  // namespace App::Arcade::NumberGate
