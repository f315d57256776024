// Reads headers with clang.
#pragma once

#include <string>
#include <vector>

#include "tools/reflect/generator/Model.h"

namespace Reflect {

/// Parses all `headers` (absolute paths) at once. What fails to compile is reported and left out.
Program Scan(const std::vector<std::string>& headers, std::vector<std::string> compilerFlags);

}  // namespace Reflect
