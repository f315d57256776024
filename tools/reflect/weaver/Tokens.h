// Splits C++ text into tokens, as far as finding method bodies needs.
#pragma once

#include <string_view>
#include <vector>

namespace Reflect {

/// Views into `source`, without comments and preprocessor lines. Of the operators only "::", "->" and "..." are
/// longer than one letter.
std::vector<std::string_view> Tokenize(std::string_view source);

bool IsIdentifier(std::string_view token);

}  // namespace Reflect
