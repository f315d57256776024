#include "foundation/extend/ListExtend.h"

#include "base/Random.h"
#include "foundation/Prelude.h"

namespace Oxbow::Detail {

int RandomIndex(int count) {
    return Base::Random::Range(0, count);
}

void WarnOutOfBound(int count, int index) {
    Log::Warning("list out of bound!!! count:{0} index:{1}", count, index);
}

int SequenceExtend::Weight(const List<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += weight;
    int rest = RandomIndex(total);
    for (int i = 0; i < weights.Count(); ++i) {
        rest -= weights[i];
        if (rest < 0) return i;
    }
    return 0;
}

}  // namespace Oxbow::Detail

int ListExtend::Weight(const List<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += weight;
    const int drawn = Oxbow::Detail::RandomIndex(total);
    int sum = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        sum += weights[i];
        if (sum >= drawn) return i;
    }
    return 0;
}

std::string ArrayExtend::ToStr(const List<List<int>>& grid, const std::string& rowSeparator,
                               const std::string& cellSeparator) {
    std::string text;
    for (int row = 0; row < grid.Count(); ++row) {
        if (row > 0) text += rowSeparator;
        for (int column = 0; column < grid[row].Count(); ++column) {
            if (column > 0) text += cellSeparator;
            text += std::to_string(grid[row][column]);
        }
    }
    return text;
}
