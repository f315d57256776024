// Hero buffs that change attributes, hit points or the grade, or mark the hero for the damage path.
#pragma once

#include "battle/buffs/BuffTable.h"
#include "battle/buffs/hero/HeroBuffBase.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay {
class GameFightRealStartedEvent;
class GameHpChangedEvent;
}  // namespace App::GamePlay

namespace App::GamePlay::Buff {

struct HeroAttributeBuffData {
    float Duration = 0;
    HeroAttributeField Field{};
    float Value = 0;
    /// Further stacks that are allowed. Below 1, the stronger add wins instead.
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

class HeroAttributeBuff : public HeroBuffBaseOf<HeroAttributeBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override { _superpositionCount = 0; }
    void OnAdded() override;
    void OnRemoved() override;
};

namespace Detail {
/// Whether the hero has a set of buffs at all.
bool HasBuffSet(const GamePlay::Hero& hero);
}  // namespace Detail

/// A marker whose `Value` adds to a damage coefficient. It stacks like an attribute buff.
template <class T>
class HeroMarkerBuffOf : public HeroBuffBaseOf<T> {
public:
    void MergeData(const T& otherData) override {
        const Ref<GamePlay::Hero> owner = this->Owner();
        if (!owner || !Detail::HasBuffSet(*owner)) return;
        Detail::MergeStacking(this->_buffData, otherData, this->_superpositionCount);
    }

protected:
    void OnEnable() override { this->_superpositionCount = 0; }
};

struct HeroAttributeVulnerableBuffData {
    float Duration = 0;
    float Value = 0;
    /// Numbers of `AttackAttributeType`.
    ListRef<int> Attributes = NewList<int>();
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

/// The owner takes more from heroes of certain attack attributes.
class HeroAttributeVulnerableBuff : public HeroMarkerBuffOf<HeroAttributeVulnerableBuffData> {};

struct HeroDebuffVulnerableBuffData {
    float Duration = 0;
    float Value = 0;
    /// Numbers of `EnemyBuffType`.
    ListRef<int> BuffTypes = NewList<int>();
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

/// The owner deals more to an enemy, once for each listed debuff that it carries.
class HeroDebuffVulnerableBuff : public HeroMarkerBuffOf<HeroDebuffVulnerableBuffData> {};

struct HeroIDVulnerableBuffData {
    float Duration = 0;
    float Value = 0;
    ListRef<int> HeroIDs = NewList<int>();
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

/// The owner takes more from certain heroes.
class HeroIDVulnerableBuff : public HeroMarkerBuffOf<HeroIDVulnerableBuffData> {};

struct HeroEnemyHpConditionAttributeBuffData {
    float Duration = 0;
    HeroAttributeField AttributeField{};
    float AttributeValue = 0;
    /// A share of the enemy's hit points, from 0 to 1.
    float ConditionPercent = 0;
    /// For enemies at or above that share; otherwise for those below it.
    bool IsGreaterThan = false;
};

/// Changes no sum: the damage tasks read it for each hit on an enemy.
class HeroEnemyHpConditionAttributeBuff : public HeroBuffBaseOf<HeroEnemyHpConditionAttributeBuffData> {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }
};

struct HeroTowerHpConditionAttributeBuffData {
    float Duration = 0;
    HeroAttributeField AttributeField{};
    float AttributeValue = 0;
    float ConditionPercent = 0;
};

/// Holds while the tower is below a share of its hit points, as seen at a fight's start and at each change.
class HeroTowerHpConditionAttributeBuff : public HeroBuffBaseOf<HeroTowerHpConditionAttributeBuffData> {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override;
    void OnRemoved() override;

private:
    void OnGameStart(const GameFightRealStartedEvent& event);
    void OnTowerHpChanged(const GameHpChangedEvent& event);
    bool IsTowerLow(const Ref<Game>& game) const;
    void SetApplied(bool applied);

    EventSubscriber _eventSubscriber;
    bool isAdded = false;
};

struct HeroMaxHpChangeBuffData {
    float Duration = 0;
    int ChangeMaxHp = 0;
};

/// Hit points that a lower maximum took are given back at the end.
class HeroMaxHpChangeBuff : public HeroBuffBaseOf<HeroMaxHpChangeBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnAdded() override;
    void OnRemoved() override;

private:
    int _changeValue = 0;
};

struct HeroGradeChangeBuffData {
    int GradeOffset = 0;
    float Duration = 0;
};

/// Changes the grade that the hero shows.
class HeroGradeChangeBuff : public HeroBuffBaseOf<HeroGradeChangeBuffData> {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override;
    void OnRemoved() override;

private:
    int _oriGrade = 0;
};

struct HeroPromotionBuffData {
    float Duration = 0;
    int AddGrade = 0;
};

/// Raises the grade that the hero fights with, and its hit points.
class HeroPromotionBuff : public HeroBuffBaseOf<HeroPromotionBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnAdded() override { Execute(); }
    void OnRemoved() override;

private:
    void Execute();

    int _grade = 0;
};

struct HeroStepBuffData {
    float Duration = 0;
    HeroAttributeField Field1{};
    float Value1 = 0;
    HeroAttributeField Field2{};
    float Value2 = 0;
    /// The number of steps.
    int MaxSuperpositionCount = 0;
    float AddInterval = 0;
    float DurationTransfer = 0;
    HeroAttributeField FieldTransfer1{};
    float ValueTransfer1 = 0;
    HeroAttributeField FieldTransfer2{};
    float ValueTransfer2 = 0;
    /// Of the follow-up.
    std::string EffectPath;
    Color EffectColor;
};

/// Two attributes grow by their first values at each interval. Its removal leaves two attribute buffs behind.
class HeroStepBuff : public HeroBuffBaseOf<HeroStepBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnEnable() override;
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;
    void OnRemoved() override;

private:
    void ApplyStep();
    void TransferBuff();

    /// Since the last step; the stack count counts the steps taken.
    float _stepTimer = 0;
    float _baseValue1 = 0;
    float _baseValue2 = 0;
    /// The follow-up's effect, once it is made; empty without one.
    Ref<AssetRef> _effectAsset;
};

struct HeroTransferBuffData {
    float Duration = 0;
    HeroAttributeField Field1{};
    float Value1 = 0;
    float DurationTransfer = 0;
    HeroAttributeField FieldTransfer1{};
    float ValueTransfer1 = 0;
    /// Of the follow-up.
    std::string EffectPath;
    Color EffectColor;
};

/// One attribute, for a time that no repeated add extends. Its removal leaves an attribute buff behind.
class HeroTransferBuff : public HeroBuffBaseOf<HeroTransferBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnEnable() override { _age = 0; }
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;
    void OnRemoved() override;

private:
    void TransferBuff();

    /// Since the add.
    float _age = 0;
    float _baseValue1 = 0;
    /// The follow-up's effect, once it is made; empty without one.
    Ref<AssetRef> _effectAsset;
};

struct HeroRenderBuffData {
    float Duration = 0;
};

/// Hides the picture of the hero's tile.
class HeroRenderBuff : public HeroBuffBaseOf<HeroRenderBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnAdded() override { SetTileVisible(false); }
    void OnRemoved() override { SetTileVisible(true); }
};

struct HeroMadnessMarkBuffData {
    float Duration = 0;
    /// The stack count at which the breakdown starts.
    int MaxSuperpositionCount = 0;
    /// Taken from the defence.
    float MentalBreakdownBonus = 0;
    float AttackReduceRatio = 0;
};

/// Harmless until a repeated add fills its stacks.
class HeroMadnessMarkBuff : public HeroBuffBaseOf<HeroMadnessMarkBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override;
    void OnAdded() override { _superpositionCount = 1; }
    void OnRemoved() override { RemoveMentalBreakdown(); }

private:
    void ApplyMentalBreakdown();
    void RemoveMentalBreakdown();

    bool _mentalBreakdownTriggered = false;
};

}  // namespace App::GamePlay::Buff
