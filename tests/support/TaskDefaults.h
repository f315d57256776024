// What behaviour tasks start at, which tree files rely on when they leave a parameter out, and the check that holds
// each task to its row.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TaskDefaults {

/// Parameter names and the text that each reads as: a number, a name of its enumeration, "true" or "false", "white",
/// "identity", or the two numbers of a 2D vector.
using Values = std::vector<std::pair<std::string, std::string>>;

struct Row {
    std::string Task;
    /// Every other parameter starts at zero, false, none or empty, and a shared variable unbound.
    Values Defaults;
};

Values Join(Values first, const Values& second);

/// Makes each task by its name, as a tree file does, and expects its public parameters to start as its row says.
void ExpectEachTaskStartsAtItsDefaults(const std::vector<Row>& rows);

}  // namespace TaskDefaults
