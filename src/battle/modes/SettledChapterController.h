// What main chapters, the daily challenge and trials have in common: a chapter row, the player's own team, and a
// settlement with the server.
#pragma once

#include "base/Json.h"
#include "battle/GameManager.h"
#include "battle/modes/ChapterSources.h"

namespace App::GamePlay::ChapterSource {

/// Controller and data source in one. A settlement under way keeps it, so that the reply is merged whatever has
/// become of the battle.
class SettledChapterController : public Object,
                                 public IChapterController,
                                 public IChapterDataSource,
                                 public GlobalEventSender {
public:
    void ProcessGameLoaded(const Ref<Game>&) override {}
    void ProcessGameResult(const Ref<Game>& game) override;
    void ProcessFightStart(const Ref<Game>&) override {}
    void ProcessFightEnd(const Ref<Game>&) override {}
    Task<> GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) override;
    bool CheckRevivable(const Ref<Game>& game) override;
    void TrySaveGame(const Ref<Game>& game) override;
    Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>& game) override;
    void ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) override;

    int Mode() const override { return _mode; }
    int ChapterID() const override;
    ListRef<HeroData> AppearHeroes() const override { return _appearHeroes; }
    /// Absent in a mode that is fought without guardians.
    ListRef<GuardianHeroData> GuardianHeroes() const override { return _guardianHeroes; }
    LordData Lord() const override { return _lord; }
    Ref<AssetRef> EnemyDeathEffect() const override;
    ListRef<IntPair> GetSkillBox(int tier) const override;
    bool CheckRestrictEnemySpawnPosition(int day) const override;
    bool OpenAutoMerge() const override { return _openAutoMerge; }
    void SetOpenAutoMerge(bool value) { _openAutoMerge = value; }
    bool IgnorePauseLayer() const override { return false; }
    int EndDay() const override;
    int TowerHp() const override;
    int TransferDay() const override;
    int GetSceneId(const Ref<Game>& game) const override;
    int GetComboStepIncrease(const Ref<Game>&, int comboCount) const override { return comboCount; }
    ListRef<std::pair<Ref<SkillValueConfig>, float>> RetainSkills() const override { return _retainSkills; }
    ListRef<int> Rules() const override { return _rules; }
    /// None.
    ListRef<GoalData> Goals() const override { return nullptr; }
    std::string GamePlayLayerPath() const override;
    ListRef<int> GlobalTalents() const override { return _globalTalents; }
    ListRef<Ref<ChapterSource::PropertyData>> PropertyData() const override { return _propertyData; }
    /// None.
    MapRef<int, HeroData> ExtraHeroes() const override { return nullptr; }

protected:
    enum class Guardians { StayHome, Join };
    /// Only main chapters take the skill that the player retained from the last one.
    enum class RetainedSkill { Leave, Take };

    /// `rules` come before those of the daily blessing, the element talents and the lord.
    SettledChapterController(int mode, int chapterID, Guardians guardians, RetainedSkill retainedSkill,
                             List<int> rules = {});

    /// Unix seconds of server time; 0 for never.
    virtual int64_t SaveExpiry() const = 0;
    virtual void ReportResult(bool victory) = 0;
    virtual std::string SettlementCommand() const = 0;
    virtual JsonObject SettlementBody(const Ref<Game>& game) const = 0;
    /// Takes the mode's own part of the reply, before the rest is merged. Gives the items that an advert added, or
    /// none for a mode without adverts.
    virtual MapRef<int, int> ReadSettlement(const Json& data) = 0;

private:
    void TakeRetainedSkill();
    void DoProcessGameResult(const Ref<Game>& game);
    void PostSettlement(const Ref<Game>& game);
    void OnGameResultRespond(const Json& data);
    void OnGameResultFailed(int errorCode);

    int _mode = 0;
    Ref<ChapterConfig> _chapterConfig;
    ListRef<std::pair<Ref<SkillValueConfig>, float>> _retainSkills = NewList<std::pair<Ref<SkillValueConfig>, float>>();
    ListRef<int> _rules;
    ListRef<HeroData> _appearHeroes;
    ListRef<GuardianHeroData> _guardianHeroes;
    LordData _lord;
    bool _openAutoMerge = false;
    Ref<AutoPauseLayerProcess> _autoPauseLayerProcess = New<AutoPauseLayerProcess>();
    ListRef<int> _globalTalents;
    ListRef<Ref<ChapterSource::PropertyData>> _propertyData;
};

}  // namespace App::GamePlay::ChapterSource
