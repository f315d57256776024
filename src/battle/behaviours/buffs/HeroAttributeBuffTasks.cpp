// Tasks that change the attributes, hit points or grade of heroes, or mark them.
#include "battle/behaviours/buffs/HeroAttributeBuffTasks.h"

#include "battle/buffs/hero/HeroAttributeBuffs.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

namespace {

/// The buff keeps the variable's own list, and so sees later changes.
ListRef<int> HeldList(const SharedIntList& parameter) {
    // Without a list the hero's damage would read none at every hit: the buff is given an empty one of its own.
    return parameter.Value() ? parameter.Value() : NewList<int>();
}

}  // namespace

bool AddHeroAttributeBuff::MeetsShields() const {
    return EffectField >= HeroAttributeField::AttackSpeedReducedRatio &&
           EffectField <= HeroAttributeField::AttackSpeedReducedValue;
}

void AddHeroAttributeBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroAttributeBuff>(hero, BuffType,
                            {Duration, EffectField, EffectValue, MaxSuperpositionCount, SuperpositionValue});
}

void AddHeroCustomAttributeBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroAttributeBuff>(
        hero, HeroBuffType::Attribute,
        {Duration, CustomAttributeField(CustomField), EffectValue, MaxSuperpositionCount, SuperpositionValue});
}

void AddHeroStepBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroStepBuff>(hero, BuffType,
                       {Duration, EffectField1, EffectValue1, EffectField2, EffectValue2, MaxSuperpositionCount,
                        AddInterval, DurationTransfer, EffectFieldTransfer1, EffectValueTransfer1, EffectFieldTransfer2,
                        EffectValueTransfer2, EffectPathTransfer, EffectColorTransfer});
}

void AddHeroMadnessMarkBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    for (int i = 0; i < StackCount.Value(); ++i) {
        Give<HeroMadnessMarkBuff>(hero, HeroBuffType::Attribute,
                                  {Duration, MaxSuperpositionCount, MentalBreakdownBonus, AttackReduceRatio});
    }
}

void AddHeroAttributeVulnerableBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroAttributeVulnerableBuff>(
        hero, HeroBuffType::AttributeVulnerable,
        {Duration, EffectValue, HeldList(Attributes), MaxSuperpositionCount, SuperpositionValue});
}

void AddHeroDebuffVulnerableBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroDebuffVulnerableBuff>(
        hero, HeroBuffType::DebuffVulnerable,
        {Duration, EffectValue, HeldList(BuffTypes), MaxSuperpositionCount, SuperpositionValue});
}

void AddHeroIDVulnerableBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroIDVulnerableBuff>(
        hero, HeroBuffType::TargetHeroVulnerable,
        {Duration, EffectValue, HeldList(HeroIDList), MaxSuperpositionCount, SuperpositionValue});
}

void AddHeroMaxHpChangeBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    const int change =
        UseRatio ? Math::FloorToInt(MaxHpRatio * static_cast<float>(hero->MaxHp())) : ChangeMaxHp.Value();
    Give<HeroMaxHpChangeBuff>(hero, HeroBuffType::Reward, {Duration, change});
}

void AddHeroGradeChangeBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroGradeChangeBuff>(hero, HeroBuffType::GradeChange, {GradeOffset, Duration});
}

void AddHeroPromotionBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroPromotionBuff>(hero, HeroBuffType::Reward, {Duration, AddGrade});
}

void AddHeroRenderBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroRenderBuff>(hero, HeroBuffType::Invisible, {Duration});
}

}  // namespace App::GamePlay::Behaviors
