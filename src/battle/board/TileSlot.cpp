// One cell of the board, and its counterpart beside the board.
#include "battle/board/TileSlot.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/board/terrain/TileTerrain.h"
#include "config/tables/ChapterTables.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Tiles {

using namespace Module;
using BoardSupport::ViewConst;

namespace {

// Expects a corner: any x other than 0 counts as the right side, any y other than 0 as the lower
// one. On a board of 5 by 6, (0,0) gives `LU` and (4,5) gives `RD`.
Ref<AssetRef> CornerMask(Vector2Int corner) {
    if (corner.x == 0) return corner.y == 0 ? ViewConst()->BoardCornerMaskLU : ViewConst()->BoardCornerMaskLD;
    return corner.y == 0 ? ViewConst()->BoardCornerMaskRU : ViewConst()->BoardCornerMaskRD;
}

// Reuses the renderer when there is one, so a repeated refresh replaces the picture.
void SetBackground(const Ref<GameObject>& view, const Ref<AssetRef>& picture, int sortingOrder) {
    const auto renderer = view->GetOrAddComponent<SpriteRenderer>();
    renderer->SetSprite(picture->Load<Sprite>());
    renderer->SetSortingOrder(sortingOrder);
}

}  // namespace

// An item already in the slot learns the new index too, so the two never disagree after the slot
// is renumbered.
void TileSlot::Init(const Ref<GamePlay::Game>& game, Vector2Int index) {
    _index = index;
    if (_item) _item->SetIndex(index);
    _game = game;
}

// The index names the object and the board gives its position, so `Init` must come first.
void TileSlot::Load() {
    _gameObject = GameObject::Create(Format("{0}", _index.ToString()), _game->Root());
    RefreshTileBackground();
    RefreshPosition();
}

void TileSlot::Update(float) {}

// Needs the renderer that `RefreshTileBackground` adds, so it may run only after `Load`. It also
// depends on the board's size: the last column and row are one less than that.
void TileSlot::RefreshCorner() {
    const Vector2Int last = _game->Board()->Size() - Vector2Int::One;
    const bool isCorner = (_index.x == 0 || _index.x == last.x) && (_index.y == 0 || _index.y == last.y);
    _gameObject->GetComponent<SpriteRenderer>()->MaskInteraction =
        isCorner ? SpriteMaskInteraction::VisibleInsideMask : SpriteMaskInteraction::None;
    if (!isCorner) return;

    const auto mask = _gameObject->GetOrAddComponent<SpriteMask>();
    mask->SetSprite(CornerMask(_index)->Load<Sprite>());
    mask->IsCustomRangeActive = true;
    // Limits the mask to the orders around the slot's own background, so that it does not cut
    // pictures drawn well above or below.
    mask->BackSortingOrder = SortingOrder - 1;
    mask->FrontSortingOrder = SortingOrder + 1;
}

void TileSlot::RefreshTileBackground() {
    const Ref<SceneConfig>& scene = _game->CurrentScene();
    // Neighbouring cells differ by one in the sum, which makes a chequered board: (2,3) sums to 5
    // and takes `TileSprite2`.
    const bool isOdd = (_index.x + _index.y) % 2 != 0;
    SetBackground(_gameObject, isOdd ? scene->TileSprite2 : scene->TileSprite1, SortingOrder);
}

void TileSlot::RefreshPosition() {
    _gameObject->GetTransform()->SetPosition(Position());
}

Vector2 TileSlot::Position() const {
    return _game->Board()->Index2Position(_index);
}

// Replaces the item without recycling the old one, which stays with the caller. Null empties the
// slot, and the terrains hear of that too.
void TileSlot::SetItem(Ref<TileItem> item) {
    // Setting the same item again, or emptying an empty slot, tells the terrains nothing.
    if (item == _item) return;
    _item = std::move(item);
    if (_item) _item->SetIndex(_index);
    // Called last, so that a listener reading the slot finds the new item with its index set.
    for (const auto& listener : TerrainsOf<ITileItemChangeListener>()) listener->TileItemChanged(this);
}

// The transform exists only after `Load`, so the item must have a view. It is placed before it is
// shown, and enters the slot last, so listeners meet it complete.
void TileSlot::Place(const Ref<TileItem>& item) {
    item->Load(Game());
    item->GetTransform()->SetPosition(Position());
    item->Show();
    SetItem(item);
}

// One refusing terrain is enough to block the slot; with no such terrain it can be filled.
bool TileSlot::CanFill() const {
    return TerrainsOf<ISlotCanFillModifier>().All([](const auto& terrain) { return terrain->CanFill(); });
}

bool TileSlot::Interactable() const {
    return TerrainsOf<ISlotInteractableModifier>().All([](const auto& terrain) { return terrain->SlotMovable(); });
}

// Null means that there is no battle, board or terrain system yet, which callers must tell from an
// empty list.
ListRef<Ref<TileTerrain>> TileSlot::Terrain() const {
    if (!_game || !_game->Board() || !_game->Board()->TerrainSystem()) return nullptr;
    return _game->Board()->TerrainSystem()->Item(_index);
}

// Treats a missing terrain system like a cell without terrain.
bool TileSlot::HasTerrain() const {
    const auto terrains = Terrain();
    return terrains && !terrains->IsEmpty();
}

// Uses one picture whatever the index, with no chequered pattern, and sets the scale along with
// it.
void GuardianTileSlot::RefreshTileBackground() {
    SetBackground(GetGameObject(), ViewConst()->GuardianTileSlotImage, SortingOrder);
    GetGameObject()->GetTransform()->SetLocalScale(_gameObjectScale);
}

}  // namespace App::GamePlay::Tiles
