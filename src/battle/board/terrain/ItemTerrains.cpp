// Terrains that put, change or move the items on their cells.
#include "battle/board/terrain/ItemTerrains.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/HeroIdChange.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "engine/reflect/TypeOf.h"

namespace App::GamePlay::Tiles::Module {

namespace {

/// Lets the effect cover the cells first.
constexpr float SwitchDelay = 0.2f;

}  // namespace

// Puts new items on cells and, before a fight, regrades, replaces or shuffles those already there.
// The creator does its work while it is built; the others wait for
// TerrainSystem::OnBeforeFightStart, which calls the listeners first and the registered switch
// task afterwards. The count-downs rest on a day kept in the saved cache, one per cell for the
// grade change and a single one shared by all switches. That day is written by Init on a fresh
// placement and again when the effect falls due.
TerrainWithTileItemCreator::TerrainWithTileItemCreator(int id, const Ref<TileSlot>& slot) : TileTerrain(id, slot) {
    Create();
}

// Runs from the constructor, so also when a restored level makes its terrains anew; an occupied
// cell keeps its item.
void TerrainWithTileItemCreator::Create() {
    if (!Slot()->Vacant()) return;
    if (const auto item = MakeItem(Math::ToInt(Parameter(0)))) Slot()->Place(item);
}

Ref<TileItem> TerrainWithTileItemCreator::MakeItem(int code) const {
    if (code == CoinCode) return TileFactory::CreateCoin();
    if (code == BoxCode) return TileFactory::CreateBox(Math::ToInt(Parameter(1)), TileItemBox::DrawnOnOpening);
    if (code == ObstacleCode) return TileFactory::CreateObstacle(Math::ToInt(Parameter(1)));
    // Codes 6 to 9 and other unlisted ones make nothing, and Create then leaves the cell empty.
    if (code < 1 || code > RandomHeroCode) return nullptr;

    const Map<int, int> heroes = Game()->AppearHeroes();
    // Code 3 takes the hero at place 2 of the line-up, so the line-up must reach as far as the
    // code asks. Code 5 draws a place at random.
    const int place = code <= LastHeroCode ? code - 1 : Random::Range(0, heroes.Count());
    const int id = heroes.Keys()[place];
    return TileFactory::CreateHero(id, Math::ToInt(Parameter(1)), heroes[id]);
}

TerrainWithHeroLevelChange::TerrainWithHeroLevelChange(int id, const Ref<TileSlot>& slot)
    : TileTerrain(id, slot),
      _gradeOffset(Math::RoundToInt(Parameter(0))),
      _intervalDays(Math::RoundToInt(Parameter(1))),
      _extraParticle(ExtraParticle()) {
    // Shown before a fresh placement records its day, so it counts from the day that was recorded before, if any.
    OnDayChanged(Game()->Day());
}

void TerrainWithHeroLevelChange::Init(bool isRestore) {
    // Yesterday is recorded, so the day of placement counts as 1. With an interval of 3, a terrain
    // placed on day 5 stores 4 and is due on day 8, since 8 - 4 exceeds 3.
    if (!isRestore) Cache()->LastLevelChangedDay.Set(CellKey(), Game()->Day() - 1);
}

int TerrainWithHeroLevelChange::DaysSinceChange(int day) const {
    return day - Cache()->LastLevelChangedDay.GetOrDefault(CellKey());
}

void TerrainWithHeroLevelChange::OnDayChanged(int day) {
    ShowCountDown(_intervalDays, DaysSinceChange(day));
}

void TerrainWithHeroLevelChange::OnBeforeFightStart() {
    const auto game = Game();
    const auto hero = HeroTile();
    if (!hero || DaysSinceChange(game->Day()) <= _intervalDays) return;
    // The day is spent before the grade is checked, so a hero already at its limit still restarts
    // the count. Without a hero nothing is recorded, and the change stays due.
    Cache()->LastLevelChangedDay.Set(CellKey(), game->Day());

    const int grade = hero->GradeConfig()->Grade;
    const int maxGrade = ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(hero->HeroConfig()->Id);
    if (_gradeOffset < 1 ? grade <= 1 : grade >= maxGrade) return;
    // The old item is only queued here; TerrainSystem awaits the queue after all listeners have
    // run. The local reference keeps the hero usable once the slot has let go of it.
    game->DestroyAsyncJob()->AddItem(hero->Owner());
    Slot()->SetItem(nullptr);
    hero->CreateNextGradeHero(Slot()->Index(), _gradeOffset);
    PlayExtraView(_extraParticle);
}

void TerrainWithHeroIdChange::OnBeforeFightStart() {
    const auto hero = HeroTile();
    if (hero && HeroIdChange::Apply(hero)) PlayExtraView();
}

TerrainWithElementsSwitch::TerrainWithElementsSwitch(int id, const Ref<TileSlot>& slot)
    : TileTerrain(id, slot), _intervalDays(Math::RoundToInt(Parameter(0))), _extraParticle(ExtraParticle()) {
    OnDayChanged(Game()->Day());
    // The task is stored by class, so several switches still give one shuffle per fight.
    System()->RegisterBeforeFightStartGlobalTask(TypeOf<TerrainWithElementsSwitch>(), &ProcessBeforeFightStart);
}

void TerrainWithElementsSwitch::Init(bool isRestore) {
    // The day is shared, so a switch placed later restarts the count for those already on the
    // board.
    if (!isRestore) Cache()->LastSwitchDay = Game()->Day() - 1;
}

void TerrainWithElementsSwitch::RemoveDecoration() {
    _intervalDays = 0;
    // Dropped before the base returns the view to the pool, so this terrain cannot play particles
    // that another user may then hold.
    _extraParticle = nullptr;
    TileTerrain::RemoveDecoration();
}

void TerrainWithElementsSwitch::OnDayChanged(int day) {
    // Mends a null view error: a switch row without a ground view or count-down places its terrain and shows none.
    ShowCountDown(_intervalDays, day - Cache()->LastSwitchDay);
}

Task<> TerrainWithElementsSwitch::ProcessBeforeFightStart(Ref<GamePlay::Game> game, CancellationToken token) {
    List<Ref<TileSlot>> slots;
    List<Ref<TerrainWithElementsSwitch>> switches;
    for (const auto& slot : *game->Board()) {
        const auto here = slot->TerrainsOf<TerrainWithElementsSwitch>();
        // A cell that cannot be filled takes no part: its item stays and its switch plays no
        // effect.
        if (here.IsEmpty() || !slot->CanFill()) continue;
        slots.Add(slot);
        switches.AddRange(here);
    }
    const auto cache = game->Board()->TerrainSystem()->CacheData();
    // The empty test must come first, because First() needs a switch. It also ends the task when
    // the switches have gone, as the registration outlives them. The first switch in board order
    // sets the interval for all.
    if (slots.IsEmpty() || game->Day() - cache->LastSwitchDay <= switches.First()->IntervalDays()) co_return;

    cache->LastSwitchDay = game->Day();
    // Empty cells are shuffled along, so a gap can move too. The list is taken before the delay
    // and written back after it; an item placed on one of these cells in between would be
    // overwritten.
    auto items = slots.Select([](const Ref<TileSlot>& slot) { return slot->Item(); });
    Random::Shuffle(items);
    for (const auto& terrain : switches) terrain->PlayExtraView(terrain->_extraParticle);
    co_await Delay(SwitchDelay, token);

    for (int i = 0; i < slots.Count(); ++i) {
        slots[i]->SetItem(items[i]);
        // Mends a failed fight start: a switch cell that stayed empty has no item to move.
        if (items[i]) items[i]->GetTransform()->SetPosition(slots[i]->Position());
    }
}

}  // namespace App::GamePlay::Tiles::Module
