#include "battle/buffs/enemy/EnemyDamageBuffs.h"

#include "battle/Game.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "config/tables/EnemyTables.h"

namespace App::GamePlay::Buff {

namespace {

struct DotFields {
    EnemyBuffType Type;
    SkillField DamageRatio;
    SkillField DurationRatio;
};

constexpr DotFields FieldsByType[] = {
    {EnemyBuffType::Bleed, SkillField::BleedBuffDamageRatio, SkillField::BleedBuffDurationRatio},
    {EnemyBuffType::Scorch, SkillField::ScorchBuffDamageRatio, SkillField::ScorchBuffDurationRatio},
    {EnemyBuffType::Poison, SkillField::PoisonBuffDamageRatio, SkillField::PoisonBuffDurationRatio},
    {EnemyBuffType::Putrid, SkillField::PutridBuffDamageRatio, SkillField::PutridBuffDurationRatio},
};

/// The shielded enemies whose shares of one hit are being passed on, while their casters take them.
class PassingPath {
public:
    explicit PassingPath(const Enemy* shielded) { _enemies.push_back(shielded); }
    ~PassingPath() { _enemies.pop_back(); }

    static bool Holds(const Enemy* enemy) { return std::ranges::find(_enemies, enemy) != _enemies.end(); }

private:
    // Reserved up front, so that passing a hit in a battle allocates nothing.
    static inline std::vector<const Enemy*> _enemies = [] {
        std::vector<const Enemy*> reserved;
        reserved.reserve(16);
        return reserved;
    }();
};

}  // namespace

int EnemyDotBuffData::GetDPS() const {
    return Math::CeilToInt(static_cast<float>(TotalDamage) / Duration);
}

void EnemyDotBuff::OnEnable() {
    _damageTimer = _damageRatio = _durationRatio = 0;
    _superpositionCount = 0;
}

void EnemyDotBuff::OnAdded() {
    // A dot without an attacker would throw here, after it joined the set; it then deals its damage unscaled.
    if (!Attacker()) return;
    const Ref<Game> game = Attacker()->Game();
    for (const DotFields& fields : FieldsByType) {
        if (fields.Type != BuffType()) continue;
        _damageRatio = game->SkillSet()->GetGlobalFieldValue(fields.DamageRatio);
        _durationRatio = game->SkillSet()->GetGlobalFieldValue(fields.DurationRatio);
    }
}

void EnemyDotBuff::MergeData(const Data& otherData) {
    if (otherData.MaxSuperpositionCount < 1) {
        if (_buffData.GetDPS() < otherData.GetDPS()) _buffData = otherData;
    } else if (_superpositionCount < otherData.MaxSuperpositionCount) {
        ++_superpositionCount;
        const int total = _buffData.TotalDamage + otherData.SuperpositionDamage;
        _buffData = otherData;
        _buffData.TotalDamage = total;
    }
}

bool EnemyDotBuff::IsTickDue(float deltaTime) {
    _damageTimer += deltaTime;
    if (_damageTimer < _buffData.Interval) return false;
    _damageTimer -= _buffData.Interval;
    return true;
}

void EnemyDotBuff::OnUpdate(float deltaTime) {
    // A zero or endless duration makes each share infinite or negative: such a dot deals nothing rather than heal.
    if (_buffData.Duration <= 0 || !IsTickDue(deltaTime)) return;
    float boost = 0;
    for (const auto& [key, buff] : Owner()->BuffSet()->Buffs()) {
        if (const auto booster = As<EnemyBoostDotBuff>(buff)) boost += booster->Boost();
    }
    Hit(Math::CeilToInt(_buffData.TotalDamage / (_buffData.Duration / _buffData.Interval)), boost);
}

void EnemyDotBuff::Hit(int damage, float boost) {
    Owner()->Damage({.Damage = damage,
                     .Coefficient = 1 + _damageRatio + boost,
                     .Attacker = Attacker(),
                     // A dot without an attacker would throw here, inside its enemy's tick; its hits are then physical.
                     .AttributeType = Attacker() ? Attacker()->AttackAttributeType() : AttackAttributeType::Physics,
                     .DamageColor = Config()->DamageColor,
                     .HitRate = 1});
}

void EnemyAlwaysDotBuff::OnUpdate(float deltaTime) {
    if (IsTickDue(deltaTime)) Hit(_buffData.TotalDamage, 0);
}

void EnemyShieldBuff::MergeData(const Data& otherData) {
    if (otherData.Value <= _buffData.Value) return;
    _timer = 0;
    _buffData = otherData;
}

int EnemyShieldBuff::Damage(int value) {
    const int absorbed = Math::Min(value, _buffData.Value);
    _buffData.Value -= absorbed;
    return value - absorbed;
}

void EnemyShieldByCasterHpBuff::OnAdded() {
    _enemy = As<Enemy>(Attacker());
    _enemyLife = _enemy ? _enemy->Life() : 0;
}

int EnemyShieldByCasterHpBuff::Value() const {
    // A caster that died and came back from its pool as another enemy would go on shielding with its new life.
    return _enemy && _enemy->Life() == _enemyLife ? Math::ToInt(_buffData.Proportion * _enemy->Hp()) : 0;
}

int EnemyShieldByCasterHpBuff::Damage(int value) {
    const Ref<Enemy> owner = Owner();
    const int absorbed = Math::Min(value, Value());
    const Ref<Enemy> caster = _enemy;
    // Enemies that shield one another would pass one hit round their circle until the stack overflows.
    if (absorbed < 1 || caster == owner || PassingPath::Holds(caster.Get())) return value;

    const PassingPath passing(owner.Get());
    caster->Damage({.Damage = absorbed, .Coefficient = 1, .Attacker = owner, .HitRate = 1});
    return value - absorbed;
}

}  // namespace App::GamePlay::Buff
