// How fast tables are parsed, and how that grows with their size.
#include <benchmark/benchmark.h>

#include "config/tables/HeroTables.h"

namespace {

void ParseHeroLevels(benchmark::State& state) {
    std::string text;
    for (int id = 1; id <= state.range(0); ++id) {
        text += Format("{0},{1},{2},{3},1.25,1.25,{4},2.5,0.15,{1}:24|0:15000,{3}\n", id, 100 + id / 100, id % 100,
                       3 * id, 7 * id);
    }
    HeroLevelConfigTable table;
    for (auto _ : state) table.ParseConfigure(text);
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseHeroLevels)->Range(1 << 8, 1 << 15)->Complexity();

}  // namespace
