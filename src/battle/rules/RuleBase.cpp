// The base of all battle rules, and one base for each moment that several of them wait for.
#include "battle/rules/RuleBase.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/buffs/hero/HeroShieldBuffs.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyEvents.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Rules {

// The centre is stored before Init runs, so an override of Init can already rely on it. Init is
// virtual and called from here, not from a constructor, so the derived rule is complete by then. A
// second call would run Init again.
void RuleBase::SetRuleCenter(const Ref<Rules::RuleCenter>& ruleCenter) {
    _ruleCenter = ruleCenter;
    Init();
}

Ref<IEventSender> RuleBase::Sender() const {
    return Game();
}

// Each camp other than Rival means the rule's own game. The rival's is looked up at every call,
// and AddEnemyAfterKillEnemyRule tests the result for null before use.
Ref<Game> RuleBase::TargetGame(Camp camp) const {
    return camp == Camp::Rival ? GameManager::Instance()->GetRivalGame(Game()) : Game();
}

bool RuleBase::Roll(float chance) {
    constexpr int Percent = 100;
    return Random::Range(0, Percent) <= Math::FloorToInt(chance * Percent);
}

// Returns tiles, not fighters: a tile is listed even if its Hero() is null, dead or of grade 1, so
// callers check what they need. The game is a parameter, so a rival's board can be read as well.
RuleBase::HeroTiles RuleBase::BoardHeroes(const Ref<GamePlay::Game>& game, int attributeFilter) {
    HeroTiles tiles;
    for (const auto& slot : *game->Board()) {
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        if (tile && Matches(attributeFilter, tile->HeroConfig()->AttackAttribute)) tiles.Add(tile);
    }
    return tiles;
}

List<Ref<Hero>> RuleBase::Fighters(const Ref<GamePlay::Game>& game, int attributeFilter) {
    List<Ref<Hero>> fighters;
    for (const auto& tile : BoardHeroes(game, attributeFilter)) {
        // The null test must come before Dead(). The grade is the one in the tile's config, and a
        // tile of grade 1 yields no fighter.
        if (tile->Hero() && !tile->Hero()->Dead() && tile->GradeConfig()->Grade > 1) fighters.Add(tile->Hero());
    }
    return fighters;
}

void RuleBase::AddShield(const Ref<Hero>& hero, int count, float duration, int distinctID) {
    hero->BuffSet()->AddBuff<Buff::HeroShieldBuff>(
        {.Duration = duration, .Count = count},
        {.EffectPrefab = AssetRef::Parse(EffectPath), .TintColor = Color::White}, hero, distinctID,
        Buff::HeroBuffType::Shield);
}

// Goes by the battle's hero ids, so the board does not matter. The caller supplies the table and
// can keep it between calls, as HeroAttributeModifyByAppearRule does.
int RuleBase::CountBattleHeroes(const HeroConfigTable& heroConfigTable, int attributeFilter) const {
    return Game()->AppearHeroes().Keys().CountIf(
        [&](int id) { return Matches(attributeFilter, heroConfigTable.GetRowData(id)->AttackAttribute); });
}

void EnemyCreatedProcessRule::Init() {
    Listen<EnemyCreatedEvent>(Bind(this, &EnemyCreatedProcessRule::Process));
}

void EnemyDamageProcessRule::Init() {
    Listen<EnemyDamageEvent>(Bind(this, &EnemyDamageProcessRule::Process));
}

// Process is virtual, so the binding reaches the derived rule's version. A rule that overrides
// Init must call this one as well, as AddEnemyAfterKillEnemyRule does, or its Process is never
// bound.
void EnemyDeadProcessRule::Init() {
    Listen<EnemyDeadEvent>(Bind(this, &EnemyDeadProcessRule::Process));
}

void BeforeFightStartProcessRule::Init() {
    Listen<GameFightStartedEvent>(Bind(this, &BeforeFightStartProcessRule::Process));
}

void TransferEndProcessRule::Init() {
    Listen<GameSceneTransferEndEvent>(Bind(this, &TransferEndProcessRule::Process));
}

// Binds the start event alone; a rule that must act at another moment too has to override Init.
void GameStartRule::Init() {
    Listen<GameWillStartEvent>(Bind(this, &GameStartRule::OnGameWillStart));
}

// Rules that need a second event, such as HeroAttributeModifyOnTransferEndRule, derive from
// RuleBase and register this one themselves.
void HeroCreatedRule::Init() {
    Listen<Tiles::Module::HeroCreatedEvent>(Bind(this, &HeroCreatedRule::OnHeroCreated));
}

}  // namespace App::GamePlay::Rules
