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

    /// Absent without the callback.
    ListRef<IntPair> GetSkillBox(int tier) const override;
    bool CheckRestrictEnemySpawnPosition(int day) const override;
    /// -1 without the callback.
    int GetSceneId(const Ref<Game>& game) const override;
    int GetComboStepIncrease(const Ref<Game>& game, int comboCount) const override;

    // The lists below are handed out as they are, never copied: whoever holds one sees every later change.

    ListRef<HeroData> AppearHeroes() const override { return _appearHeroes; }
    /// An index outside the slots is ignored, here and for guardians.
    void SetHero(int index, const HeroData& data);
    void ClearHeroes();

    /// Absent until the first guardian is set; clearing then resets its four entries.
    ListRef<GuardianHeroData> GuardianHeroes() const override { return _appearGuardianHeroes; }
    void SetGuardianHero(int index, const GuardianHeroData& data);
    void ClearGuardianHeroes();

    ListRef<std::pair<Ref<SkillValueConfig>, float>> RetainSkills() const override { return _retainSkills; }
    /// Appends. The value is not brought into the row's range.
    void SetRetainSkill(int id, float value);
    void ClearRetainSkills() { _retainSkills->Clear(); }

    ListRef<int> Rules() const override { return _rules; }
    void AddRule(int id) { _rules->Add(id); }
    void AddRules(const List<int>& ids) { _rules->AddRange(ids); }
    void AddElementTalentRules();
    void ClearRules() { _rules->Clear(); }

    ListRef<GoalData> Goals() const override { return _goals; }
    void AddGoal(const GoalData& goal) { _goals->Add(goal); }
    void AddGoal(int id, int status) { _goals->Add({id, status}); }
    void AddGoals(const List<GoalData>& goals) { _goals->AddRange(goals); }

    ListRef<int> GlobalTalents() const override { return _globalTalents; }
    void AddGlobalTalents(const List<int>& talents) { _globalTalents->AddRange(talents); }

    ListRef<Ref<ChapterSource::PropertyData>> PropertyData() const override { return _propertyData; }
    void AddPropertyData(const Ref<ChapterSource::PropertyData>& data) { _propertyData->Add(data); }
    void AddPropertyData(PropertyFilterType filterType, int filterValue, PropertyField field, float fieldValue);
    void AddPropertyData(const List<Ref<ChapterSource::PropertyData>>& list) { _propertyData->AddRange(list); }
    void ClearPropertyData() { _propertyData->Clear(); }

    MapRef<int, HeroData> ExtraHeroes() const override { return _extraHeroes; }
    /// Throws for an index that is taken.
    void AddExtraHero(int index, const HeroData& data) { _extraHeroes->Add(index, data); }
    void ClearExtraHeroes() { _extraHeroes->Clear(); }

    /// Gives no list for a grade without boxes.
    Callback<ListRef<IntPair>(int tier)> OnGetSkillBox;
    Callback<bool(int day)> OnCheckRestrictEnemySpawnPosition;
    Callback<int(Ref<Game>)> OnGetSceneId;
    Callback<int(Ref<Game>, int comboCount)> OnGetComboStepIncrease;

private:
    int _mode = 0;
    int _chapterID = 0;
    bool _openAutoMerge = false;
    bool _ignorePauseLayer = false;
    ListRef<HeroData> _appearHeroes = NewList(List<HeroData>(SlotCount));
    ListRef<GuardianHeroData> _appearGuardianHeroes;
    LordData _lord;
    Ref<AssetRef> _enemyDeathEffect;
    int _endDay = 0;
    int _towerHp = 0;
    int _transferDay = 0;
    ListRef<std::pair<Ref<SkillValueConfig>, float>> _retainSkills = NewList<std::pair<Ref<SkillValueConfig>, float>>();
    int _resurrectionCount = 0;
    ListRef<int> _rules = NewList<int>();
    ListRef<GoalData> _goals = NewList<GoalData>();
    std::string _gamePlayLayerPath;
    ListRef<int> _globalTalents = NewList<int>();
    ListRef<Ref<ChapterSource::PropertyData>> _propertyData = NewList<Ref<ChapterSource::PropertyData>>();
    MapRef<int, HeroData> _extraHeroes = NewMap<int, HeroData>();
};

}  // namespace App::GamePlay::ChapterSource
