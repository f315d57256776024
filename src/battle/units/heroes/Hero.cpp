// A hero's set-up, attributes, hit points and grade.
#include "battle/units/heroes/Hero.h"

#include "battle/Game.h"
#include "battle/PropertyCollectionCenter.h"
#include "battle/board/TileCapabilities.h"
#include "battle/board/TileItem.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/progression/SkinManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/HeroHpProgress.h"

namespace App::GamePlay {

using Buff::HeroAttributeField;
using Trees::TreeValue;

namespace {

// Works out a fighting hero's numbers: hit points from the table rows and skills, attributes from
// the buff set, and the grade with its picture. `Init` has to run first, since it sets the rows,
// the game, the tile and the new buff set that the other methods read. Healing ends in `Heal`, and
// a grade change ends in `LoadHeroSprite`, which swaps the grade row before the picture. Being
// dead is no flag of its own but follows from `_hp` being below 1, so a method that writes `_hp`
// also decides whether the hero counts as alive.
constexpr float TriggerRadius = 0.4f;
constexpr float AttackIntervalWithoutRow = 0.001f;
constexpr int LowestFightingGrade = 2;
constexpr float RecoveryEffectSeconds = 1;
constexpr const char* RecoveryEffectPath = "bneffect/prefabs/vfx_hero_addblood_eff*";
constexpr const char* HpBarPath = "ui/elementhpbar/HeroHpProgress";

const Config::Ref::HeroGradeRef& Grades() {
    return *ConfigManager::Instance()->HeroGradeRef();
}

}  // namespace

void Hero::Awake() {
    FindParts();
    const Ref<CircleCollider2D> collider = GetGameObject()->GetOrAddComponent<CircleCollider2D>();
    collider->SetRadius(TriggerRadius);
    collider->SetIsTrigger(true);
    ColliderRadius = collider->Radius();
}

// The lists are cached, so a skill or damage listener added to the object after the last call gets
// no events from this hero.
void Hero::FindParts() {
    _behaviorSkills = GetComponents<AI::HeroBehaviorSkill>();
    _damageListeners = GetComponents<IDamageListener>();
}

void Hero::Init(const Ref<::HeroConfig>& heroConfig, const Ref<HeroGradeConfig>& gradeConfig,
                const Ref<HeroLevelConfig>& levelConfig, const Ref<Tiles::TileItem>& tileItem) {
    // A fresh copy is set up before it wakes.
    if (!_heroConfig) FindParts();

    _heroConfig = heroConfig;
    _gradeConfig = gradeConfig;
    _levelConfig = levelConfig;
    _tileItem = tileItem;
    SetGame(tileItem->Game());
    _buffSet = New<Buff::HeroBuffSet>(this);
    // `MaxHpOf` reads the hero row, the level row and the game, so those must be set before this
    // line. Run earlier, a reused hero would be measured by the rows of its last fight.
    _hp = _maxHp = MaxHpOf(*gradeConfig);
    AddHpProgress(1);
    // Reset here but not in `Revive`, so a hero that comes back within a fight keeps counting its
    // fatal hits.
    _reviveCount = _autoReviveCount = _deadCount = 0;
    ApplyInitAttributes();
}

// Writes the starting bonuses into the buff set that `Init` has just made. The critical fields are
// listed twice, once for today's skill value and once for the chapter property, and each part is
// passed on by itself. A part that is zero or negative is left out.
void Hero::ApplyInitAttributes() {
    const Ref<GamePlay::Game> game = Game();
    const auto today = [&](TodayEffectiveAttributeType type) {
        return game->SkillSet()->GetTodayEffectiveAttributeValue(type);
    };
    const auto chapter = [&](PropertyField field) {
        return game->PropertyCollectionCenter()->GetFieldValueForHero(field, ID(), _heroConfig->AttackAttribute);
    };
    const std::pair<HeroAttributeField, float> bonuses[] = {
        {HeroAttributeField::CriticalAddedRatio, today(TodayEffectiveAttributeType::CriticalRatio)},
        {HeroAttributeField::CriticalDamageAddedRatio, today(TodayEffectiveAttributeType::CriticalDamage)},
        {HeroAttributeField::AttackDamageAddedRatio, today(TodayEffectiveAttributeType::AttackDamageRatio)},
        {HeroAttributeField::AttackDamageAddedValue, today(TodayEffectiveAttributeType::AttackDamageValue)},
        {HeroAttributeField::CriticalAddedRatio, chapter(PropertyField::CriticalAddRatio)},
        {HeroAttributeField::CriticalDamageAddedRatio, chapter(PropertyField::CriticalDamageAddRatio)},
    };
    for (const auto& [field, value] : bonuses) {
        if (value > 0) _buffSet->ChangeAttribute(field, value);
    }
}

void Hero::Update() {
    const Ref<GamePlay::Game> game = Game();
    // Buffs get no time while the game is paused or the hero is dead, so their durations do not
    // run down then.
    if (!game || game->Pause() || Dead()) return;

    // A tick can end this life and begin the next, which replaces the set.
    const Ref<Buff::HeroBuffSet> buffs = _buffSet;
    buffs->Update(Time::DeltaTime());
}

void Hero::ChangeTile(const Ref<Tiles::TileItem>& tileItem) {
    _tileItem = tileItem;
}

// `Die` calls this too, so a callback set for one life is not asked in the next unless it is set
// again.
void Hero::Clear() {
    OnReceivedFatalAttack = nullptr;
    _buffSet->Clear();
}

Ref<SpriteRenderer> Hero::TileSprite() const {
    const auto view = _tileItem ? _tileItem->GetComponent<Tiles::Module::IRenderer>() : nullptr;
    return view ? view->SpriteRenderer() : nullptr;
}

Vector2Int Hero::TileIndex() const {
    return _tileItem ? _tileItem->Index() : Vector2Int::Zero;
}

int Hero::ID() const {
    return _heroConfig ? _heroConfig->Id : 0;
}

// Mixes the tile index with the id shifted clear of small indexes. Tile (3, 2) with id 5 gives (3
// ^ 8) ^ 1280 = 1291. For the same id, tiles (4, 0) and (0, 1) both give 4 before the id is mixed
// in, so the value cannot serve as a unique key.
int Hero::HashID() const {
    if (!_heroConfig || !_tileItem) return 0;
    const Vector2Int index = _tileItem->Index();
    return (index.x ^ (index.y << 2)) ^ (_heroConfig->Id << 8);
}

int Hero::Grade() const {
    return _gradeConfig ? _gradeConfig->Grade : 0;
}

int Hero::GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const {
    return config->UseHashId ? HashID() : ID();
}

float Hero::Attribute(HeroAttributeField field) const {
    return _buffSet->GetAttribute(field);
}

AttackAttributeType Hero::AttackAttributeType() const {
    return static_cast<GamePlay::AttackAttributeType>(_heroConfig ? _heroConfig->AttackAttribute : 0);
}

float Hero::AttackDamageBoostRate() const {
    return Attribute(HeroAttributeField::AttackDamageAddedRatio) -
           Attribute(HeroAttributeField::AttackDamageReducedRatio);
}

float Hero::AttackPenetrateRatio() const {
    return Attribute(HeroAttributeField::AttackPenetrateRatio);
}

float Hero::HitRate() const {
    return 1 + Attribute(HeroAttributeField::HitRateAddedRatio);
}

float Hero::AttackInterval() const {
    return _levelConfig ? _levelConfig->AttackInterval : AttackIntervalWithoutRow;
}

// Needs both rows and has no fallback for a missing one, unlike `AttackInterval`.
float Hero::GetBaseAttackDamage(float coefficient) const {
    return _gradeConfig->AttackRatio * _levelConfig->AttackDamage * coefficient;
}

// A base of 50 with 10 added and 80 reduced would be -20 and becomes 0, so strong reductions
// cannot turn an attack into a heal. The ratio attributes are not part of this value;
// `AttackDamageBoostRate` reports them.
float Hero::GetFinalAttackDamage(float coefficient) const {
    const float damage = GetBaseAttackDamage(coefficient) + Attribute(HeroAttributeField::AttackDamageAddedValue) -
                         Attribute(HeroAttributeField::AttackDamageReducedValue);
    return Math::Max(damage, 0.0f);
}

// The bonuses are summed, not multiplied: 0.2 from the hero's skills, 0.1 for the top grade and
// 0.05 from properties give 1.35. The grade is the one in `_gradeConfig` at the time of the call.
float Hero::GetHpRatio() const {
    const Ref<GamePlay::Game> game = Game();
    const SkillSet& skills = *game->SkillSet();
    const bool isTopGrade = Grade() >= Grades().GetMaxGrade(ID());
    const int transferDay = game->ChapterDataSource()->TransferDay();
    // Counts the full transfer periods behind the current day. With a transfer every 3 days, day 8
    // gives floor(7 / 3) = 2 and day 1 gives 0. A period of 0 means no transfers and must be
    // caught before the division.
    const int transfers = transferDay == 0 ? 0 : Math::FloorToInt(static_cast<float>(game->Day() - 1) / transferDay);

    return skills.GetHeroFieldValue(ID(), SkillField::HeroAddMaxHpRatioField) +
           (isTopGrade ? 1 + skills.GetGlobalFieldValue(SkillField::TopGradeHeroAddMaxHpRatioField) : 1) +
           skills.GetGlobalFieldValue(SkillField::GlobalHeroHpAddedRatio) +
           skills.GetGlobalFieldValue(SkillField::GlobalTalentTransferHeroMaxHpAdded) * transfers +
           game->PropertyCollectionCenter()->GetFieldValueForHero(PropertyField::HpAddRatio, ID(),
                                                                  _heroConfig->AttackAttribute);
}

// A grade ratio of 1.5, level hit points of 200 and a factor of 1.2 give 360. The grade row is a
// parameter so that `ChangeGradeOnFight` can compare two grades.
int Hero::MaxHpOf(const HeroGradeConfig& grade) const {
    return Math::ToInt(grade.HpRatio * _levelConfig->Hp * GetHpRatio());
}

void Hero::Heal(float amount) {
    const float recovery =
        1 + Attribute(HeroAttributeField::HpRecoveryAddedRatio) - Attribute(HeroAttributeField::HpRecoveryReducedRatio);
    _hp = Math::Min(_hp + Math::ToInt(amount * recovery), _maxHp);
    RefreshHpProgress();
}

void Hero::AddHp(int hp) {
    if (!Dead()) Heal(static_cast<float>(hp));
}

void Hero::RecoverHpRatio(float ratio) {
    Heal(Math::Floor(_maxHp * ratio));
    PlayHpRecoveryEffect();
}

void Hero::ChangeHp(int hp) {
    if (Dead()) return;
    // The lower bound of 1 is what keeps this from killing: 30 hit points and a change of -50
    // leave 1.
    _hp = Math::Clamp(_hp + hp, 1, _maxHp);
    RefreshHpProgress();
}

// At 60 of 100, an offset of 50 gives 110 of 150, while -50 gives 50 of 50, because a loss only
// cuts off what exceeds the new maximum.
void Hero::AddMaxHp(int offsetHp) {
    if (offsetHp > 0) _hp += offsetHp;
    ChangeMaxHp(offsetHp);
}

void Hero::ChangeMaxHp(int hp) {
    _maxHp += hp;
    _hp = Math::Min(_hp, _maxHp);
    RefreshHpProgress();
}

void Hero::RefreshHpProgress() {
    if (_hpProgress) _hpProgress->SetHpProgress(static_cast<float>(_hp) / _maxHp);
}

void Hero::AddHpProgress(float progress) {
    // The bar is made once and stays with the hero, so later fights and grade changes only set it
    // up again.
    if (!_hpProgress) {
        const Ref<GameObject> bar = Instantiate(AssetRef::Parse(HpBarPath)->Load<GameObject>(), GetTransform());
        _hpProgress = bar->GetComponent<UI::HeroHpProgress>();
    }
    _hpProgress->Init(this);
    _hpProgress->SetHpProgress(progress);
}

void Hero::PlayHpRecoveryEffect() {
    UnitEffects::Play(UnitEffects::Load(RecoveryEffectPath), GetTransform()->Position(), RecoveryEffectSeconds);
}

// With a top grade of 5, a request for 1 becomes 2 and one for 7 becomes 5.
int Hero::ClampGrade(int grade) const {
    return Math::Clamp(grade, LowestFightingGrade, Grades().GetMaxGrade(ID()));
}

void Hero::ChangeGradeOnFight(int grade, bool ignoreUpgradeHp) {
    grade = ClampGrade(grade);
    _maxHp = MaxHpOf(*Grades().GetHeroGradeConfig(ID(), grade));
    if (Grade() >= grade) {
        _hp = Math::Clamp(_hp, 1, _maxHp);
    } else if (!ignoreUpgradeHp) {
        // The missing hit points stay the same: 60 of 100 raised to a maximum of 150 becomes 110.
        // `_gradeConfig` must still hold the old row here, which is why `ChangeGrade` comes
        // afterwards.
        _hp += _maxHp - MaxHpOf(*_gradeConfig);
    }
    ChangeGrade(grade);
    AddHpProgress(static_cast<float>(_hp) / _maxHp);
}

void Hero::ChangeGrade(int grade) {
    LoadHeroSprite(ClampGrade(grade));
}

// Takes the grade as given, without the clamp of `ChangeGrade`; `Revive` uses it to bring back the
// picture of the present grade.
void Hero::LoadHeroSprite(int grade) {
    _gradeConfig = Grades().GetHeroGradeConfig(ID(), grade);
    // Mends a hero without a tile picture failing its revival or grade change half-way.
    if (const Ref<SpriteRenderer> sprite = TileSprite()) {
        sprite->SetSprite(Grades().GetHeroSpriteByGrade(ID(), grade, SkinId()));
    }
}

// A skin recorded in the game for this hero goes before the player's default one.
int Hero::SkinId() const {
    const int* skin = Game()->AppearHeroesSkin().Find(ID());
    return skin ? *skin : SkinManager::Instance()->GetHeroDefaultSkinID(ID());
}

void Hero::SendBehaviorEvent(BehaviorEvents behaviorEvent, const TreeValue& first, const TreeValue& second,
                             const TreeValue& third) {
    SendBehaviorEvent(BehaviorEventName(behaviorEvent), first, second, third);
}

void Hero::SendBehaviorEvent(const std::string& behaviorEvent, const TreeValue& first, const TreeValue& second,
                             const TreeValue& third) {
    for (const Ref<AI::HeroBehaviorSkill>& skill : _behaviorSkills) {
        skill->Behavior()->SendEvent(behaviorEvent, first, second, third);
    }
}

}  // namespace App::GamePlay
