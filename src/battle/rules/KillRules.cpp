// Rules that answer the death of an enemy, or the final battle.
#include "battle/rules/KillRules.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Rules {

namespace {

/// Under which the statistics count energy from kills.
constexpr const char* KillEnergySource = "4";
constexpr float FinalEnemyColumn = 2;

/// Counts one kill, and tells whether it completes a period. A period of 0 never ends.
bool CountKill(int& kills, int period) {
    return period != 0 && Math::Remainder(++kills, period) == 0;
}

}  // namespace

void AddEnemyAfterKillEnemyRule::Init() {
    EnemyDeadProcessRule::Init();
    Listen<GameDayPassedEvent>(Bind(this, &AddEnemyAfterKillEnemyRule::OnGameDayPassedEvent));
}

void AddEnemyAfterKillEnemyRule::OnGameDayPassedEvent() {
    _currentKillCount = _createBossCount = _createEnemyCount = 0;
}

void AddEnemyAfterKillEnemyRule::Process(const EnemyDeadEvent& /*evt*/) {
    const auto game = TargetGame(_camp);
    if (!game || !game->FightGround()->Fighting() || game->EnemyRefresher()->AliveEnemies().IsEmpty()) return;
    if (LimitReached()) return;
    // The kills are counted also with a period of 0, which never spawns.
    ++_currentKillCount;
    if (_killCount == 0 || Math::Remainder(_currentKillCount, _killCount) != 0) return;
    const List<int> candidates = Candidates(*game->ChapterWave());
    if (candidates.IsEmpty()) return;
    for (int i = 0; i < _enemyCount && !LimitReached(); ++i) {
        Spawn(game, Random::Pick(candidates));
        ++(_enemyType == ConfigEnemyType ? _createEnemyCount : _createBossCount);
    }
}

bool AddEnemyAfterKillEnemyRule::LimitReached() const {
    return (_enemyType == ConfigBossType && _createBossCount >= CreateBossCountLimit) ||
           (_enemyType == ConfigEnemyType && _createEnemyCount >= CreateEnemyCountLimit);
}

List<int> AddEnemyAfterKillEnemyRule::Candidates(const ChapterSource::IChapterWave& wave) const {
    List<int> ids;
    for (const auto& group : wave.EnemyGroupInfos()) ids.Add(group.ID);
    for (const auto& fixed : wave.FixedEnemyGroupInfos()) ids.Add(fixed.ID);
    return ids.Where([&](int id) {
        const auto row = ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(id);
        // A wave entry without a row would throw here, inside another enemy's death.
        return row && row->Type == _enemyType;
    });
}

void AddEnemyAfterKillEnemyRule::Spawn(const Ref<GamePlay::Game>& game, int id) {
    const auto enemy = game->EnemyRefresher()->CreateEnemy(id);
    // The spawner makes none for an id it cannot build, which would throw here, inside another enemy's death.
    if (!enemy) return;
    const int column = Random::Range(0, game->Board()->ColumnCount());
    enemy->InitMove(game->Board(), static_cast<float>(column), 0);
    enemy->GetTransform()->SetPosition(GetDefaultStartPosition(game, column));
    enemy->GetGameObject()->SetActive(true);
}

Vector3 AddEnemyAfterKillEnemyRule::GetDefaultStartPosition(const Ref<GamePlay::Game>& game, int column) {
    return game->Board()->Index2Position(static_cast<float>(column), game->EnemyAppearPositionY());
}

void EnemyDeadAddShieldBuffToHeroRule::Process(const EnemyDeadEvent& evt) {
    constexpr auto Shield = Buff::HeroBuffType::Shield;
    const auto killer = As<Hero>(evt.Killer());
    if (!killer || !Matches(_heroAttackAttributeFilter, killer->HeroConfig()->AttackAttribute)) return;
    // The fighting hero's own grade counts here, and a dead hero is no exception.
    List<Ref<Hero>> candidates;
    for (const auto& tile : BoardHeroes(Game())) {
        const Ref<Hero> hero = tile->Hero();
        if (hero && hero->Grade() > 1 && !hero->BuffSet()->GetBuffsByType(Shield).MoveNext()) candidates.Add(hero);
    }
    if (candidates.IsEmpty() || !Roll(_random)) return;
    AddShield(Random::Pick(candidates), _count, _duration, static_cast<int>(Shield));
}

void KillEnemyAddLordEnergyRule::Process(const EnemyDeadEvent& /*evt*/) {
    if (CountKill(_currentKill, _count))
        Game()->LordItem()->RestoreEnergy(static_cast<float>(_energyValue), KillEnergySource);
}

void KillEnemyHealTowerRule::Process(const EnemyDeadEvent& /*evt*/) {
    if (CountKill(_currentKill, _count)) Game()->Tower()->Heal(_healValue);
}

void LordKillEnemyRandomAddEnergyRule::Process(const EnemyDeadEvent& evt) {
    const auto killer = As<Lord>(evt.Killer());
    const auto lordItem = Game()->LordItem();
    if (!killer || killer->Root() != lordItem || !Roll(_randomRatio)) return;
    lordItem->RestoreEnergy(static_cast<float>(_energyValue), KillEnergySource);
}

void EnemyDeadHealHeroHpRule::Process(const EnemyDeadEvent& evt) {
    const auto row = evt.Enemy()->Config();
    if (!Matches(_enemyType, row->Type) || _excludeEnemyIDs.Contains(row->Id)) return;
    auto heroes = Fighters(Game());
    heroes.SortBy([](const Ref<Hero>& hero) { return hero->TileIndex().x; });
    for (const auto& hero : heroes) hero->AddHp(Math::CeilToInt(_healRatio * static_cast<float>(hero->MaxHp())));
}

void GameFinalBattleRule::Init() {
    Listen<FinalBattleEvent>(Bind(this, &GameFinalBattleRule::OnFinalBattle));
}

void GameFinalBattleRule::OnFinalBattle() {
    const auto game = Game();
    const auto enemy = game->FightGround()->Fighting() ? game->EnemyRefresher()->CreateEnemy(_enemyID) : nullptr;
    // Also an id that the spawner cannot build, which would throw here.
    if (!enemy) return;
    enemy->GetGameObject()->SetActive(true);
    enemy->GetTransform()->SetPosition(game->EnemyRefresher()->GetDefaultStartPosition(FinalEnemyColumn));
}

}  // namespace App::GamePlay::Rules
