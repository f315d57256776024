// Writes a unit as C++.
#pragma once

#include "tools/reflect/generator/Model.h"

namespace Reflect {

/// The lines of one member end with the same `// #number`, so that the build can drop a member that does not compile.
/// Each include is written relative to the first of `includeRoots` that holds it.
std::string Emit(const UnitModel& unit, const std::vector<std::string>& includeRoots);

}  // namespace Reflect
