// The lord's side of a battle: attributes, skills, energy and cooldowns.
#pragma once

#include "base/Marks.h"
#include "battle/board/TileCapabilities.h"
#include "battle/units/lord/LordAttributeField.h"
#include "foundation/Prelude.h"
#include "foundation/events/Event.h"

class LordConfig;
class LordSkillConfig;
class LordSkillValueConfig;

namespace Engine {
class SpriteRenderer;
}

namespace App::GamePlay {

class FightGround;
class Game;
class Lord;

/// Every battle has one; it is `Effective` only when the chapter brings a lord.
class LordItem : public Object, public Tiles::Module::IFightElement {
public:
    /// The two rows of a skill at one level.
    class SkillGroup : public Object {
    public:
        explicit SkillGroup(int skillValueId);

        Ref<LordSkillValueConfig> SkillValueConfig;
        Ref<LordSkillConfig> SkillConfig;
    };

    static std::string GetSkillRecordKey(int skillId);

    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }

    /// For a new battle, before the tower is set up.
    void Init();
    /// After the saved members were read.
    void Restore();
    void Load();
    void Unload();
    void LoadView();
    /// False when there is no lord, or its row names no unit.
    bool CreateLord(const Ref<FightGround>& ground);

    void StartFight(const Ref<FightGround>& ground) override;
    void EndFight() override;
    void OnDayPassed();
    void OnConsumeStep();

    bool Effective() const { return static_cast<bool>(_lordConfig); }
    const Ref<::LordConfig>& LordConfig() const { return _lordConfig; }
    /// Empty without a lord, and for one whose row names no unit.
    const Ref<GamePlay::Lord>& Lord() const { return _lord; }
    const Ref<GameObject>& LordView() const { return _lordView; }
    const Ref<SpriteRenderer>& PlatformRenderer() const { return _platformRenderer; }

    /// By `LordAttributeField`.
    const Map<int, float>& Attributes() const { return _attributes; }
    /// 0 for one that is missing.
    float GetAttribute(LordAttributeField field) const { return _attributes.GetOrDefault(static_cast<int>(field)); }
    void AddAttribute(LordAttributeField field, float value);

    float Energy() const { return _energy; }
    /// Does not clamp.
    void SetEnergy(float energy);
    int MaxEnergy() const { return _maxEnergy; }
    /// Up to `MaxEnergy`. A gain with a `srcKey` is counted and reported under it.
    void RestoreEnergy(float value, const std::string& srcKey = "");

    /// By skill id; built on each call.
    Map<int, Ref<SkillGroup>> Skills() const;
    /// Empty when no skill has that slot.
    Ref<SkillGroup> GetSkillBySlot(int slot) const;
    /// The days until the skill is free again.
    int GetLastCd(int skillId) const;
    /// Refuses silently. The energy is paid, and the cooldown begun, when the skill ends with success; only the
    /// skill's own cost is tested, so skills that overlap may together take the energy below 0.
    void ReleaseSkill(int skillId);

private:
    void InitMaxEnergy();
    void AddExtraAttribute();
    int CountSameAttributeHeroes() const;
    int GetSameHeroAttackAttributeAddMaxEnergy() const;
    float GetSameHeroAttackAttributeAddAttackDamage() const;
    float GetSameHeroAttackAttributeAddBaseAttackRatio() const;
    void PayForSkill(int skillId, int cost);
    void CreatePlatform();
    void CreateFigure();

    SAVED int _id = 0;
    Weak<GamePlay::Game> _game;
    Ref<GameObject> _lordSlot;
    Ref<GamePlay::Lord> _lord;
    Ref<GameObject> _lordView;
    Ref<SpriteRenderer> _platformRenderer;
    Ref<::LordConfig> _lordConfig;
    /// The day on which the battle was begun or restored, which grants no energy.
    int _preDay = 1;
    int _stepCount = 0;
    /// Skill value ids.
    SAVED List<int> _skills;
    SAVED Map<int, float> _attributes;
    int _maxEnergy = 0;
    SAVED float _energy = 0;
};

class LordEnergyChangedEvent : public EventBase<Ref<LordItem>, float, float> {
public:
    const Ref<LordItem>& Lord() const { return Field1(); }
    float PreValue() const { return Field2(); }
    float CurValue() const { return Field3(); }
};

class LordLastCdChangedEvent : public EventBase<Ref<LordItem>> {
public:
    const Ref<LordItem>& Lord() const { return Field1(); }
};

class LordReleasedSkillEvent : public EventBase<Ref<LordItem>, int> {
public:
    const Ref<LordItem>& Lord() const { return Field1(); }
    int SkillId() const { return Field2(); }
};

}  // namespace App::GamePlay
