// Rules that strengthen the lord, or the heroes who share its attack attribute.
#include "battle/rules/LordRules.h"

#include "battle/Game.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/LordTables.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Rules {

namespace {

/// Unlike a rule's filter, the lord's attack attribute is compared as it stands: 999 does not mean every hero.
int CountBattleHeroesOf(const GamePlay::Game& game, int attackAttribute) {
    // Fetched once, outside the lambda, which then only reads a row for each id. A hero counts
    // once however many tiles it has, since the ids are the keys of AppearHeroes.
    const auto table = ConfigManager::GetConfig<HeroConfigTable>();
    return game.AppearHeroes().Keys().CountIf(
        [&](int id) { return table->GetRowData(id)->AttackAttribute == attackAttribute; });
}

}  // namespace

void GameStartLordEnergyAddRule::OnGameWillStart() {
    Game()->LordItem()->RestoreEnergy(static_cast<float>(_value));
}

void LordEnergyModifier::OnGameWillStart() {
    Game()->LordItem()->RestoreEnergy(static_cast<float>(_value));
}

void LordAttributeModifyRule::OnGameWillStart() {
    Game()->LordItem()->AddAttribute(_attributeField, _value);
}

void LordAttributeModifyBySameAttrHeroRule::OnGameWillStart() {
    const auto lord = Game()->LordItem();
    // Checked before LordConfig is read, so a battle without an effective lord gets no change.
    if (!lord->Effective()) return;
    const int count = CountBattleHeroesOf(*Game(), lord->LordConfig()->AttackAttribute);
    // With a `_value` of 0.02 and three matching heroes the lord gains 0.06; with none it gains 0.
    lord->AddAttribute(_field, _value * static_cast<float>(count));
}

void LordHpRatioAddBySameAttrHeroRule::OnGameWillStart() {
    const auto game = Game();
    const auto lord = game->LordItem();
    if (!lord->Effective()) return;
    const auto table = ConfigManager::GetConfig<HeroConfigTable>();
    // Counts the entries of the chapter's hero list, unlike the rule above, which counts the keys
    // of the battle's AppearHeroes.
    const int count = game->ChapterDataSource()->AppearHeroes()->CountIf([&](const ChapterSource::HeroData& hero) {
        return table->GetRowData(hero.ID)->AttackAttribute == lord->LordConfig()->AttackAttribute;
    });
    // Turns the ratio into hit points, because TowerHpValue is given an amount below. With a
    // `_value` of 0.05, an initial 1000 and two matching heroes, the lord gains 50 * 2 = 100.
    const float perHero = _value * static_cast<float>(game->Tower()->InitialHp());
    lord->AddAttribute(LordAttributeField::TowerHpValue, perHero * static_cast<float>(count));
}

void LordReleaseSkillAddHeroAttributeBuffRule::Init() {
    Listen<LordReleasedSkillEvent>(Bind(this, &LordReleaseSkillAddHeroAttributeBuffRule::OnLordReleasedSkill));
}

// Runs at each release and walks the board again, so heroes who came since the last release are
// reached too.
void LordReleaseSkillAddHeroAttributeBuffRule::OnLordReleasedSkill() {
    const auto lord = Game()->LordItem();
    if (!lord->Effective()) return;
    for (const auto& tile : BoardHeroes(Game())) {
        const auto hero = tile->Hero();
        // The attribute is compared as it stands, without a filter's wildcard. The null test must
        // stay ahead of the grade, which is read from the hero itself and not from its tile. Death
        // is not asked about here, as it is in Fighters.
        if (tile->HeroConfig()->AttackAttribute != lord->LordConfig()->AttackAttribute || !hero || hero->Grade() <= 1)
            continue;
        // The buff type serves as the distinct id too, so rules configured with the same type add
        // under the same id, even if their fields differ.
        hero->BuffSet()->AddBuff<Buff::HeroAttributeBuff>({.Duration = _duration, .Field = _field, .Value = _value},
                                                          {.EffectPrefab = nullptr, .TintColor = Color::White}, hero,
                                                          static_cast<int>(_buffType), _buffType);
    }
}

}  // namespace App::GamePlay::Rules
