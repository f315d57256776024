// An enemy of the two-board modes that sends out likenesses of the other side's extra heroes.
#include "battle/units/heroes/HeroBarrack.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/sheets/VersusConsts.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::AI {

namespace {

// Summons enemies that look like the rival side's extra heroes, one slot after another.
// `OnStartFight` turns each configured key into a summon record, and `OnUpdate` waits out the
// cooldown, takes the next record and computes its strength from the time since the fight began.
// `CreateEnemy` then places the enemy and gives it the hero's picture. An empty record list means
// that there is nothing to summon, and `OnUpdate` relies on that to stay idle.
constexpr int SummonsPerGrade = 3;

// Logistic growth from about `base` towards `base * (1 + limit)` for a positive steepness. With
// base 100 and limit 2, the midpoint gives 100 * (1 + 2 / 2) = 200, and much later times approach
// 300.
int Grown(int base, float limit, float steepness, float secondsPastMidpoint) {
    return Math::ToInt(base * (1 + limit / (1 + std::exp(-steepness * secondsPastMidpoint))));
}

/// A summon of the record's hero, with the growth constants of its quality.
Ref<HeroBarrack::SummonData> MakeSummonData(const ChapterSource::HeroData& hero) {
    const auto data = New<HeroBarrack::SummonData>();
    data->HeroData = hero;
    data->HeroConfig = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(hero.ID);
    data->BarrackConfig = ConfigManager::GetConfig<BarrackHeroConfigTable>()->GetRowData(hero.ID);
    // The barrack row names the enemy to create, so it must be loaded first and must exist for
    // each hero that can be summoned.
    data->SummonConfig = ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(data->BarrackConfig->EnemyId);
    data->LevelConfig = ConfigManager::Instance()->HeroLevelRef()->GetHeroLevelConfig(hero.ID, hero.Level);

    const auto constants = ConfigManager::GetConfig<LegionWarGamePlayConst>();
    // Qualities count from 1 while the constant lists count from 0, so quality 3 reads entry 2.
    const int quality = data->HeroConfig->Quality - 1;
    data->HeroMonsterHpLimit = constants->HeroMonsterHPLimit[quality];
    data->HeroMonsterHpFactor = constants->HeroMonsterHPFactor[quality];
    data->HeroMonsterAttackLimit = constants->HeroMonsterATKLimit[quality];
    data->HeroMonsterAttackFactor = constants->HeroMonsterATKFactor[quality];
    data->HeroMonsterGrowthTime = static_cast<float>(constants->HeroMonsterGrowthTime[quality]);
    return data;
}

}  // namespace

void HeroBarrack::OnStartFight(const Ref<GamePlay::Game>& game) {
    EnemyAIBase::OnStartFight(game);
    // Mends a barrack without rival heroes throwing at every frame, or summoning the heroes of an earlier fight.
    _summonData.Clear();

    Ref<GamePlay::Game> rival;
    if (!Behaviors::BehaviorGameUtility::TryGetGame(Behaviors::GameFlag::Rival, Game(), rival)) return;
    const auto heroes = rival->ChapterDataSource()->ExtraHeroes();
    if (!heroes || heroes->IsEmpty()) return Log::Error("Rival Hero is null");

    _attackCoolingTimeFactor = ConfigManager::GetConfig<LegionWarGamePlayConst>()->BarrackCoolingTimeFactor;
    for (const int key : _heroIndexes) {
        const ChapterSource::HeroData* hero = heroes->Find(key);
        // A key without a rival hero still takes a slot, as an empty entry, so the list stays in
        // step with `_heroIndexes`.
        _summonData.Add(hero ? MakeSummonData(*hero) : nullptr);
    }
    _timeInterval = _coolDownTime = _totalTime = 0;
    _summonCount = 0;
    _currentHero = Random::Range(0, _summonData.Count());
}

void HeroBarrack::OnUpdate() {
    // Mends a barrack without rival heroes failing at every frame on slots it never made.
    if (_summonData.IsEmpty()) return;
    _timeInterval += Time::DeltaTime();
    _totalTime += Time::DeltaTime();
    // The cooldown starts at 0, so the first frame with any elapsed time already summons.
    if (_timeInterval <= _coolDownTime) return;

    const Ref<SummonData> data = _summonData[_currentHero];
    _currentHero = (_currentHero + 1) % _summonData.Count();
    _timeInterval = _coolDownTime = 0;
    // An empty slot costs no cooldown: both timers are 0 by now, and the next frame goes on with
    // the following slot.
    if (!data) return;

    const HeroLevelConfig& level = *data->LevelConfig;
    // The hero just summoned sets the wait for the next slot. An interval of 1.5 at quality 4 with
    // a factor of 2 gives 12 seconds.
    _coolDownTime = level.AttackInterval * data->HeroConfig->Quality * _attackCoolingTimeFactor;
    // Measured on the whole fight, not on the slot, so a late summon is strong even if its hero
    // appears for the first time.
    const float pastMidpoint = _totalTime - data->HeroMonsterGrowthTime / 2;
    const int maxHp = Grown(level.Hp, data->HeroMonsterHpLimit, data->HeroMonsterHpFactor, pastMidpoint);
    const int attack =
        Grown(level.AttackDamage, data->HeroMonsterAttackLimit, data->HeroMonsterAttackFactor, pastMidpoint);
    // Summons 0 to 2 get grade 1, summons 3 to 5 grade 2, and so on. The count is shared by all
    // slots and skips empty ones.
    CreateEnemy(*data, maxHp, attack, _summonCount++ / SummonsPerGrade + 1);
}

void HeroBarrack::CreateEnemy(const SummonData& data, int maxHp, int attack, int grade) {
    const Ref<Enemy> enemy = Game()->EnemyRefresher()->CreateEnemy(data.SummonConfig->Id, Owner());
    if (!enemy) return;

    enemy->AddMaxHp(maxHp);
    enemy->InitMove(Game()->Board(), Random::Range(static_cast<float>(_startCul), static_cast<float>(_endCul)), 0);
    enemy->SetHeroAttack(attack);
    // Mends a summon without a sprite renderer staying listed and inactive, so that the fight waited for it.
    if (const auto sprite = enemy->GetComponentInChildren<SpriteRenderer>(true)) {
        const auto& grades = ConfigManager::Instance()->HeroGradeRef();
        // The grade affects only the picture, shown one higher and capped: with a top grade of 5,
        // grade 1 shows 2 and grade 5 stays at 5.
        const int shownGrade = Math::Min(grades->GetMaxGrade(data.HeroData.ID), grade + 1);
        sprite->SetSprite(grades->GetHeroSpriteByGrade(data.HeroData.ID, shownGrade, data.HeroData.SkinID));
    }
    // Comes last, so that the enemy is activated with its place, attack and picture already set.
    enemy->GetGameObject()->SetActive(true);
}

}  // namespace App::GamePlay::AI
