// The pairs of numbers that cells hold, such as "3_4".
#include "config/Pairs.h"

#include <cstdio>

#include "base/Parse.h"
#include "foundation/Prelude.h"

namespace {

template <class Pair, class TryParse>
Pair ParsePair(std::string_view content, char separator, TryParse tryParse) {
    const std::size_t at = content.find(separator);
    if (at == std::string_view::npos || at != content.rfind(separator)) return {};
    const auto first = tryParse(content.substr(0, at));
    const auto second = tryParse(content.substr(at + 1));
    if (first && second) return {*first, *second};
    // Written to standard output, not to the engine's log, which start-up switches off.
    std::fputs(Format("\"{0}\" is not a pair of numbers\n", content).c_str(), stdout);
    std::fflush(stdout);
    return {};
}

}  // namespace

IntPair IntPair::Parse(std::string_view content, char c) {
    return ParsePair<IntPair>(content, c, TryParseInt);
}

FloatPair FloatPair::Parse(std::string_view content) {
    return ParsePair<FloatPair>(content, '_', TryParseFloat);
}
