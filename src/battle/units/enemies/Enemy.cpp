/*
 * Runs one enemy from its spawn to its death. `Init` binds the object to a battle and resets it
 * from its table row, but hit points and attack values come from the formula setters, which read
 * that row and so must be called after it. `Update` then advances the buffs, tests the finish line
 * and tells the AI components about speed changes. `_finalHp` holds the scaled maximum for each
 * stage, while `_hp` and `_maxHp` describe the current one. Buffs are worked in when speed or
 * attack is asked for, so the base values stay free of them.
 */
#include "battle/units/enemies/Enemy.h"
#include "base/Random.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/EnemyResistanceSet.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/EnemyEvents.h"
#include "battle/units/enemies/EnemyTextBubble.h"
#include "battle/units/enemies/IEnemyAI.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "engine/physics/Collider2D.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/EnemyHpProgress.h"

namespace App::GamePlay {

using Buff::EnemyAttributeField;

namespace {

constexpr float BubbleSeconds = 3;
constexpr float DeathEffectSeconds = 0.8f;
// Slowing effects alone cannot stop a living enemy: a full deceleration still leaves this rate.
constexpr float MinSpeedRate = 0.05f;
constexpr float MaxSpeedRate = 10;
// Keeps the divisor above zero when speed-ups outweigh the slowing, as 1 - 2 would make it
// negative.
constexpr float MinSlowDivisor = 0.01f;

// Mends a boss scaled past the range of an integer coming out with the lowest integer, dead at once.
int ScaleHp(int hp, float ratio) {
    // Rounds up, so 15 at a ratio of 1.1 gives 17. The comparison is made in double because a
    // float cannot hold the largest int exactly and would round it up, out of range.
    return Math::CeilToInt(Math::Min<double, double>(ratio * hp, Math::IntMax));
}

}  // namespace

void Enemy::Awake() {
    ColliderRadius = GetComponent<CircleCollider2D>()->Radius();
    _criticalDefaultDamageRate = ConfigManager::GetConfig<GameViewConst>()->CritDamage;
}

void Enemy::Init(const Ref<EnemyConfig>& config, const Ref<GamePlay::Game>& game) {
    SetGame(game);
    _config = config;
    _stage = 0;
    _lastStage = config->Hp.Count() - 1;
    _hasEndlessStages = config->ExtraType.Contains(EndlessStages);

    _speedSlowDownCoefficient = game->GetGamePlayConst()->SpeedSlowDownCoefficient;
    _arriveYPoint = game->Tower()->Y();
    _initialSpeed = Random::Range(config->Speed.Field1, config->Speed.Field2);
    GetTransform()->SetLocalScale(Vector3::One * Random::Range(config->Scale.Field1, config->Scale.Field2));

    for (const auto& behaviour : GetComponents<AI::IEnemyAI>()) {
        if (behaviour) behaviour->OnStartFight(game);
    }
    if (!_resistanceSet) _resistanceSet = New<EnemyResistanceSet>();
    _resistanceSet->Init(config);
    // Passes a full bar instead of the real ratio, since this method sets no hit points.
    if (IsBoss()) AddHpProgress(1);
    if (!config->AppearBubble.empty()) EnemyTextBubble::Create(game, config->AppearBubble, this, BubbleSeconds);

    // Read before the new set exists: a reused object reads its last life's set, a new one has none and reads 1.
    _preSpeedRate = SpeedRate();
    _buffSet = New<Buff::EnemyBuffSet>(this);
    CountHeroes();
    if (!_enemyDeathEffect) _enemyDeathEffect = game->ChapterDataSource()->EnemyDeathEffect();
}

// Takes a snapshot of the board that later changes do not touch. Heroes of grades 1, 1 and 3 give
// two of minimum grade, one fighter and a total grade of 5.
void Enemy::CountHeroes() {
    _fighterCount = _minGradeHeroCount = _totalGrade = 0;
    for (const auto& slot : *Game()->Board()) {
        const auto hero = slot->GetComponent<Tiles::Module::TileItemHero>();
        if (!hero) continue;
        ++(hero->GradeConfig()->Grade > 1 ? _fighterCount : _minGradeHeroCount);
        _totalGrade += hero->GradeConfig()->Grade;
    }
}

// Starts a single mover: the one that calls itself main, or else the first. False means that the
// object has none and will not be set moving here.
bool Enemy::InitMove(const Ref<Board>& board, float column, float row) {
    const auto movers = GetComponents<AI::IEnemyMoveInitiator>();
    if (movers.IsEmpty()) return false;
    const auto main = movers.Find([](const auto& mover) { return mover->MainInitiator(); });
    (main ? main : movers.First())->InitMove(board, column, row);
    return true;
}

void Enemy::Recycle() {
    // Mends buffs that reached the enemy after its death living on, and acting, once it is back in its pool.
    if (_buffSet) _buffSet->Clear();
    UnitEffects::Recycle(GetGameObject());
}

int Enemy::ID() const {
    return _config->Id;
}

bool Enemy::IsBoss() const {
    return _config->Type == BossType;
}

int Enemy::GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const {
    // By unique id, two enemies of one table row are separate casters; by row id they count as the
    // same one.
    return config->UseHashId ? UniqueID() : ID();
}

void Enemy::Update() {
    const Ref<GamePlay::Game> game = Game();
    if (!game || game->Pause()) return;
    _buffSet->Update(Time::DeltaTime());
    // Mends a dead enemy that the spawner has not yet recycled hurting the tower, and dying again, at the line.
    if (!Dead() && CheckArrive()) return;
    // `SpeedRate` stores its result in `_speedRate`, so the listeners hear of a change in the
    // first unpaused update after the rate was worked out anew.
    if (Math::Abs(_preSpeedRate - _speedRate) <= Math::Epsilon) return;

    _preSpeedRate = _speedRate;
    for (const auto& behaviour : GetComponents<AI::IEnemyAI>()) behaviour->OnSpeedRateChanged(_preSpeedRate);
}

bool Enemy::CheckArrive() {
    const Ref<GamePlay::Game> game = Game();
    const Vector3 position = GetTransform()->Position();
    // `ReverseY` tells on which side of the line the enemy starts: arrival means y above it when
    // set, below it otherwise. Standing exactly on the line is not yet arrival.
    if (game->ReverseY ? position.y <= _arriveYPoint : position.y >= _arriveYPoint) return false;

    game->Damage(Attack(), this);
    if (!_config->DamageBubble.empty()) {
        EnemyTextBubble::Create(game, _config->DamageBubble, game->Root()->InverseTransformPoint(position),
                                BubbleSeconds);
    }
    // The empty killer means that an arrival earns no experience, kill count or death events.
    Die(false, nullptr, true);
    return true;
}

void Enemy::Die(bool forced, const Ref<IAttacker>& killer, bool playEffect) {
    // Cleared before anyone is told, so behaviours, buffs and the killer all find the hit points
    // at 0.
    _hp = 0;
    _stage = _lastStage;

    for (const auto& behaviour : GetComponents<AI::IEnemyAI>()) {
        if (behaviour) behaviour->OnDied(forced);
    }
    _buffSet->OnDied(killer);
    if (killer) {
        const Ref<GamePlay::Game> game = Game();
        game->AddExperience(_config->ExpProportion);
        game->LogKillCount(this);
        killer->OnCausedDeath(this);
        game->SendEnemyDeadEvents(this, killer);
    }
    if (!playEffect || !_enemyDeathEffect) return;
    UnitEffects::Play(_enemyDeathEffect->Load<GameObject>(), GetTransform()->Position(), DeathEffectSeconds);
}

float Enemy::SpeedRate() {
    if (Dead()) return _speedRate = 0;
    if (!_buffSet) return _speedRate = 1;

    const Ref<GamePlay::Game> game = Game();
    float decelerate = _buffSet->GetAttribute(EnemyAttributeField::SpeedDecelerate);
    if (const auto rival = GameManager::Instance()->GetRivalGame(game)) {
        // The rival's bonus lowers the deceleration, which may turn negative and lift the rate
        // above 1.
        decelerate -= rival->SkillSet()->GetGlobalFieldValue(SkillField::RivalEnemyMoveSpeedAddRatio);
    }
    const float slow = game->SkillSet()->GetGlobalFieldValue(SkillField::EnemyMoveSpeedReduceRatio) +
                       _buffSet->GetAttribute(EnemyAttributeField::SpeedSlowDown) -
                       _buffSet->GetAttribute(EnemyAttributeField::SpeedUp);
    // Deceleration cuts the numerator, while slowing and speed-ups share the divisor. With a
    // deceleration of 0.2, a slow of 0.6 and a coefficient of 1 the rate is 0.8 / 1.6 = 0.5.
    const float rate =
        Math::Max(1 - decelerate, 0.0f) / Math::Max(slow * _speedSlowDownCoefficient + 1, MinSlowDivisor);
    return _speedRate = Math::Clamp(rate, MinSpeedRate, MaxSpeedRate);
}

void Enemy::SetSpeedRate(float scale) {
    // Scales the current speed, so calls compound; a negative scale is ignored.
    if (scale >= 0) _initialSpeed *= scale;
}

int Enemy::Attack() const {
    // However strong the reduction, an arriving enemy still deals 1.
    return Math::Max(Math::RoundToInt((1 + _buffSet->GetAttribute(EnemyAttributeField::AttackModify)) * _initialAttack),
                     1);
}

int Enemy::HeroAttack() const {
    const float waveRatio = _config->Type == FixedHeroAttackType ? 1 : Game()->ChapterWave()->EnemyAttackHeroRatio();
    const float ratio = _buffSet->GetAttribute(EnemyAttributeField::AttackHeroModify) + waveRatio;
    const float base = _buffSet->GetAttribute(EnemyAttributeField::AttackHeroValue) + _initialHeroAttack;
    // The buff ratio is added to the wave's, not multiplied: a wave ratio of 1.5, a modifier of
    // 0.2, a base of 40 and a flat 10 give 1.7 * 50 = 85. Unlike `Attack`, this can come down to
    // 0.
    return Math::RoundToInt(ratio * Math::Max(base, 0.0f));
}

void Enemy::SetAttackFormula(float ratio) {
    _initialAttack = Math::CeilToInt(_config->Attack * ratio);
}

void Enemy::SetHeroAttackFormula() {
    _initialHeroAttack = _config->HeroAttack;
}

void Enemy::SetAttributeResistanceRatio(const Map<int, float>& resistance, const Map<int, float>& weakness) {
    _resistanceSet->ApplyExtraAttributeRatio(resistance, weakness);
}

float Enemy::GetHpRatio() const {
    return _maxHp < 1 ? 0 : static_cast<float>(_hp) / _maxHp;
}

void Enemy::ChangeStage() {
    if (AtFinalStage()) return;
    ++_stage;
    // Refills the hit points first, so that the bar, the listeners and the event all see the new
    // stage complete.
    SetMaxHp();
    if (_enemyHpProgress) _enemyHpProgress->SetStage(_stage, _config->Hp.Count(), _config->ExtraType);
    for (const auto& listener : GetComponents<AI::IEnemyStageListener>()) listener->OnStageChanged(_stage);
    Game()->DispatchEvent<EnemyStageChangedEvent>(this);
}

void Enemy::SetMaxHp() {
    // A stage past the end of the list uses its last entry. The list must have been filled by
    // `SetMaxHpBaseFormula` before.
    _hp = _maxHp = _finalHp[Math::Clamp(_stage, 0, _finalHp.Count() - 1)];
}

// Starts again from the table, which drops any earlier `SetMaxHpAddRatio`, and refills the hit
// points.
void Enemy::SetMaxHpBaseFormula(float ratio) {
    _finalHp.Clear();
    for (const int hp : _config->Hp) _finalHp.Add(ScaleHp(hp, ratio));
    SetMaxHp();
}

void Enemy::SetMaxHpAddRatio(float ratio) {
    // Works on the already scaled values, so two calls with 0.5 take 100 to 150 and then 225.
    for (int& hp : _finalHp) hp = ScaleHp(hp, 1 + ratio);
    SetMaxHp();
}

// A raise also heals by the same amount, a cut only trims: 50 of 100 becomes 70 of 120 with 20,
// and 40 of 40 with -60.
void Enemy::AddMaxHp(int amount) {
    _maxHp = Math::Max(1, _maxHp + amount);
    _hp = amount >= 0 ? _hp + amount : Math::Clamp(_hp, 1, _maxHp);
}

// Unlike `AddMaxHp`, a raise does not heal: 80 of 100 becomes 80 of 120 with 20.
void Enemy::ChangeMaxHp(int amount) {
    _maxHp += amount;
    _hp = Math::Max(Math::Min(_hp, _maxHp), 1);
}

void Enemy::ChangeHp(int amount) {
    // Cannot kill: 30 of 100 with -50 ends at 1.
    _hp = Math::Max(Math::Min(_hp + amount, _maxHp), 1);
}

void Enemy::SetHpRatio(float ratio) {
    if (_maxHp < 1) return;
    _hp = Math::ToInt(_maxHp * ratio);
    RefreshHpProgress();
}

void Enemy::SetHpValue(int hp) {
    if (hp < 1) return;
    _hp = Math::Min(hp, _maxHp);
    RefreshHpProgress();
}

void Enemy::Heal(int amount, Color color) {
    // Cut to what is missing, so the number shown is what was really restored: 30 on 90 of 100
    // shows 10.
    amount = Math::Min(amount, _maxHp - _hp);
    if (Dead() || amount == 0) return;
    _hp += amount;
    ShowNumber(amount, color, DamageShowType::Normal);
    RefreshHpProgress();
}

void Enemy::AddHpProgress(float progress) {
    // The bar is made once and stays with the object; a later life only binds it afresh below.
    if (!_enemyHpProgress) {
        const auto original = AssetRef::Parse("ui/elementhpbar/EnemyHpProgress")->Load<GameObject>();
        _enemyHpProgress = Instantiate(original, GetTransform())->GetComponent<UI::EnemyHpProgress>();
    }
    _enemyHpProgress->Init(this);
    _enemyHpProgress->SetStage(_stage, _config->Hp.Count(), _config->ExtraType);
    _enemyHpProgress->SetHpProgress(progress);
}

void Enemy::RefreshHpProgress() {
    if (_enemyHpProgress) _enemyHpProgress->SetHpProgress(GetHpRatio());
}

}  // namespace App::GamePlay
