// The facts of a level that a script fills in.
#pragma once

#include "battle/modes/ChapterSources.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::ChapterSource {

/// Anything may be changed at any time; the battle sees it at its next read.
class AnonymousChapterDataSource : public Object, public IChapterDataSource {
public:
    static constexpr int SlotCount = 4;

    int Mode() const override { return _mode; }
    void SetMode(int value) { _mode = value; }
    int ChapterID() const override { return _chapterID; }
    void SetChapterID(int value) { _chapterID = value; }
    bool OpenAutoMerge() const override { return _openAutoMerge; }
    void SetOpenAutoMerge(bool value) { _openAutoMerge = value; }
    bool IgnorePauseLayer() const override { return _ignorePauseLayer; }
    void SetIgnorePauseLayer(bool value) { _ignorePauseLayer = value; }
    LordData Lord() const override { return _lord; }
    void SetLord(const LordData& value) { _lord = value; }
    Ref<AssetRef> EnemyDeathEffect() const override { return _enemyDeathEffect; }
    void SetEnemyDeathEffect(const Ref<AssetRef>& value) { _enemyDeathEffect = value; }
    int EndDay() const override { return _endDay; }
    void SetEndDay(int value) { _endDay = value; }
    int TowerHp() const override { return _towerHp; }
    void SetTowerHp(int value) { _towerHp = value; }
    int TransferDay() const override { return _transferDay; }
    void SetTransferDay(int value) { _transferDay = value; }
    int ResurrectionCount() const override { return _resurrectionCount; }
    void SetResurrectionCount(int value) { _resurrectionCount = value; }
    /// The default HUD while none is set.
    std::string GamePlayLayerPath() const override;
    void SetGamePlayLayerPath(const std::string& value) { _gamePlayLayerPath = value; }

    List<IntPair> GetSkillBox(int tier) const override;
    bool CheckRestrictEnemySpawnPosition(int day) const override;
    /// -1 without the callback.
    int GetSceneId(const Ref<Game>& game) const override;
    int GetComboStepIncrease(const Ref<Game>& game, int comboCount) const override;

    List<HeroData> AppearHeroes() const override { return _appearHeroes; }
    /// An index outside the slots is ignored, here and for guardians.
    void SetHero(int index, const HeroData& data);
    void ClearHeroes() { _appearHeroes = List<HeroData>(SlotCount); }

    /// Has no slots until a guardian has been set.
    List<GuardianHeroData> GuardianHeroes() const override { return _appearGuardianHeroes; }
    void SetGuardianHero(int index, const GuardianHeroData& data);
    void ClearGuardianHeroes() { _appearGuardianHeroes = List<GuardianHeroData>(_appearGuardianHeroes.Count()); }

    List<std::pair<Ref<SkillValueConfig>, float>> RetainSkills() const override { return _retainSkills; }
    /// Appends. The value is not brought into the row's range.
    void SetRetainSkill(int id, float value);
    void ClearRetainSkills() { _retainSkills.Clear(); }

    List<int> Rules() const override { return _rules; }
    void AddRule(int id) { _rules.Add(id); }
    void AddRules(const List<int>& ids) { _rules.AddRange(ids); }
    void AddElementTalentRules();
    void ClearRules() { _rules.Clear(); }

    List<GoalData> Goals() const override { return _goals; }
    void AddGoal(const GoalData& goal) { _goals.Add(goal); }
    void AddGoal(int id, int status) { _goals.Add({id, status}); }
    void AddGoals(const List<GoalData>& goals) { _goals.AddRange(goals); }

    List<int> GlobalTalents() const override { return _globalTalents; }
    void AddGlobalTalents(const List<int>& talents) { _globalTalents.AddRange(talents); }

    List<Ref<ChapterSource::PropertyData>> PropertyData() const override { return _propertyData; }
    void AddPropertyData(const Ref<ChapterSource::PropertyData>& data) { _propertyData.Add(data); }
    void AddPropertyData(PropertyFilterType filterType, int filterValue, PropertyField field, float fieldValue);
    void AddPropertyData(const List<Ref<ChapterSource::PropertyData>>& list) { _propertyData.AddRange(list); }
    void ClearPropertyData() { _propertyData.Clear(); }

    Map<int, HeroData> ExtraHeroes() const override { return _extraHeroes; }
    /// Throws for an index that is taken.
    void AddExtraHero(int index, const HeroData& data) { _extraHeroes.Add(index, data); }
    void ClearExtraHeroes() { _extraHeroes.Clear(); }

    Callback<List<IntPair>(int tier)> OnGetSkillBox;
    Callback<bool(int day)> OnCheckRestrictEnemySpawnPosition;
    Callback<int(Ref<Game>)> OnGetSceneId;
    Callback<int(Ref<Game>, int comboCount)> OnGetComboStepIncrease;

private:
    int _mode = 0;
    int _chapterID = 0;
    bool _openAutoMerge = false;
    bool _ignorePauseLayer = false;
    List<HeroData> _appearHeroes = List<HeroData>(SlotCount);
    List<GuardianHeroData> _appearGuardianHeroes;
    LordData _lord;
    Ref<AssetRef> _enemyDeathEffect;
    int _endDay = 0;
    int _towerHp = 0;
    int _transferDay = 0;
    List<std::pair<Ref<SkillValueConfig>, float>> _retainSkills;
    int _resurrectionCount = 0;
    List<int> _rules;
    List<GoalData> _goals;
    std::string _gamePlayLayerPath;
    List<int> _globalTalents;
    List<Ref<ChapterSource::PropertyData>> _propertyData;
    Map<int, HeroData> _extraHeroes;
};

}  // namespace App::GamePlay::ChapterSource
