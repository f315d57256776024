// A hero on the board: merges with its equals, and fights.
#pragma once

#include "battle/board/items/SpriteTile.h"
#include "battle/skills/SkillField.h"
#include "battle/units/BehaviorEvents.h"
#include "engine/behaviour/TreeValue.h"
#include "foundation/Events.h"

namespace App::Pool {
class PooledObject;
}

namespace App::GamePlay::Tiles::Module {

/// A hero tile has made its fighting unit.
class HeroCreatedEvent : public EventBase<Ref<GamePlay::Hero>> {
public:
    Ref<GamePlay::Hero> Hero() const { return Field1(); }
};

/// The view of a hero at its highest grade has been loaded.
class MaxGradeHeroCreatedEvent : public EventBase<int> {
public:
    int HeroId() const { return Field1(); }
};

class TileItemHero : public FighterTile, public IMerge {
public:
    void Init(int heroID, int grade, int level);
    Ref<GameObject> LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) override;

    bool CanMerge() const override;
    int MergeID() const override;
    int MergeRequireMin() const override { return 3; }
    int MergeRequireMax() const override { return 8; }
    bool DropSuggestEnabled() const override;
    bool CanProcessMerge() const override { return true; }
    bool CanRepeatMerge() const override { return false; }
    void ProcessMerge(const Ref<GamePlay::Game>& game, const Ref<Match>& match,
                      const Ref<BoolGrid>& occupiedMap) override;
    void DoMatch(const Ref<Match>& match, const Ref<BoolGrid>& occupiedMap);
    void RecordMerge(const Ref<GamePlay::Game>& game, int mergeSize);
    bool IsQuadMatch(const List<Vector2Int>& indices) const;

    // These put a new item into the slot at `index` and queue its animation. The caller disposes of what stood there.
    void CreateNextGradeHero(Vector2Int index, int gradeIncrease);
    /// Another hero of the line-up, if there is one.
    void CreateNextGradeOtherHero(Vector2Int index, int gradeIncrease);
    void ChangeToCoin(Vector2Int index);

    void StartFight(const Ref<FightGround>& ground) override;
    /// A hero whose unit has died leaves the board, which recycles this tile.
    void EndFight() override;
    bool CreateHero(const Ref<FightGround>& ground, const Ref<::HeroConfig>& heroConfig,
                    const Ref<HeroGradeConfig>& gradeConfig, const Ref<HeroLevelConfig>& levelConfig);
    /// Stop and restart the unit's behaviours.
    void PauseFight();
    void ResumeFight();
    void SendBehaviorEvent(BehaviorEvents behaviorEvent, Trees::TreeValue arg1, Trees::TreeValue arg2,
                           Trees::TreeValue arg3);

protected:
    void OnDisable() override;

private:
    struct MergeBonus {
        bool OneMore = false;
        /// The first new hero rises two grades.
        bool ExtraUpgrade = false;
    };

    void ShowMaxGrade(const Ref<Pool::GameObjectPool>& pool);
    MergeBonus ApplyMergeBonuses(const Match& match);
    bool ApplySquareBonuses(bool isFirstMatch);
    bool DrawAttributeBonus(SkillField field, float probability) const;
    void PlaceHero(Vector2Int index, int heroID, int level, int gradeIncrease);

    Ref<Pool::PooledObject> _heroMaxGradeEffect;
    Ref<Pool::PooledObject> _heroMaxGradeHintEffect;
    float _heroThreeMergeOneMoreProbability = 0;
    float _heroFourMergeExtraGradeProbability = 0;
    int _maxGrade = 0;
};

}  // namespace App::GamePlay::Tiles::Module
