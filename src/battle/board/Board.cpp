// The playing field of the merge phase: a grid of slots.
#include "battle/board/Board.h"

#include "battle/Game.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/terrain/TerrainSystem.h"

namespace App::GamePlay {

using Tiles::TileSlot;

namespace {

/// From the root's origin to the last row, in tiles, plus the one by which a count exceeds the last index.
constexpr float RowsBeyondOrigin = 3.5f;

}  // namespace

// `_index` is the cell to hand out next, one step ahead of `_current`: with 6 columns, (5, 0) is
// followed by (0, 1). Past the last row it stays off the grid, so further calls return false until
// `Reset`.
bool Board::Enumerator::MoveNext() {
    _current = _board->CheckIndexValid(_index) ? _board->Item(_index) : nullptr;
    if (!_current) return false;
    if (++_index.x == _board->ColumnCount()) _index = {0, _index.y + 1};
    return true;
}

void Board::Enumerator::Reset() {
    _index = Vector2Int::Zero;
    _current = nullptr;
}

Board::Board(const Ref<GamePlay::Game>& game)
    : _game(game),
      _terrainSystem(New<Tiles::Module::TerrainSystem>(game)),
      _boardGuardian(New<GamePlay::BoardGuardian>(game)) {}

void Board::SetSlots(SlotGrid slots) {
    if (!_slots.IsEmpty()) throw InvalidOperationError("Game board slots have already been created.");
    _slots = std::move(slots);
    InitSlots();
}

// The first column must exist, and its length is taken as the height of all. The counts are set
// before the guardians' call, since their slot indexes are computed from them.
void Board::InitSlots() {
    _columnCount = _slots.Count();
    _rowCount = _slots.First().Count();
    for (int x = 0; x < _columnCount; ++x) {
        for (int y = 0; y < _rowCount; ++y) Item(x, y)->Init(Game(), {x, y});
    }
    // With 6 columns and 10 rows this is (2.5, 6.5), so the last row, 9, lies 2.5 tiles from the
    // root's origin.
    _centerIndex = {static_cast<float>(_columnCount - 1) * 0.5f, static_cast<float>(_rowCount) - RowsBeyondOrigin};
    _terrainSystem->Init(_columnCount, _rowCount);
    _boardGuardian->InitSlots();
}

// The counts and the centre are not saved and are derived again from the saved slots. The
// guardians' check comes second because it depends on whether `InitSlots` found any for the
// chapter.
void Board::Restore() {
    InitSlots();
    _boardGuardian->CheckRestored();
}

void Board::LoadBoard() {
    for (const auto& column : _slots) {
        for (const Ref<TileSlot>& slot : column) slot->Load();
    }
    RefreshCorners(false);
    _boardGuardian->LoadSlots();
    for (const Ref<TileSlot>& slot : *this) {
        if (!slot->Vacant()) slot->Place(slot->Item());
    }
}

void Board::RefreshCorners(bool checkPrevious) {
    const auto refreshRow = [this](int y) {
        Item(0, y)->RefreshCorner();
        Item(_columnCount - 1, y)->RefreshCorner();
    };
    refreshRow(0);
    refreshRow(_rowCount - 1);
    // After growth from 10 rows to 11, row 9 no longer holds corners and must be refreshed as
    // well.
    if (checkPrevious) refreshRow(_rowCount - 2);
}

void Board::Update(float deltaTime) {
    for (const auto& column : _slots) {
        for (const Ref<TileSlot>& slot : column) slot->Update(deltaTime);
    }
    _terrainSystem->Update(deltaTime);
}

void Board::CheckTerrain(bool fromRestore) {
    _terrainSystem->CheckTerrain(_game->ChapterConfig(), _game->Day(), fromRestore);
}

Ref<Tween::ItemsMoveAsyncJob> Board::AddRow() {
    const auto moves = New<Tween::ItemsMoveAsyncJob>(0);
    // Positions depend on the centre, so it moves first. Going from 6.5 to 7.5 brings row 9 from
    // 2.5 to 1.5 tiles off the origin and leaves the old place to row 10.
    _centerIndex.y += 1;
    for (const Ref<TileSlot>& slot : *this) {
        if (!slot->Vacant()) moves->AddMove(slot->Item(), slot->Position(), false);
        slot->RefreshPosition();
    }
    for (int x = 0; x < _columnCount; ++x) {
        const auto slot = New<TileSlot>();
        // The count is still the old one here, which makes it the new row's index.
        slot->Init(Game(), {x, _rowCount});
        _slots[x].Add(slot);
        slot->Load();
    }
    ++_rowCount;
    RefreshCorners(true);
    _terrainSystem->AddRow(_rowCount - 1, _rowCount);
    _terrainSystem->CheckTerrainByRow(_rowCount, _game->ChapterConfig(), _game->Day());
    _boardGuardian->AddRow();
    return moves;
}

void Board::AddItem(const Ref<Tiles::TileItem>& item, Vector2Int position, bool autoShow) {
    const Ref<TileSlot> slot = Item(position);
    // Loading gives the item its view, so it must come before the transform is used.
    item->Load(Game());
    item->GetTransform()->SetPosition(slot->Position());
    slot->SetItem(item);
    if (autoShow) item->Show();
}

Vector2 Board::Index2Position(Vector2Int index) const {
    return Index2Position(static_cast<float>(index.x), static_cast<float>(index.y));
}

// On a board of 6 by 10, index (0, 9) becomes (-2.5, -2.5) under the root, or (-2.5, 2.5) with
// `ReverseY`.
Vector2 Board::Index2Position(float x, float y) const {
    const float rows = _game->ReverseY ? y - _centerIndex.y : _centerIndex.y - y;
    return _game->Root()->TransformPoint({(x - _centerIndex.x) * TileSize().x, TileSize().y * rows});
}

Vector2 Board::CenterPosition() const {
    return Index2Position(static_cast<float>(_columnCount - 1) * 0.5f, static_cast<float>(_rowCount - 1) * 0.5f);
}

// Undoes `Index2Position`: on that same board (-2.5, -2.5) gives (0, 9) again. With `ReverseY` the
// height is negated first, so both directions agree.
Vector2Int Board::Position2Index(Vector3 worldPosition) const {
    const Vector3 local = _game->Root()->InverseTransformPoint(worldPosition);
    const float height = _game->ReverseY ? -local.y : local.y;
    return Vector2Int::RoundToInt({local.x / TileSize().x + _centerIndex.x, _centerIndex.y - height / TileSize().y});
}

bool Board::IsPositionOnBoard(Vector3 worldPosition, Vector2Int& index) const {
    index = Position2Index(worldPosition);
    return CheckIndexValid(index);
}

bool Board::CheckIndexValid(Vector2Int index) const {
    return index.x >= 0 && index.x < _columnCount && index.y >= 0 && index.y < _rowCount;
}

}  // namespace App::GamePlay
