/*
 * Runs the compiler, reads its error text for line numbers in the unit, maps those lines to the
 * tags that end them, and blanks every line with a blamed tag before it compiles again. This
 * repeats until the compiler succeeds, no tag is blamed or the rounds run out. The line list
 * carries over between rounds, so cuts add up.
 */
#include "tools/reflect/weaver/Pruner.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

#include "tools/reflect/Files.h"

namespace Reflect {
namespace {

constexpr int RoundLimit = 8;

// The tag runs from the last " // #" to the line's end; lines that share it are dropped together.
std::string TagOf(const std::string& line) {
    const std::size_t start = line.rfind(" // #");
    return start == std::string::npos ? "" : line.substr(start);
}

/// Whether a diagnostic's path names the unit. A compiler cache may have made it relative to the working folder.
bool IsSamePath(const std::string& path, const std::filesystem::path& source) {
    // With an error code, a path that does not exist compares as false instead of throwing.
    std::error_code error;
    return path == source.string() || std::filesystem::equivalent(path, source, error);
}

/// The tags of the unit's lines that the errors and their notes point at.
std::set<std::string> BlamedTags(const std::string& errors, const std::string& source,
                                 const std::vector<std::string>& lines) {
    std::set<std::string> tags;
    for (const std::string& message : SplitLines(errors)) {
        const std::size_t colon = message.find(':');
        if (colon == std::string::npos || colon == 0 || !IsSamePath(message.substr(0, colon), source)) continue;
        // For "unit.cpp:12:5: error", atol stops at the second colon and gives 12, so lines[11] is
        // blamed; text without a number gives 0 and is passed over.
        const auto number = static_cast<std::size_t>(std::atol(message.c_str() + colon + 1));
        if (number >= 1 && number <= lines.size()) tags.insert(TagOf(lines[number - 1]));
    }
    // An empty tag would match every untagged line and blank them all.
    tags.erase("");
    return tags;
}

}  // namespace

int CompilePruning(Command command) {
    const std::filesystem::path folder = std::filesystem::path(command.Source()).parent_path();
    std::vector<std::string> lines = SplitLines(ReadFile(command.Source()));
    for (const char* flag :
         {"-ferror-limit=0", "-ftemplate-backtrace-limit=0", "-fno-caret-diagnostics", "-fno-color-diagnostics"}) {
        command.Add(flag);
    }

    std::string errors;
    std::string report;
    int status = command.Run(errors);
    for (int round = 0; status != 0 && round < RoundLimit; ++round) {
        const std::set<std::string> tags = BlamedTags(errors, command.Source(), lines);
        if (tags.empty()) break;
        report += errors;
        std::string pruned;
        for (std::string& line : lines) {
            // The emptied line still gets its newline below, so later errors keep pointing at the
            // right entries.
            if (tags.contains(TagOf(line))) report += "skipped: " + std::exchange(line, "") + "\n";
            pruned += line + "\n";
        }
        command.Source() = folder / "Pruned.cpp";
        WriteIfChanged(command.Source(), pruned);
        status = command.Run(errors);
    }
    WriteIfChanged(folder / "Skipped.txt", report);
    std::cerr << errors;
    return status;
}

}  // namespace Reflect
