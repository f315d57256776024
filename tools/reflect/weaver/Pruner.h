// Compiles a generated unit, leaving out the members that turn out not to compile.
#pragma once

#include "tools/reflect/weaver/Command.h"

namespace Reflect {

/// Whether a template's method can be instantiated, or a class copied, is certain only once the compiler has tried.
/// What was left out, and why, goes to "Skipped.txt" beside the unit. An error in a header still fails.
int CompilePruning(Command command);

}  // namespace Reflect
