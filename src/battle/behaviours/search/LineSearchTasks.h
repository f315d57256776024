// The tasks that walk a row or a column of a board, and those that pick cells.
#pragma once

#include "battle/behaviours/search/HeroSearchTask.h"

namespace App::GamePlay::Behaviors {

enum class LineType { Row, Column };

/// A random line, or a piece of one. Leaves the outputs as they were unless the battle is fighting.
class TREE_CATEGORY("GameCore/Search") FindHeroInLine : public ElementAction {
public:
    enum class LineType { Row, Column, Random };

    /// Has no effect.
    SharedHeroList OriginalHeros;
    /// Parallel to `Tiles`, with none for a cell without a hero.
    SharedHeroList Heros;
    SharedVector2IntList Tiles;
    /// The most cells to walk; below 1, the whole line.
    SharedInt Count;
    /// Has no effect.
    SharedInt MinGrade;
    LineType CurrentLineType = LineType::Row;
    SharedBool IncludeDeadHero = false;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

/// From the far edge to index 0. Leaves `Heros` as it was unless the battle is fighting.
class FindHeroInRowOrColumn : public HeroSearchTask {
public:
    enum class LineType { Row, Column };

    SharedHeroList Heros;
    /// Only higher grades pass.
    SharedInt MinGrade;
    SharedInt LineIndex;
    LineType CurrentLineType = LineType::Row;
    SharedBool IncludeDeadHero = false;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// Up to `Count` cells of the own board, in a line that starts at a random hero.
class FindHeroTileIndexInLine : public HeroSearchTask {
public:
    /// The whole board when empty.
    SharedHeroList OriginalHeros;
    SharedVector2IntList Tiles;
    SharedInt Count;
    /// Only higher grades pass.
    SharedInt MinGrade;
    SharedBool IsRow;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// Up to `Count` different rows or columns.
class TREE_CATEGORY("GameCore/Search") FindRandomLine : public ElementAction {
public:
    Behaviors::LineType LineType = Behaviors::LineType::Row;
    SharedInt Count;
    SharedIntList LineList;
    SharedVector2List LineStartPositionList;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

/// A cell of the own board near a point in the world. Fails when there is none.
class TREE_CATEGORY("GameCore/Search") FindRandomTileSlot : public ElementAction {
public:
    /// Near the tree's object, rather than `Center`.
    SharedBool SelfCenter;
    /// Keeps running instead of failing.
    SharedBool Until;
    SharedVector2 Center;
    /// To each side.
    SharedVector2 Range;
    SharedVector2Int Result;

    TreeStatus OnUpdate() override;
};

/// Row by row, the centre too. Fails when no cell is in range.
class TREE_CATEGORY("GameCore/Search") GetAroundTileSlots : public ProvidedGameAction {
public:
    SharedVector2Int CenterIndex;
    /// To each side.
    SharedVector2Int Range;
    /// Becomes the task's own list, which the next run refills.
    SharedVector2IntList Result;

    TreeStatus OnUpdate() override;

private:
    ListRef<Vector2Int> _slots;
};

}  // namespace App::GamePlay::Behaviors
