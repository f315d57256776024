// Merges lines of equal tiles: all but two of a line rise by a grade, and those two go.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"

namespace App::Arcade::NumberGate {

class BoardMatcher : public Object {
public:
    /// Flags.
    enum class MatchType { Horizontal = 1, Vertical = 2 };

    struct Match {
        /// From the left or from the bottom.
        List<Vector2Int> Indices;
        Vector2Int PriorityIndex{-1, -1};

        int Size() const { return Indices.Count(); }
        /// Nearest first to the priority cell, or else to the line's middle.
        List<Vector2Int> IterateIndicesWithPriority() const;
    };

    static constexpr const char* MatchEffPath = "bneffect/prefabs/sg_ng_combo_eff*";

    explicit BoardMatcher(Board& board);
    /// The cell that the player moved a tile to. It holds until a line is found.
    void SetPriorityCenter(Vector2Int cell) { _priorityCenter = cell; }
    /// The same as a match check.
    void Update(float dt) { CheckMatches(); }
    void CheckMatches();

private:
    void FindLinearMatches(int minLength, int maxLength);
    void FindMatchFrom(Vector2Int start, MatchType direction, int minLength, int maxLength);
    int& MarkOf(Vector2Int cell);
    void ProcessMatch(const Match& match, List<Vector2Int>& globalOccupied, List<Vector2Int>& consumedIndices) const;
    void PlayMatchEffect(const TileHero& tile) const;

    /// The owner.
    Weak<Board> _board;
    /// For each cell, the directions of the lines that it is in.
    List<int> _matchedMark;
    List<Match> _matches;
    std::optional<Vector2Int> _priorityCenter;
    Ref<GameObject> _matchEffect;
};

}  // namespace App::Arcade::NumberGate
