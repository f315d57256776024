// The screens that draw skills for both sides of a two-board battle. Each closes itself, and then grants what it drew
// at its highest value.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/layers/LayerContent.h"
#include "script/LuaBehaviour.h"
#include "ui/battle/skills/SkillSlotReel.h"

namespace App::GamePlay::UI {

using SkillValueRows = List<Ref<SkillValueConfig>>;

/// Draws as many skills as it has frames, one on each reel below it.
class GameSkillSlotMachine : public Component {
public:
    const SkillValueRows& ResultSkills() const { return _resultSkills; }
    Task<> Roll(Ref<Game> game);
    void PickSkills(const Ref<Game>& game, int boxID);
    static Task<> SetSkills(Ref<Game> game, SkillValueRows resultSkills);

protected:
    void Awake() override { _reels = GetComponentsInChildren<GameSkillSlotReel>(); }

private:
    Ref<Text> _title;
    List<Ref<Image>> _skillFrames;

    List<Ref<GameSkillSlotReel>> _reels;
    /// What could have been drawn, to fill the reels.
    SkillValueRows _selectableSkills;
    SkillValueRows _resultSkills;
};

class GameSkillSlotMachineLayer : public LayerContent {
public:
    Task<> Roll();

private:
    Ref<GameSkillSlotMachine> _selfSlotMachine;
    Ref<GameSkillSlotMachine> _rivalSlotMachine;
    List<Ref<LuaBehaviour>> _selfSkillItems;
    List<Ref<LuaBehaviour>> _rivalSkillItems;
    Ref<GameObject> _slotRoot;
    Ref<GameObject> _skillRoot;
};

/// Shows the results at once, without reels.
class ArenaSkillSlotMachineLayer : public LayerContent {
public:
    Task<> Roll();
    /// One skill for each item.
    void PickSkills(const Ref<Game>& game, const List<Ref<LuaBehaviour>>& skillItems, SkillValueRows& resultSkills);
    void SetSkill(const Ref<LuaBehaviour>& skillItem, const Ref<SkillValueConfig>& skill);

private:
    List<Ref<LuaBehaviour>> _selfSkillItems;
    List<Ref<LuaBehaviour>> _rivalSkillItems;
    SkillValueRows _selfResultSkills;
    SkillValueRows _rivalResultSkills;
};

}  // namespace App::GamePlay::UI
