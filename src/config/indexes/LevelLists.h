// The shape that the level, grade and star indexes share.
#pragma once

#include "foundation/Prelude.h"

namespace App::Config::Ref {

/// Rows grouped by owner and sorted by level. The row of level n is the n-th, so levels must run from 1 without gaps.
template <class Row>
using LevelLists = Map<int, List<Base::Ref<Row>>>;

template <class Row>
LevelLists<Row> GroupByLevel(const Map<int, Base::Ref<Row>>& rows, int Row::* owner, int Row::* level) {
    LevelLists<Row> lists;
    for (const auto& [id, row] : rows) lists.GetOrAdd((*row).*owner).Add(row);
    for (auto& [id, list] : lists) list.SortBy([level](const Base::Ref<Row>& row) { return (*row).*level; });
    return lists;
}

}  // namespace App::Config::Ref
