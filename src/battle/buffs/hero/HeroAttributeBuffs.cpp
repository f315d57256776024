// Hero buffs that change attributes, hit points or the grade.
#include "battle/buffs/hero/HeroAttributeBuffs.h"

#include "battle/Game.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Buff {

namespace {

// Applied after the cap at the hero's maximum grade, so it wins even where that maximum is lower.
constexpr int LowestPromotedGrade = 2;

// Leaves a plain attribute buff on the source's owner, under the source's caster and buff type. It
// reads the source's owner, so it has to run before the source is cleared.
void AddFollowUp(const HeroBuffBase& source, const HeroAttributeBuff::Data& data, const HeroBuffDisplayData& display,
                 int keyVariant = 0) {
    // A source without a positive distinct id passes the number of its buff type instead.
    const int distinctID = source.DistinctID() >= 1 ? source.DistinctID() : static_cast<int>(source.BuffType());
    source.Owner()->BuffSet()->AddBuff<HeroAttributeBuff>(data, display, source.Caster(), distinctID, source.BuffType(),
                                                          keyVariant);
}

}  // namespace

bool Detail::HasBuffSet(const Hero& hero) {
    return static_cast<bool>(hero.BuffSet());
}

void HeroAttributeBuff::OnAdded() {
    if (Owner()) ChangeAttribute(_buffData.Field, _buffData.Value);
}

// Takes back the value as it stands now, not the one first added. Whatever a merge adds to the
// stored value must therefore also reach the attribute, or the hero keeps a remainder.
void HeroAttributeBuff::OnRemoved() {
    if (Owner()) ChangeAttribute(_buffData.Field, -_buffData.Value);
}

void HeroAttributeBuff::MergeData(const Data& otherData) {
    const Ref<Hero> owner = Owner();
    // Data for another field is refused, because removal reverts a single field.
    if (!owner || !Detail::HasBuffSet(*owner) || otherData.Field != _buffData.Field) return;
    if (const auto gain = Detail::MergeStacking(_buffData, otherData, _superpositionCount))
        ChangeAttribute(otherData.Field, *gain);
}

// Adding only subscribes: the bonus waits for the fight to start or for the tower's hit points to
// change.
void HeroTowerHpConditionAttributeBuff::OnAdded() {
    using Self = HeroTowerHpConditionAttributeBuff;
    _eventSubscriber.Subscribe<GameHpChangedEvent>(BindWeak(this, &Self::OnTowerHpChanged), Owner()->Game());
    _eventSubscriber.Subscribe<GameFightRealStartedEvent>(BindWeak(this, &Self::OnGameStart), Owner()->Game());
}

void HeroTowerHpConditionAttributeBuff::OnRemoved() {
    // Takes the bonus back if it is in force; otherwise this does nothing.
    SetApplied(false);
    _eventSubscriber.Dispose();
}

void HeroTowerHpConditionAttributeBuff::OnGameStart(const GameFightRealStartedEvent& event) {
    // The start can only switch the bonus on, while a change of hit points switches it both ways.
    if (IsTowerLow(event.Game())) SetApplied(true);
}

void HeroTowerHpConditionAttributeBuff::OnTowerHpChanged(const GameHpChangedEvent& event) {
    SetApplied(IsTowerLow(event.Game()));
}

bool HeroTowerHpConditionAttributeBuff::IsTowerLow(const Ref<Game>& game) const {
    const Ref<Tower>& tower = game->Tower();
    // The casts avoid integer division, which would give 0 for any damaged tower. The limit itself
    // is not low: with a condition of 0.5, 50 of 100 hit points fail and 49 pass.
    return static_cast<float>(tower->Hp()) / static_cast<float>(tower->MaxHp()) < _buffData.ConditionPercent;
}

void HeroTowerHpConditionAttributeBuff::SetApplied(bool applied) {
    // Every change of the tower's hit points arrives here, so without this check a tower that
    // stays low would add the bonus again each time.
    if (applied == isAdded) return;
    isAdded = applied;
    ChangeAttribute(_buffData.AttributeField, applied ? _buffData.AttributeValue : -_buffData.AttributeValue);
}

void HeroMaxHpChangeBuff::OnAdded() {
    _changeValue = 0;
    const Ref<Hero> hero = Owner();
    if (!hero || hero->Dead()) return;
    const int hpBefore = hero->Hp();
    if (_buffData.ChangeMaxHp >= 0) {
        hero->AddMaxHp(_buffData.ChangeMaxHp);
    } else {
        hero->ChangeMaxHp(_buffData.ChangeMaxHp);
    }
    // Records what the hero really lost or gained, not the nominal change. If a maximum lowered by
    // 30 cuts the hit points from 100 to 70, this is -30 and removal returns 30; a hero whose hit
    // points did not move gets nothing back.
    _changeValue = hero->Hp() - hpBefore;
}

void HeroMaxHpChangeBuff::OnRemoved() {
    const Ref<Hero> hero = Owner();
    if (!hero || hero->Dead()) return;
    hero->ChangeMaxHp(-_buffData.ChangeMaxHp);
    if (_buffData.ChangeMaxHp < 0) hero->ChangeHp(-_changeValue);
}

void HeroGradeChangeBuff::OnAdded() {
    // Removal sets this remembered grade again instead of subtracting the offset.
    _oriGrade = Owner()->Grade();
    Owner()->ChangeGrade(_oriGrade + _buffData.GradeOffset);
}

void HeroGradeChangeBuff::OnRemoved() {
    Owner()->ChangeGrade(_oriGrade);
    _oriGrade = 0;
}

void HeroPromotionBuff::Execute() {
    const Ref<Hero> hero = Owner();
    if (!hero || hero->Dead()) return;
    _grade = hero->Grade();
    const int maxGrade = ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(hero->ID());
    // With a maximum of 4, a hero of grade 3 and 2 added grades gets min(4, 5) = 4. A hero of
    // grade 1 with nothing added is still lifted to 2.
    hero->ChangeGradeOnFight(Math::Max(Math::Min(maxGrade, _grade + _buffData.AddGrade), LowestPromotedGrade), false);
}

void HeroPromotionBuff::OnRemoved() {
    const Ref<Hero> hero = Owner();
    if (hero && !hero->Dead()) hero->ChangeGradeOnFight(_grade, true);
}

void HeroStepBuff::OnEnable() {
    _superpositionCount = 0;
    _stepTimer = 0;
}

void HeroStepBuff::OnAdded() {
    // The stored values grow with each step, so the size of one step is kept apart.
    _baseValue1 = _buffData.Value1;
    _baseValue2 = _buffData.Value2;
    ApplyStep();
}

// With a first value of 5, an interval of 1 and 2 steps, the attribute has 5 at the add, 10 after
// one interval and 15 after two. The third interval ends the buff, unless it is removed earlier.
void HeroStepBuff::OnUpdate(float deltaTime) {
    _stepTimer += deltaTime;
    if (_stepTimer < _buffData.AddInterval) return;
    _stepTimer = 0;
    if (_superpositionCount >= _buffData.MaxSuperpositionCount) {
        SetEnded();
        return;
    }
    ++_superpositionCount;
    // Keeps the running sum equal to what the steps have added, so that removal can subtract it in
    // one go.
    _buffData.Value1 += _baseValue1;
    _buffData.Value2 += _baseValue2;
    ApplyStep();
}

void HeroStepBuff::ApplyStep() {
    ChangeAttribute(_buffData.Field1, _baseValue1);
    ChangeAttribute(_buffData.Field2, _baseValue2);
}

void HeroStepBuff::OnRemoved() {
    ChangeAttribute(_buffData.Field1, -_buffData.Value1);
    ChangeAttribute(_buffData.Field2, -_buffData.Value2);
    // Runs on every removal, also when the steps were cut short.
    TransferBuff();
}

void HeroStepBuff::TransferBuff() {
    const Data& data = _buffData;
    _effectAsset = data.EffectPath.empty() ? nullptr : AssetRef::Parse(data.EffectPath);
    AddFollowUp(*this, {data.DurationTransfer, data.FieldTransfer1, data.ValueTransfer1},
                {_effectAsset, data.EffectColor});
    // Both follow-ups share caster, type and distinct id, so a different second field needs its
    // own key variant: an attribute buff refuses to merge data of another field. The effect goes
    // with the first one only, so it is not given twice.
    AddFollowUp(*this, {data.DurationTransfer, data.FieldTransfer2, data.ValueTransfer2}, {nullptr, data.EffectColor},
                data.FieldTransfer2 == data.FieldTransfer1 ? 0 : HeroBuffSet::SecondKeyVariant);
}

void HeroTransferBuff::OnAdded() {
    _baseValue1 = _buffData.Value1;
    ChangeAttribute(_buffData.Field1, _buffData.Value1);
}

// Keeps its own age and ends the buff once that reaches the duration.
void HeroTransferBuff::OnUpdate(float deltaTime) {
    _age += deltaTime;
    if (Duration() > _age) return;
    _age = 0;
    SetEnded();
}

void HeroTransferBuff::OnRemoved() {
    ChangeAttribute(_buffData.Field1, -_buffData.Value1);
    TransferBuff();
}

void HeroTransferBuff::TransferBuff() {
    _effectAsset = _buffData.EffectPath.empty() ? nullptr : AssetRef::Parse(_buffData.EffectPath);
    AddFollowUp(*this, {_buffData.DurationTransfer, _buffData.FieldTransfer1, _buffData.ValueTransfer1},
                {_effectAsset, _buffData.EffectColor});
}

void HeroMadnessMarkBuff::OnEnable() {
    _superpositionCount = 0;
    _mentalBreakdownTriggered = false;
}

void HeroMadnessMarkBuff::MergeData(const Data& otherData) {
    if (!Owner()) return;
    // Only the duration is taken over, even at full stacks. The bonuses stay those of the first
    // add, so removal reverts exactly what the breakdown applied.
    _buffData.Duration = otherData.Duration;
    if (_superpositionCount >= _buffData.MaxSuperpositionCount) return;
    // The first add counts as one stack, so with a maximum of 3 the second repeated add starts the
    // breakdown.
    if (++_superpositionCount == _buffData.MaxSuperpositionCount && !_mentalBreakdownTriggered) {
        _mentalBreakdownTriggered = true;
        ApplyMentalBreakdown();
    }
}

void HeroMadnessMarkBuff::ApplyMentalBreakdown() {
    ChangeAttribute(HeroAttributeField::DamageDefenseRatio, -_buffData.MentalBreakdownBonus);
    if (_buffData.AttackReduceRatio > 0)
        ChangeAttribute(HeroAttributeField::AttackDamageReducedRatio, _buffData.AttackReduceRatio);
}

void HeroMadnessMarkBuff::RemoveMentalBreakdown() {
    // Clears the flag while testing it, so the bonuses are reverted once, and only if the
    // breakdown had started.
    if (!std::exchange(_mentalBreakdownTriggered, false)) return;
    ChangeAttribute(HeroAttributeField::DamageDefenseRatio, _buffData.MentalBreakdownBonus);
    if (_buffData.AttackReduceRatio > 0)
        ChangeAttribute(HeroAttributeField::AttackDamageReducedRatio, -_buffData.AttackReduceRatio);
}

}  // namespace App::GamePlay::Buff
