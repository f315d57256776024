/*
 * Draws skills for both boards, shows them, then closes the screen and grants them. Both screens
 * fill their places through DrawSkills, which turns a skill box into rows, and end in
 * CloseAndGrant, which waits, closes and adds the rows to the two games. On the reel screen a
 * machine for each side draws first and then spins its reels to the rows it has, so the spin
 * decides nothing. A box that cannot be drawn from closes the screen, and the error goes on to the
 * caller.
 */
#include "ui/battle/skills/SkillSlotMachines.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/modes/IChapterWave.h"
#include "battle/skills/SkillSet.h"
#include "foundation/extend/ListExtend.h"
#include "ui/battle/skills/SkillRows.h"

namespace App::GamePlay::UI {

using App::UI::SetShown;

namespace {

constexpr float FrameSeconds = 0.2f;
constexpr float SlotResultSeconds = 2;
constexpr float ArenaResultSeconds = 1;

int DrawBox(const Game& game) {
    // Field2 is the weight and Field1 the id that is returned, so the pairs (7, 1) and (9, 3)
    // favour box 9.
    const ListRef<IntPair> boxes = game.ChapterWave()->WaveSkillBoxes();
    return (*boxes)[ListExtend::Weight(*boxes, [](const IntPair& box) { return box.Field2; })].Field1;
}

/// Takes a row of this grade, or of the nearest lower one that has any.
Ref<SkillValueConfig> DrawSkill(Game& game, Map<int, SkillValueRows>& byGrade, int grade) {
    // With grade 3 asked for and grades 3 and 2 used up, a row of grade 1 is taken. Grade 0 skips
    // the loop and goes straight to the safety skills.
    for (; grade >= 1; --grade) {
        SkillValueRows* rows = byGrade.Find(grade);
        if (!rows || rows->IsEmpty()) continue;
        // Taking the row out of the map keeps a later draw for the same screen from getting it
        // again.
        return rows->TakeAt(ListExtend::Weight(*rows, [&](const Ref<SkillValueConfig>& row) {
            return Config::Utility::SkillValueConfigExt::GetFinalRandomFactor(*row, game);
        }));
    }
    // A safety skill is not taken out of anything, so the same one can fill two places.
    return ListExtend::Random(game.SkillSet()->GetSafetySkills());
}

// The index in Drawn later picks the reel or the item. Left is what remains in the map after the
// last draw, whatever its grade.
struct Draw {
    SkillValueRows Drawn;
    SkillValueRows Left;
};

Draw DrawSkills(Game& game, int boxId, int count) {
    const auto box = ConfigManager::GetConfig<SkillBoxConfigTable>()->GetRowData(boxId);
    Map<int, SkillValueRows> byGrade = game.SkillSet()->GetSelectableSkills(box->RequireTag);
    // Mends a box without a grade of 0 or more spinning the draw for ever: such a box is refused.
    if (count > 0 && !box->Grades.Any([](int grade) { return grade >= 0; }))
        throw ArgumentError(Format("Skill box {0} has no grade of 0 or more", boxId));
    Draw draw;
    // Counts rows and not tries, as a negative grade adds nothing and is drawn again: a box with
    // grades -1 and 2 still fills all its places, each from grade 2 down.
    while (draw.Drawn.Count() < count) {
        if (const int grade = ListExtend::Random(box->Grades); grade >= 0)
            draw.Drawn.Add(DrawSkill(game, byGrade, grade));
    }
    for (const auto& [grade, rows] : byGrade) draw.Left.AddRange(rows);
    return draw;
}

void ShowSkill(const Ref<LuaBehaviour>& skillItem, const Ref<SkillValueConfig>& skill) {
    // The value shown has to stay the one that SetSkills grants, which is also ValueMax.
    skillItem->Get<Action<Ref<SkillValueConfig>, float>>("SetBySkillValueConfig")(skill, skill->ValueMax);
}

void ShowResults(const List<Ref<LuaBehaviour>>& items, const SkillValueRows& skills) {
    // Needs at least as many items as there are skills.
    for (int i = 0; i < skills.Count(); ++i) ShowSkill(items[i], skills[i]);
}

/// Holds all that it needs, since it outlives the screen.
Task<> CloseAndGrant(Ref<LayerContent> screen, float afterSeconds, SkillValueRows own, SkillValueRows rivals) {
    // Both games are looked up before the wait, so the grant goes to the battle whose results were
    // shown.
    const Ref<Game> self = GameManager::Instance()->SelfGame();
    const Ref<Game> rival = GameManager::Instance()->RivalGame();
    co_await Delay(afterSeconds);
    // The screen may be gone after the wait, and the skills are granted all the same.
    if (screen) screen->Close();
    co_await WhenAll({GameSkillSlotMachine::SetSkills(self, own), GameSkillSlotMachine::SetSkills(rival, rivals)});
}

}  // namespace

void GameSkillSlotMachine::PickSkills(const Ref<Game>& game, int boxID) {
    // Emptied before the draw, so that a refused box does not leave the results of the last roll
    // behind.
    _resultSkills.Clear();
    _selectableSkills.Clear();
    Draw draw = DrawSkills(*game, boxID, _skillFrames.Count());
    _resultSkills = std::move(draw.Drawn);
    _selectableSkills = std::move(draw.Left);
}

Task<> GameSkillSlotMachine::Roll(Ref<Game> game) {
    PickSkills(game, DrawBox(*game));
    for (const auto& frame : _skillFrames) SetShown(frame, false);
    for (int i = 0; i < _reels.Count(); ++i) {
        SkillValueRows strip = _selectableSkills;
        ListExtend::Shuffle(strip);
        // The result goes into the middle of the shuffled strip: seven rows left give index 3 in a
        // strip of eight. With none left, the strip is the result alone, at index 0.
        const int target = strip.Count() / 2;
        // Reel i stops at result i, so a machine needs at least as many frames as reels.
        strip.Insert(target, _resultSkills[i]);
        _reels[i]->StartRoll(strip, target);
    }
    // The first reel's durations time the whole machine, so there must be at least one reel.
    co_await Delay(_reels.First()->SpeedUpDuration());
    for (const auto& reel : _reels) reel->StopRoll(0, Curve::EaseInOut(0, 0, 1, 1));
    co_await Delay(_reels.First()->SpeedDownDuration());
    for (const auto& frame : _skillFrames) SetShown(frame, true);
    co_await Delay(FrameSeconds);
}

Task<> GameSkillSlotMachine::SetSkills(Ref<Game> game, SkillValueRows resultSkills) {
    // Waits for each skill before adding the next, which keeps them in the order of the draw.
    for (const auto& skill : resultSkills)
        co_await game->SkillSet()->AddSkillAsync(skill, skill->ValueMax, game->CancellationToken());
}

Task<> GameSkillSlotMachineLayer::Roll() {
    // A coroutine of the screen would end with it, so this one belongs to nobody.
    return [](Ref<GameSkillSlotMachineLayer> screen) -> Task<> {
        screen->_slotRoot->SetActive(true);
        screen->_skillRoot->SetActive(false);
        const auto own = screen->_selfSlotMachine;
        const auto rivals = screen->_rivalSlotMachine;
        try {
            co_await WhenAll(
                {own->Roll(GameManager::Instance()->SelfGame()), rivals->Roll(GameManager::Instance()->RivalGame())});
        } catch (const ArgumentError&) {
            // Mends a refused draw leaving the full-screen machine over the board, taking every tap.
            screen->Close();
            // Thrown on so that nothing below shows or grants a result.
            throw;
        }

        ShowResults(screen->_selfSkillItems, own->ResultSkills());
        ShowResults(screen->_rivalSkillItems, rivals->ResultSkills());
        screen->_slotRoot->SetActive(false);
        screen->_skillRoot->SetActive(true);
        co_await CloseAndGrant(screen, SlotResultSeconds, own->ResultSkills(), rivals->ResultSkills());
    }(this);
}

// Not a coroutine itself: the draw and the display are done when the call returns, and a refused
// box throws from the call and not from the task.
Task<> ArenaSkillSlotMachineLayer::Roll() {
    try {
        PickSkills(GameManager::Instance()->SelfGame(), _selfSkillItems, _selfResultSkills);
        PickSkills(GameManager::Instance()->RivalGame(), _rivalSkillItems, _rivalResultSkills);
    } catch (const ArgumentError&) {
        // Mends a refused draw leaving the full-screen screen over the board, taking every tap.
        Close();
        throw;
    }
    for (int i = 0; i < _selfResultSkills.Count(); ++i) SetSkill(_selfSkillItems[i], _selfResultSkills[i]);
    for (int i = 0; i < _rivalResultSkills.Count(); ++i) SetSkill(_rivalSkillItems[i], _rivalResultSkills[i]);
    return CloseAndGrant(this, ArenaResultSeconds, _selfResultSkills, _rivalResultSkills);
}

void ArenaSkillSlotMachineLayer::PickSkills(const Ref<Game>& game, const List<Ref<LuaBehaviour>>& skillItems,
                                            SkillValueRows& resultSkills) {
    resultSkills.Clear();
    resultSkills = DrawSkills(*game, DrawBox(*game), skillItems.Count()).Drawn;
}

void ArenaSkillSlotMachineLayer::SetSkill(const Ref<LuaBehaviour>& skillItem, const Ref<SkillValueConfig>& skill) {
    ShowSkill(skillItem, skill);
}

}  // namespace App::GamePlay::UI
