// Assembles the kinds of tile item from their components.
#include "battle/board/TileFactory.h"

#include "battle/board/BoardSupport.h"
#include "battle/board/items/ItemPresentation.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/board/items/TileItemCoin.h"
#include "battle/board/items/TileItemGuardianHero.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/items/TileItemObstacle.h"

namespace App::GamePlay {

using namespace Tiles::Module;
using Tiles::TileItem;

namespace {

// The fold adds the components from left to right, and that order decides which of them answers
// when two share a capability. Each `Init` below comes after it, when the component already has
// its owner.
template <class... Components>
Ref<TileItem> Assemble() {
    Ref<TileItem> item = TileItem::Create();
    (item->AddComponent<Components>(), ...);
    return item;
}

}  // namespace

// A grade above the cap is lowered without a report: 5 for a hero whose highest is 4 makes grade
// 4. There is no lower bound here.
Ref<TileItem> TileFactory::CreateHero(int heroID, int grade, int level) {
    Ref<TileItem> item = Assemble<TileItemHero, ZoomCreate, ZoomDestroy, SpriteOutlineHighlight>();
    item->GetComponent<TileItemHero>()->Init(heroID, Math::Min(grade, BoardSupport::MaxGradeOf(heroID)), level);
    return item;
}

// The one kind without an `Init`, since a coin takes no parameters.
Ref<TileItem> TileFactory::CreateCoin() {
    return Assemble<TileItemCoin, ZoomCreate, ZoomDestroy, SpriteOutlineHighlight>();
}

// `ZoomCreate` stands before `TileItemBox`, so it answers first for whatever both can do.
Ref<TileItem> TileFactory::CreateBox(int grade, int id) {
    Ref<TileItem> item = Assemble<ZoomCreate, TileItemBox>();
    item->GetComponent<TileItemBox>()->Init(grade, id);
    return item;
}

Ref<TileItem> TileFactory::CreateGuardianHero(int heroID, int level) {
    Ref<TileItem> item = Assemble<TileItemGuardianHero, ZoomCreate, ZoomDestroy>();
    item->GetComponent<TileItemGuardianHero>()->Init(heroID, level);
    return item;
}

// Having `TileItemObstacle` among its components is what makes `CanDestroyDirectly` false for the
// item.
Ref<TileItem> TileFactory::CreateObstacle(int startHp) {
    Ref<TileItem> item = Assemble<TileItemObstacle, ZoomCreate, ZoomDestroy, SpriteOutlineHighlight>();
    item->GetComponent<TileItemObstacle>()->Init(startHp);
    return item;
}

}  // namespace App::GamePlay
