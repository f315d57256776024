// Snapshots of a board and of its learned skills, from which scripts start a later battle.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

class GameData : public Object {
public:
    static constexpr int ItemInfoOffset = 4;
    static constexpr int EmptyID = 0;
    static constexpr int CoinTypeID = 128;
    static constexpr int ItemInfoMask = 15;

    std::string Serialize() const;
    /// Empty for a text that cannot be read.
    static Ref<GameData> Deserialize(const std::string& json);

    /// `position` counts from 0 in the line-up.
    static int HeroCell(int position, int grade) { return grade | ((position + 1) << ItemInfoOffset); }
    /// Where the cell's hero stands in the line-up; -1 for a cell without a hero.
    static int HeroPosition(int cell) {
        return cell > ItemInfoMask && cell != CoinTypeID ? (cell >> ItemInfoOffset) - 1 : -1;
    }

    // These two take the board to be of the default size.
    /// Hero id and grade; zeros for a cell without a hero.
    std::pair<int, int> GetHeroInfo(int row, int col, const List<int>& appearHeroes) const;
    /// Changes only a cell that holds a hero already.
    void SetHeroInfo(int row, int col, int id, int grade, const List<int>& appearHeroes);

    /// Row by row.
    List<int> BoardItems;

private:
    /// The index of the cell when it holds one of `heroCount` heroes, else -1.
    int FindHeroCell(int row, int col, int heroCount) const;
};

class GameSkillData : public Object {
public:
    static constexpr float FieldScale = 1000;

    std::string Serialize() const;
    /// Empty for a text that cannot be read.
    static Ref<GameSkillData> Deserialize(const std::string& json);

    /// Skill value ids.
    List<int> GlobalSkillList;
    /// Skill field to its value times `FieldScale`.
    Map<int, int> GlobalFieldMap;
    List<int> GuardianSkillList;
};

}  // namespace App::GamePlay
