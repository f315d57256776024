// The one-click formation: spends every step on a board laid out by a recipe.
#pragma once

#include "battle/AsyncOperator.h"

class OneClickFormationConfig;

namespace App::GamePlay::AutoMerge {

class AutoMergeCore : public AsyncOperator {
public:
    /// A hero of `Quality` is made `MinCount` to `MaxCount` times at `Grade`.
    struct HeroCreateConfig {
        int Quality = 0;
        int Grade = 0;
        int MinCount = 0;
        int MaxCount = 0;
    };
    /// Up to `Count` heroes of `Grade` go into `Row` before all others.
    struct FillRuleConfig {
        int Row = 0;
        int Grade = 0;
        int Count = 0;
    };
    struct HeroData {
        int ID = 0;
        int Quality = 0;
        int Grade = 0;
        int Level = 0;
    };
    /// The heroes of each row.
    using FillMap = List<List<HeroData>>;

    /// `state` is the merge quality: 2 and 3 are the paid ones. Joins a run that is under way.
    Task<> DoAutoMerge(int state, CancellationToken cancellationToken);
    Task<> AutoMergeAsync(int state, CancellationToken cancellationToken);
    void ClearStep();
    /// Leaves the board alone when no recipe fits. Only the first `step` of a battle counts.
    void MergeBoard(int step, int mergeQuality);

    bool LoadConfig();
    /// Empty when every recipe needs more steps.
    Ref<OneClickFormationConfig> SelectMergeConfig() const;
    int GetWeight(const Ref<OneClickFormationConfig>& row) const;
    /// A malformed entry is reported and ends the parse; those before it stay.
    void ParseHeroCreateConfig(const std::string& text);
    bool TryGetHeroCreateConfig(int quality, int grade, HeroCreateConfig& config) const;

    void CreateHeroesIntoList(int heroID, int level, List<HeroData>& list) const;
    /// Makes it one hero for each cell.
    void FixCreateHeroDataListCount(List<HeroData>& list) const;
    FillMap CreateFillMap(const List<HeroData>& list) const;
    void CreateHeroesIntoBoard(FillMap fillMap);
    /// Whether the hero enters this battle one grade higher.
    bool HasDefaultTurningSkill(int heroID) const;

private:
    Ref<OneClickFormationConfig> _mergeConfig;
    Map<int, HeroCreateConfig> _heroCreateConfigDictionary;
    List<FillRuleConfig> _fillRuleConfigList;
    int _mergeQuality = 1;
    int _step = 0;
};

}  // namespace App::GamePlay::AutoMerge
