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

void GameStartLordEnergyAddRule::OnGameWillStart() {
    Game()->LordItem()->RestoreEnergy(static_cast<float>(_value));
}

void LordAttributeModifyRule::OnGameWillStart() {
    Game()->LordItem()->AddAttribute(_attributeField, _value);
}

void LordAttributeModifyBySameAttrHeroRule::OnGameWillStart() {
    const auto lord = Game()->LordItem();
    if (!lord->Effective()) return;
    lord->AddAttribute(_field, _value * static_cast<float>(CountBattleHeroes(lord->LordConfig()->AttackAttribute)));
}

void LordHpRatioAddBySameAttrHeroRule::OnGameWillStart() {
    const auto game = Game();
    const auto lord = game->LordItem();
    if (!lord->Effective()) return;
    const auto table = ConfigManager::GetConfig<HeroConfigTable>();
    const int count = game->ChapterDataSource()->AppearHeroes().CountIf([&](const ChapterSource::HeroData& hero) {
        return table->GetRowData(hero.ID)->AttackAttribute == lord->LordConfig()->AttackAttribute;
    });
    const float perHero = _value * static_cast<float>(game->Tower()->InitialHp());
    lord->AddAttribute(LordAttributeField::TowerHpValue, perHero * static_cast<float>(count));
}

void LordReleaseSkillAddHeroAttributeBuffRule::Init() {
    Listen<LordReleasedSkillEvent>(Bind(this, &LordReleaseSkillAddHeroAttributeBuffRule::OnLordReleasedSkill));
}

void LordReleaseSkillAddHeroAttributeBuffRule::OnLordReleasedSkill() {
    const auto lord = Game()->LordItem();
    if (!lord->Effective()) return;
    for (const auto& tile : BoardHeroes(Game(), lord->LordConfig()->AttackAttribute)) {
        const auto hero = tile->Hero();
        if (!hero || hero->Grade() <= 1) continue;
        hero->BuffSet()->AddBuff<Buff::HeroAttributeBuff>({.Duration = _duration, .Field = _field, .Value = _value},
                                                          {.EffectPrefab = nullptr, .TintColor = Color::White}, hero,
                                                          static_cast<int>(_buffType), _buffType);
    }
}

}  // namespace App::GamePlay::Rules
