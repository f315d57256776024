// Strict, locale-free reading of numbers: an optional sign, blanks around it, and nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Base {

/// These throw `FormatError`, or `OverflowError` for a number that does not fit.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
/// Takes an exponent; a number too small to hold gives zero.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
bool ParseBool(std::string_view text);

std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Base
