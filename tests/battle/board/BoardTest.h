// The fixture of the board's tests: a real battle whose board is laid out and read back as text.
#pragma once

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/skills/SkillField.h"
#include "tests/support/BattleTest.h"

namespace App::GamePlay {

/// A layout has one text per row, row 0 first, and one letter per cell: `a` to `d` are the line-up's heroes at grade 1
/// and `A` to `D` at grade 2; `+` is a hero of grade 3 and `*` one of the top grade; `$` is a coin, `#` a chest, a
/// digit an obstacle, and `.` a vacancy. `_` is an item that does nothing, and fills all that a layout leaves out.
class NOT_REFLECTED BoardTest : public BattleTest {
public:
    static constexpr int StartSteps = 10;

    BoardTest();

    void Lay(const List<std::string>& rows);
    /// The items that enter a column next, after which come `_`.
    void Supply(int column, const std::string& items);
    std::string Row(int y) const;
    std::string Column(int x) const;

    void Grant(SkillField field, float value);
    /// Both wait until the board is quiet.
    void Move(Vector2Int source, Vector2Int target);
    void Solve();
    int StepsSpent() const { return StartSteps - game->Step(); }
    Ref<Tiles::TileSlot> Slot(Vector2Int index) const { return game->Board()->Item(index); }

private:
    class Supplier;

    Ref<Supplier> _supplier;
};

}  // namespace App::GamePlay
