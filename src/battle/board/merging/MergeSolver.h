// Finds the matches on the board, merges them, and goes on until the board is quiet.
#pragma once

#include "battle/AsyncOperator.h"
#include "battle/board/merging/Match.h"

namespace App::GamePlay {

class MergeSolver : public AsyncOperator {
public:
    static constexpr Vector2Int InvalidIndex = Match::InvalidIndex;
    /// A cell and one of its neighbours.
    using Side = std::pair<Vector2Int, Vector2Int>;

    /// Joins the solve that an earlier call started, if that is still running.
    Task<> Solve(CancellationToken cancellationToken);
    /// The whole cascade, ending with the items' post-merge actions. Does not count as the operator's task.
    Task<> SolveAsync(CancellationToken cancellationToken);
    /// Starts the queued animations and a refill, which solves again.
    List<Task<>> DoAsyncJobsPostSolved(CancellationToken cancellationToken);
    void FindMatches();

    /// Empties the item's slot and queues the item in the battle's destroy job.
    void AddItemToRemove(const Ref<Tiles::TileItem>& item);
    /// Undoes `AddItemToRemove`, as long as the job has not run.
    void CancelItemToRemove(const Ref<Tiles::TileItem>& item);

    List<Side> GetSurroundIndices(Vector2Int origin) const;
    /// A cell beside two of `indices` is listed twice.
    List<Side> GetMatchSides(const List<Vector2Int>& indices) const;

    /// The cells of the last move, until the next solve: target first in the one, source first in the other.
    List<Vector2Int>& MovedIndices() { return _movedIndices; }
    List<Vector2Int>& OperatedIndices() { return _operatedIndices; }

    /// Solves with a match since the day began.
    int CurrentDayMergeRound() const { return _currentDayMergeRound; }
    void SetCurrentDayMergeRound(int round) { _currentDayMergeRound = round; }
    /// Solves with a match since the last step was spent; from 2 on they are combos.
    int CurrentMoveMergeRound() const { return _currentMoveMergeRound; }
    void SetCurrentMoveMergeRound(int round) { _currentMoveMergeRound = round; }

private:
    using OriginItems = Map<Vector2Int, Ref<Tiles::TileItem>>;

    void MergeMatches();
    void CountRound();
    OriginItems TakeMatchedItems();
    void NotifySides(const List<Vector2Int>& matched);
    void GrantComboSteps(const Match& match);
    void Merge(const Ref<Match>& match, const OriginItems& origins);
    Task<> RunPostMergeActions(CancellationToken cancellationToken);

    void Prepare();
    void FindLinearMatches(int matchLengthMin, int matchLengthMax);
    /// Both give the number of cells by which the scan advances.
    int MatchLineAt(Vector2Int start, MatchType type, int lengthMin, int lengthMax);
    int MatchQuadAt(Vector2Int corner);
    void FindQuadMatches();
    bool CanStartMatch(Vector2Int index, MatchType matchType) const;
    bool IsTileMatch(const Ref<Tiles::Module::IMerge>& origin, Vector2Int checkIndex, MatchType matchType) const;
    bool CheckMatchedMark(Vector2Int index, int mark) const;
    bool CheckMergeBlockTerrain(Vector2Int index) const;

    List<Ref<Match>> _matches;
    List<Vector2Int> _movedIndices;
    List<Vector2Int> _operatedIndices;
    Pool::ObjectPoolOf<Match> _matchPool;
    int _currentDayMergeRound = 0;
    int _currentMoveMergeRound = 0;
    Match::MergeMap _mergeMap;
    Grid<int> _matchedMark;
    int _widthCache = 0;
    int _heightCache = 0;
    Ref<BoolGrid> _matchCreationOccupied = New<BoolGrid>();
};

}  // namespace App::GamePlay
