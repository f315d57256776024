// Rules that change the attributes of heroes as they enter a fight.
#include "battle/rules/HeroRules.h"

#include "battle/Game.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/HeroTables.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Rules {

namespace {

using Buff::HeroBuffType;
using Tiles::Module::HeroCreatedEvent;

/// In seconds; longer than any fight.
constexpr float ConditionDuration = 1000;

// T must be named at the call, as it cannot be deduced from T::Data; in return the data can be
// passed as a braced list.
template <class T>
void AddOwnBuff(const Ref<Hero>& hero, const typename T::Data& data, int distinctID, HeroBuffType type) {
    hero->BuffSet()->AddBuff<T>(data, {.EffectPrefab = nullptr, .TintColor = Color::White}, hero, distinctID, type);
}

}  // namespace

// The filter comes first, so callers may pass any created hero. With a `_value` of 0.1, `times` of
// 3 changes the attribute by 0.3, and `times` of 0 by 0.
void HeroAttributeModifyRule::Modify(Hero& hero, int times) const {
    if (!Matches(_heroAttackAttributeFilter, hero.HeroConfig()->AttackAttribute)) return;
    hero.BuffSet()->ChangeAttribute(_field, _value * static_cast<float>(times));
}

void HeroAttributeModifyRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    Modify(*evt.Hero(), 1);
}

HeroAttributeModifyByAppearRule::HeroAttributeModifyByAppearRule(int typeParam, float value,
                                                                 Buff::HeroAttributeField attributeField)
    : HeroAttributeModifyRule(typeParam, value, attributeField),
      _heroConfigTable(ConfigManager::GetConfig<HeroConfigTable>()) {}

void HeroAttributeModifyByAppearRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    // Counts the battle's hero ids, not the tiles on the board. With a `_value` of 0.05 and four
    // matching ids, a matching hero gets 0.2 and any other hero nothing.
    Modify(*evt.Hero(), CountBattleHeroes(*_heroConfigTable, _heroAttackAttributeFilter));
}

void TopGradeHeroAttributeModifyRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    const auto hero = evt.Hero();
    if (!Matches(_heroAttackAttributeFilter, hero->HeroConfig()->AttackAttribute)) return;
    // The highest grade is looked up by hero id, so it can differ between heroes; a grade above it
    // still qualifies.
    if (hero->Grade() >= ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(hero->ID()))
        hero->BuffSet()->ChangeAttribute(_field, _value);
}

void HeroAttributeModifyOnTransferEndRule::Init() {
    using Self = HeroAttributeModifyOnTransferEndRule;
    // One listener keeps the count and the other applies it; without the first the factor would
    // stay 0.
    Listen<GameSceneTransferEndEvent>(Bind(this, &Self::OnGameSceneTransferEndEvent));
    Listen<HeroCreatedEvent>(Bind(this, &Self::OnHeroCreatedEvent));
}

void HeroAttributeModifyOnTransferEndRule::OnHeroCreatedEvent(const HeroCreatedEvent& evt) {
    const auto hero = evt.Hero();
    // The count is taken as it stands at the hero's creation. With a `_value` of 0.1, a hero
    // created before the first transfer gets 0, and one created after the third gets 0.3.
    if (Matches(_heroAttackAttributeFilter, hero->HeroConfig()->AttackAttribute))
        hero->BuffSet()->ChangeAttribute(_field, _value * static_cast<float>(_transferCount));
}

void HeroAttributeModifyByHeroIDRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    if (_heroIDs.Contains(evt.Hero()->ID())) evt.Hero()->BuffSet()->ChangeAttribute(_field, _value);
}

void HeroAttributeModifyByHeroCountRule::Init() {
    Listen<HeroCreatedEvent>(Bind(this, &HeroAttributeModifyByHeroCountRule::OnHeroCreated));
}

void HeroAttributeModifyByHeroCountRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    // Counted anew for each created hero. The filter picks the tiles to count, not the hero who
    // gains, and a tile counts whether or not its hero is alive.
    const int count =
        BoardHeroes(Game(), _typeParam).CountIf([](const auto& tile) { return tile->GradeConfig()->Grade > 1; });
    // The limit caps the total, not one tile's share: with a `_value` of 5, a limit of 12 and
    // three tiles, 15 becomes 12. It bounds only from above, so a total of -15 would pass
    // unchanged.
    evt.Hero()->BuffSet()->ChangeAttribute(_attributeField, Math::Min(_value * static_cast<float>(count), _limitValue));
}

// Reads indexes 0 to 5, so the list needs at least six numbers. `value` is no amount here but the
// id that the buff is added under.
HeroAddTransferBuffRule::HeroAddTransferBuffRule(int /*typeParam*/, int value, const List<float>& extraValues)
    : _distinctID(value),
      _field1(static_cast<Buff::HeroAttributeField>(Math::ToInt(extraValues[0]))),
      buffDuration1(extraValues[1]),
      buffValue1(extraValues[2]),
      _field2(static_cast<Buff::HeroAttributeField>(Math::ToInt(extraValues[3]))),
      buffDuration2(extraValues[4]),
      buffValue2(extraValues[5]) {}

void HeroAddTransferBuffRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    const Buff::HeroTransferBuffData data{buffDuration1, _field1,    buffValue1, buffDuration2,
                                          _field2,       buffValue2, "",         Color(0, 0, 0, 0)};
    // The type is AttackGain whatever the two fields are.
    AddOwnBuff<Buff::HeroTransferBuff>(evt.Hero(), data, _distinctID, HeroBuffType::AttackGain);
}

void TowerHpConditionAttributeRule::Init() {
    Listen<HeroCreatedEvent>(Bind(this, &TowerHpConditionAttributeRule::OnHeroCreated));
}

void TowerHpConditionAttributeRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    if (!Matches(_heroAttackAttributeFilter, evt.Hero()->HeroConfig()->AttackAttribute)) return;
    constexpr auto Type = HeroBuffType::TowerHpCondition;
    // The rule does not look at the tower's hit points; it hands the condition to the buff. The
    // type doubles as the distinct id, so two such rules add their buffs under the same one.
    AddOwnBuff<Buff::HeroTowerHpConditionAttributeBuff>(
        evt.Hero(), {ConditionDuration, _field, _attributeValue, _conditionValue}, static_cast<int>(Type), Type);
}

void EnemyHpConditionAttributeRule::Init() {
    Listen<HeroCreatedEvent>(Bind(this, &EnemyHpConditionAttributeRule::OnHeroCreated));
}

void EnemyHpConditionAttributeRule::OnHeroCreated(const HeroCreatedEvent& evt) {
    if (!Matches(_heroAttackAttributeFilter, evt.Hero()->HeroConfig()->AttackAttribute)) return;
    constexpr auto Type = HeroBuffType::EnemyHpCondition;
    AddOwnBuff<Buff::HeroEnemyHpConditionAttributeBuff>(
        evt.Hero(), {ConditionDuration, _field, _attributeValue, _conditionPercent, _isGreaterThan == 1},
        static_cast<int>(Type), Type);
}

}  // namespace App::GamePlay::Rules
