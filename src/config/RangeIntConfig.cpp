// A range of integers in a cell, such as "2:5".
#include "config/RangeIntConfig.h"

#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"

using namespace Base;

RangeIntConfig RangeIntConfig::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, Strings::Contains(text, "|") ? '|' : ':');
    return {ParseInt(parts[0]), ParseInt(parts[1])};
}

int RangeIntConfig::GetRandomValue() const {
    return Random::Range(Min, Max + 1);
}
