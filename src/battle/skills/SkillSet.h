// The skills of one battle: what can be offered, what has been learned, and the field values that follow.
#pragma once

#include "base/Json.h"
#include "base/Marks.h"
#include "battle/AsyncOperator.h"
#include "battle/GameEvents.h"
#include "battle/modes/LineupData.h"
#include "battle/skills/SkillField.h"
#include "config/indexes/SkillRef.h"

namespace App::GamePlay {

class UpgradeHeroesAsync;

class SkillLearnedEvent : public GameEvent<Ref<SkillValueConfig>, float> {
public:
    const Ref<SkillValueConfig>& Config() const { return Field2(); }
    float Value() const { return Field3(); }
};

class SkillValueConfigExt {
public:
    /// The value at `t`, from 0 to 1, of the row's range; rounded for a skill of whole numbers.
    static float GetValue(const Ref<SkillValueConfig>& config, float t);
};

class SkillSet : public AsyncOperator {
public:
    using SkillGroup = Config::Ref::SkillRef::SkillGroup;
    using Rows = List<Ref<SkillValueConfig>>;
    /// A row with the value at which it is learned.
    using Offer = std::pair<Ref<SkillValueConfig>, float>;
    using AsyncAction = Callback<Task<>(CancellationToken)>;

    static constexpr int MaxRandomSkillCount = 3;
    /// The hero id of the table that holds for the whole battle.
    static constexpr int GlobalHeroID = 0;

    // Field values. They only ever add up; one that was never added reads 0.

    float GetHeroFieldValue(int heroID, int fieldID) const;
    float GetHeroFieldValue(int heroID, SkillField field) const;
    float GetGlobalFieldValue(int fieldID) const;
    float GetGlobalFieldValue(SkillField field) const;
    /// Whether the field was ever added to, even with 0.
    bool CheckField(int heroID, int fieldID) const;
    bool CheckField(int heroID, SkillField field) const;
    bool CheckGlobalField(int fieldID) const;
    bool CheckGlobalField(SkillField field) const;
    void AddFieldValue(int heroID, int field, float value);
    void AddFieldValue(int heroID, SkillField field, float value);
    void AddGlobalFieldValue(int field, float value);
    void AddGlobalFieldValue(SkillField field, float value);
    /// By hero id, then by field.
    const Map<int, Map<int, float>>& FieldValues() const { return _fieldValues; }

    /// Both take id to level, and add every level up to that one.
    void ApplyHeroTalents(int heroID, const Map<int, int>& talents);
    void ApplyHeroEquips(int heroID, const Map<int, int>& equips);
    void ApplyHeroBonds();
    void AddGuardianPassiveSkills(const ChapterSource::GuardianHeroData& guardian);

    void AddTodayEffectiveAttributes(TodayEffectiveAttributeType type, float value);
    float GetTodayEffectiveAttributeValue(TodayEffectiveAttributeType type) const;
    /// At a change of day.
    void ClearTodayEffectiveGlobalSkillValue();
    /// Ends today's attributes, and takes back the tower hit points that they gave.
    void RestoreAndClearTemporaryChangedAttributes();

    // Offers

    void Init(const List<Ref<SkillGroup>>& skills) { _validSkillGroups = skills; }
    const List<Ref<SkillGroup>>& ValidSkillGroups() const { return _validSkillGroups; }
    /// By grade, 1 to 3. Valid until the next draw.
    const Map<int, Rows>& GetSelectableSkills(int tagFilter);
    /// Valid until the next draw.
    const List<Offer>& GetRandomSkillsToLearn(int skillBoxID);
    /// What tops up a draw that came short.
    const Rows& GetSafetySkills();
    /// Empty unless a valid group has the row.
    Ref<SkillValueConfig> GetSkillValueConfig(int id) const;
    /// `baseValue` as the player's global talents strengthen it.
    float GetIntensifySkillValue(int field, float baseValue) const;

    // Learning

    /// Pauses the battle for the player's pick. Boxes that open meanwhile wait for that pick.
    Task<> AddSkill(int boxID, CancellationToken cancellationToken);
    // While one of these three runs, another call only joins it and learns nothing.
    Task<> AddSkill(Ref<SkillValueConfig> config, float value, CancellationToken cancellationToken);
    Task<> AddSingleSkill(Ref<SkillValueConfig> config, float value, CancellationToken cancellationToken);
    Task<> AddMultiSkills(const Rows& configs, const List<float>& values, CancellationToken cancellationToken);
    /// Without a row, only runs the waiting board jobs.
    Task<> AddSkillAsync(Ref<SkillValueConfig> config, float value, CancellationToken cancellationToken);
    Task<> AddMultiSkillsAsync(List<Offer> entries, CancellationToken cancellationToken);
    Task<> ObtainRetainedSkills(CancellationToken cancellationToken);
    /// Takes effect at once; its board jobs wait for the next `AddSkillAsync`. Ignores a row of no valid group.
    void LearnSkill(const Ref<SkillValueConfig>& config, float value);

    /// Only lists the row; for a snapshot, which brings its field values along.
    void MarkLearned(const Ref<SkillValueConfig>& config) { _learnedSkills.Add(config); }
    const Rows& LearnedSkills() const { return _learnedSkills; }
    /// Granted once the level has loaded.
    List<Offer>& RetainSkills() { return _retainSkills; }
    int GetLearnedSkillValueCount(int skillValueID) const;
    int GetLearnedSkillCount(int skillID) const;
    int GetTotalLearnedSkillValueCount() const { return _learnedSkills.Count(); }

    /// The cell of the chest that opened last.
    Vector2Int CurrentSkillBoxIndex;

private:
    Ref<SkillGroup> FindValidGroup(int skillID) const;
    void AddUpgradeValue(int heroID, int field, float value);

    void FillPool(int grade, bool includeDownGrade);
    bool IsSelectable(const SkillGroup& group, const SkillValueConfig& row, int tagFilter) const;
    bool PassesGlobalTalent(const SkillValueConfig& row) const;
    Ref<SkillValueConfig> DrawRow(int grade, bool includeDownGrade);
    bool HasOffers(int skillBoxID);

    Task<Offer> PickFromBox(int boxID, Task<Offer> previousChoice, CancellationToken token);
    Task<> LearnWithOrder(Ref<SkillValueConfig> config, float value, CancellationToken token);
    Task<> WaitOrderSkills(Ref<SkillValueConfig> config, CancellationToken token);
    Task<> ExecuteAsyncJobs(CancellationToken token);

    void ApplyEffect(int heroID, SkillField field, float value);
    void ApplyUpgradeEffect(int heroID, SkillField field, float value);
    void AddBoardRow();
    void AddTowerHpByFighters(float perFighter);
    void TradeStepsForDamage(float perPair);
    void TradeHeroForDamage(float share);
    void CopyRandomHero(float chance);

    List<Ref<SkillGroup>> _validSkillGroups;
    SAVED Map<int, Map<int, float>> _fieldValues;
    SAVED ENCODED_BY(SkillListJsonConverter) Rows _learnedSkills;
    SAVED Map<TodayEffectiveAttributeType, float> _todayEffectiveAttributes;
    Map<int, Rows> _selectableSkills = {{1, {}}, {2, {}}, {3, {}}};
    List<Offer> _outputSkills;
    Rows _pickSkillList;
    List<AsyncAction> _asyncJobs;
    List<Offer> _retainSkills;
    Rows _safetySkills;
    /// Ends when the box that opened last has been picked from.
    Task<Offer> _lastBoxChoice;
};

}  // namespace App::GamePlay
