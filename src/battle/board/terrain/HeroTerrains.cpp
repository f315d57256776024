// Attribute terrains and their spreading kinds, stuns, and the cell on which heroes stand idle.
#include "battle/board/terrain/HeroTerrains.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/buffs/hero/HeroControlBuffs.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/HeroTables.h"
#include "config/tables/TileTables.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::Tiles::Module {

namespace {

// Gives cells an effect on the hero who stands there: a changed attribute, a repeated stun or a
// pause in fighting. OnHeroCreated applies lasting effects to a new unit, while
// CancelEffectInFighting and ResumeEffectInFighting take them from and give them to the cell's
// current fighter. The two spreading kinds place copies of their own id through the terrain system
// and record the cells in the shared cache, from which a restored board is rebuilt. Swamps also
// share two flags there, so whichever checks first acts for them all.
bool Accepts(AttackAttributeType filter, const Ref<TileItemHero>& tile) {
    if (filter == AttackAttributeType::All) return true;
    return tile && tile->HeroConfig()->AttackAttribute == static_cast<int>(filter);
}

}  // namespace

TerrainWithHeroAttribute::TerrainWithHeroAttribute(int id, const Ref<TileSlot>& slot)
    : TileTerrain(id, slot),
      _attributeType(static_cast<AttackAttributeType>(Math::RoundToInt(Parameter(0)))),
      _field(static_cast<Buff::HeroAttributeField>(Math::RoundToInt(Parameter(1)))),
      _value(Parameter(2)) {
    // Named with its class because a virtual call in a constructor wouldn't reach a subclass
    // anyway. It sets the extra view for an item that already stands here.
    TerrainWithHeroAttribute::TileItemChanged(slot);
}

void TerrainWithHeroAttribute::RemoveDecoration() {
    // With the amount at 0, later calls that apply or cancel the effect change nothing.
    _value = 0;
    TileTerrain::RemoveDecoration();
}

void TerrainWithHeroAttribute::OnHeroCreated(const Ref<GamePlay::Hero>& hero) {
    if (_attributeType == AttackAttributeType::All || _attributeType == hero->AttackAttributeType()) {
        hero->BuffSet()->ChangeAttribute(_field, _value);
    }
}

void TerrainWithHeroAttribute::TileItemChanged(const Ref<TileSlot>& /*slot*/) {
    if (_terrainExtraView) _terrainExtraView->GetGameObject()->SetActive(HoldsMatchingHero());
}

bool TerrainWithHeroAttribute::HoldsMatchingHero() const {
    const auto tile = HeroTile();
    // The tile is tested first because Accepts passes a missing one when the filter is All. A hero
    // of grade 1 never counts.
    return tile && tile->GradeConfig()->Grade != 1 && Accepts(_attributeType, tile);
}

// The amount is signed: with a value of 10, cancelling adds -10 and resuming adds 10. Both act on
// the fighter present at the call, so cancelling must happen before that hero leaves the cell.
void TerrainWithHeroAttribute::ChangeFighter(float amount) {
    const auto hero = Fighter();
    // Mends a crash: a hero tile without a unit (its grade has no fight template) swapped onto the cell mid-fight.
    if (hero && HoldsMatchingHero()) hero->BuffSet()->ChangeAttribute(_field, amount);
}

TerrainWithScalableHeroAttribute::TerrainWithScalableHeroAttribute(int id, const Ref<TileSlot>& slot)
    : TerrainWithHeroAttribute(id, slot),
      _scalableAttributeType(static_cast<AttackAttributeType>(Math::ToInt(Parameter(3)))) {}

void TerrainWithScalableHeroAttribute::Init(bool isRestore) {
    if (!isRestore) return;
    for (const auto& [key, id] : Cache()->ScalableHeroAttributeTerrains) {
        System()->TryCreateTerrain(TileTerrainCacheData::StringToVector2Int(key), id, false);
    }
}

void TerrainWithScalableHeroAttribute::RemoveDecoration() {
    TerrainWithHeroAttribute::RemoveDecoration();
    // Otherwise the next restore would bring the removed terrain back.
    Cache()->ScalableHeroAttributeTerrains.Remove(CellKey());
}

void TerrainWithScalableHeroAttribute::OnMatched(const List<Vector2Int>& matchedIndexes) {
    // The first cell speaks for the whole match, so the list mustn't be empty.
    const auto first = Game()->Board()->Item(matchedIndexes.First());
    if (!Accepts(_scalableAttributeType, first->GetComponent<TileItemHero>())) return;
    for (const Vector2Int index : matchedIndexes) {
        // A cell that can't take the terrain is passed over and not recorded; the others still get
        // theirs.
        if (!System()->TryCreateTerrain(index, Id(), false)) continue;
        Cache()->ScalableHeroAttributeTerrains.Set(TileTerrainCacheData::Vector2IntToString(index), Id());
    }
}

void TerrainWithSwamp::Init(bool isRestore) {
    _eventSubscriber.Subscribe<GameLeftStepChangedEvent>(Bind(this, &TerrainWithSwamp::OnGameLeftStepChanged), Game());
    const auto cache = Cache();
    if (isRestore) {
        // SwampCells returns a list of its own, so the record may change while new swamps are
        // created.
        for (const Vector2Int cell : SwampCells()) System()->TryCreateTerrain(cell, Id(), false);
        // A swamp whose cell isn't marked in the record was cleared before the save, so it takes
        // itself off again.
        if (!cache->CurrentSwampIndexes.GetOrDefault(CellKey())) System()->RemoveTerrain(Slot()->Index(), this);
    } else {
        cache->CurrentSwampIndexes.Set(CellKey(), true);
    }
    // A new swamp waits for the next spent step before any growth.
    cache->SwampCopyChecked = true;
}

void TerrainWithSwamp::RemoveDecoration() {
    TerrainWithHeroAttribute::RemoveDecoration();
    // SwampCells skips a cell marked false, so the swamp is neither copied from nor restored.
    Cache()->CurrentSwampIndexes.Set(CellKey(), false);
    _eventSubscriber.Dispose();
}

void TerrainWithSwamp::Update(float /*deltaTime*/) {
    const auto game = Game();
    // Growth waits for the board to rest, because a match later in the same move may still clear a
    // swamp and prevent it.
    if (game->Loaded() && game->OperationFinished() && !game->FightGround()->Fighting()) CheckSwamp();
}

void TerrainWithSwamp::OnMatched(const List<Vector2Int>& matchedIndexes) {
    const Vector2Int index = Slot()->Index();
    if (!matchedIndexes.Contains(index)) return;
    // Tells all swamps that one was cleared, which stops the growth for this step.
    Cache()->MatchedOnSwamp = true;
    const auto game = Game();
    System()->RemoveTerrain(index, this);
    game->GoalCenter()->SetCountStatisticsByTypeParam(_config->Type, 1);
}

void TerrainWithSwamp::OnDayChanged(int /*day*/) {
    // A check still open from the day before is dropped.
    Cache()->SwampCopyChecked = true;
}

List<Vector2Int> TerrainWithSwamp::SwampCells() const {
    List<Vector2Int> cells;
    for (const auto& [key, isSwamp] : Cache()->CurrentSwampIndexes) {
        if (isSwamp) cells.Add(TileTerrainCacheData::StringToVector2Int(key));
    }
    return cells;
}

void TerrainWithSwamp::OnGameLeftStepChanged(const GameLeftStepChangedEvent& event) {
    // Only a spent step calls for a check: 5 to 4 does, 4 to 6 doesn't. Each swamp hears the event
    // and sets the same flags, so repeats do no harm. It must come before the step's matches are
    // reported, or it would wipe out MatchedOnSwamp.
    if (event.OriginStep() <= event.CurrentStep()) return;
    Cache()->MatchedOnSwamp = false;
    Cache()->SwampCopyChecked = false;
}

void TerrainWithSwamp::CheckSwamp() {
    const auto cache = Cache();
    if (cache->SwampCopyChecked) return;
    if (!cache->MatchedOnSwamp) {
        auto cells = SwampCells();
        Random::Shuffle(cells);
        // Stops at the first swamp that manages a copy, so three swamps still grow by one cell,
        // and a swamp with no free side passes the turn on.
        cells.Any([&](Vector2Int cell) { return TryCopy(cell); });
    }
    // Set even if nothing could grow, so the other swamps don't try again for this step.
    cache->SwampCopyChecked = true;
}

bool TerrainWithSwamp::TryCopy(Vector2Int cell) {
    List<Vector2Int> sides = {Vector2Int::Left, Vector2Int::Right, Vector2Int::Up, Vector2Int::Down};
    Random::Shuffle(sides);
    // Sides beyond the edge aren't sorted out here; TryCreateTerrain's answer decides.
    return sides.Any([&](Vector2Int side) { return System()->TryCreateTerrain(cell + side, Id(), false); });
}

// The cycle runs from the start of one stun to the start of the next: with a stun of 2 seconds and
// a wait of 5, stuns come at about 5, 12 and 19 seconds.
TerrainWithHeroStunBuff::TerrainWithHeroStunBuff(int id, const Ref<TileSlot>& slot)
    : TileTerrain(id, slot), _duration(Parameter(0)), _firstCycle(Parameter(1)), _cycle(_firstCycle + _duration) {}

void TerrainWithHeroStunBuff::StartFight() {
    _fighting = true;
    // Each fight begins with the full first wait, whatever was left from the last.
    _timeCount = _firstCycle;
}

void TerrainWithHeroStunBuff::Update(float deltaTime) {
    if (!_fighting) return;
    if (_timeCount > 0) {
        _timeCount -= deltaTime;
        return;
    }
    // Restarted even if no hero is here, so one who arrives later waits for the next turn of the
    // cycle.
    _timeCount = _cycle;
    if (const auto hero = Fighter()) Stun(*hero);
}

void TerrainWithHeroStunBuff::Stun(GamePlay::Hero& hero) {
    constexpr auto Type = Buff::HeroBuffType::Stun;
    hero.BuffSet()->AddBuff<Buff::HeroStunBuff>({.Duration = _duration, .Delay = 0, .HeroColor = Color::White},
                                                {.EffectPrefab = _config->ExtraPrefab, .TintColor = Color::White}, this,
                                                static_cast<int>(Type), Type);
}

void TerrainWithHeroStunBuff::CancelEffectInFighting() {
    if (const auto hero = Fighter()) hero->BuffSet()->RemoveBuff(GetHeroBuffCasterID());
}

void TerrainWithHeroCanNotAttack::OnHeroCreated(const Ref<GamePlay::Hero>& hero) {
    // Needs no test of its own state, unlike the rope cage: it holds for as long as the terrain is
    // there.
    SetFightPaused(hero, true);
}

void TerrainWithHeroCanNotAttack::CancelEffectInFighting() {
    // Frees the fighter on the cell, who would otherwise stay paused after moving elsewhere.
    SetFightPaused(Fighter(), false);
}

void TerrainWithHeroCanNotAttack::ResumeEffectInFighting() {
    SetFightPaused(Fighter(), true);
}

}  // namespace App::GamePlay::Tiles::Module
