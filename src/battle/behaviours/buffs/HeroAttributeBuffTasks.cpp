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

// A range test on the enum's order: a field declared between these two bounds counts as well. The
// sign of `EffectValue` plays no part here.
bool AddHeroAttributeBuff::MeetsShields() const {
    return EffectField >= HeroAttributeField::AttackSpeedReducedRatio &&
           EffectField <= HeroAttributeField::AttackSpeedReducedValue;
}

TreeStatus AddHeroAttributeBuff::OnUpdate() {
    // The braces fill the buff's data by position, here and in the tasks below, so their order
    // must follow that of the data type.
    return Serve<HeroAttributeBuff>(BuffType,
                                    {Duration, EffectField, EffectValue, MaxSuperpositionCount, SuperpositionValue});
}

TreeStatus AddHeroCustomAttributeBuff::OnUpdate() {
    // `CustomAttributeField` turns the number into a field. `GetHeroCustomAttributeBuffValue`
    // reads through the same call, so both tasks must be given the same number to meet.
    return Serve<HeroAttributeBuff>(HeroBuffType::Attribute, {Duration, CustomAttributeField(CustomField), EffectValue,
                                                              MaxSuperpositionCount, SuperpositionValue});
}

TreeStatus AddHeroStepBuff::OnUpdate() {
    return Serve<HeroStepBuff>(
        BuffType, {Duration, EffectField1, EffectValue1, EffectField2, EffectValue2, MaxSuperpositionCount, AddInterval,
                   DurationTransfer, EffectFieldTransfer1, EffectValueTransfer1, EffectFieldTransfer2,
                   EffectValueTransfer2, EffectPathTransfer, EffectColorTransfer});
}

TreeStatus AddHeroMadnessMarkBuff::OnUpdate() {
    // `CountAndClearHeroMadnessMark` looks for marks under the type `Attribute`; filed under
    // another type they would not be counted or cleared. `StackCount` travels beside the data, not
    // in it.
    return Serve<HeroMadnessMarkBuff>(HeroBuffType::Attribute,
                                      {Duration, MaxSuperpositionCount, MentalBreakdownBonus, AttackReduceRatio},
                                      StackCount);
}

TreeStatus AddHeroAttributeVulnerableBuff::OnUpdate() {
    // As the list is held and not copied, editing the variable's list later also changes the
    // vulnerabilities already given.
    return Serve<HeroAttributeVulnerableBuff>(
        HeroBuffType::AttributeVulnerable,
        {Duration, EffectValue, HeldList(Attributes), MaxSuperpositionCount, SuperpositionValue});
}

TreeStatus AddHeroDebuffVulnerableBuff::OnUpdate() {
    return Serve<HeroDebuffVulnerableBuff>(HeroBuffType::DebuffVulnerable, {Duration, EffectValue, HeldList(BuffTypes),
                                                                            MaxSuperpositionCount, SuperpositionValue});
}

TreeStatus AddHeroIDVulnerableBuff::OnUpdate() {
    return Serve<HeroIDVulnerableBuff>(HeroBuffType::TargetHeroVulnerable, {Duration, EffectValue, HeldList(HeroIDList),
                                                                            MaxSuperpositionCount, SuperpositionValue});
}

TreeStatus AddHeroMaxHpChangeBuff::OnUpdate() {
    // Read once before the heroes are served, so that all targets of a run are given the same
    // settings.
    const float duration = Duration;
    const bool useRatio = UseRatio;
    const float ratio = MaxHpRatio;
    const int change = ChangeMaxHp;
    // The data is made anew for each hero because the ratio depends on that hero's maximum. With a
    // ratio of 0.25 and a maximum of 990, 247.5 becomes 247; with -0.25, -247.5 becomes -248, so a
    // loss is rounded up in size.
    return ServeMade<HeroMaxHpChangeBuff>(HeroBuffType::Reward, [&](const Ref<GamePlay::Hero>& hero) {
        return HeroMaxHpChangeBuffData{duration,
                                       useRatio ? Math::FloorToInt(ratio * static_cast<float>(hero->MaxHp())) : change};
    });
}

TreeStatus AddHeroGradeChangeBuff::OnUpdate() {
    // The offset comes before the duration here, unlike in the other tasks.
    return Serve<HeroGradeChangeBuff>(HeroBuffType::GradeChange, {GradeOffset, Duration});
}

TreeStatus AddHeroPromotionBuff::OnUpdate() {
    // Shares the type `Reward` with the maximum hit point change, so a search by that type meets
    // both.
    return Serve<HeroPromotionBuff>(HeroBuffType::Reward, {Duration, AddGrade});
}

TreeStatus AddHeroRenderBuff::OnUpdate() {
    return Serve<HeroRenderBuff>(HeroBuffType::Invisible, {Duration});
}

}  // namespace App::GamePlay::Behaviors
