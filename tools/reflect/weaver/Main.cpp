// brannock-weave: stands between the build and the compiler, to weave patch hooks in and to prune generated units.
#include <iostream>
#include <set>

#include "tools/reflect/Files.h"
#include "tools/reflect/weaver/Pruner.h"
#include "tools/reflect/weaver/Weaver.h"

namespace {

using namespace Reflect;
namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: brannock-weave headers PROJECT_ROOT OUTPUT_FOLDER HEADER_LIST\n"
    "       brannock-weave source PROJECT_ROOT OUTPUT_FOLDER COMPILER...\n"
    "       brannock-weave prune COMPILER...\n";

constexpr const char* IndexName = "Methods.txt";

// With root /p and output /o, /p/src/A.h becomes /o/src/A.h. `file` and `root` must both be
// absolute or both relative.
fs::path CopyOf(const fs::path& file, const fs::path& root, const fs::path& output) {
    return output / file.lexically_normal().lexically_relative(root);
}

/// The copies come first in the include path, so one that is no longer wanted must go.
void WeaveHeaders(const fs::path& root, const fs::path& output, const fs::path& headerList) {
    std::map<std::string, std::string> headers;
    MethodIndex index;
    // The index takes in each header before the first is woven, because Weave is given the whole
    // of it.
    for (const std::string& path : SplitLines(ReadFile(headerList))) index.AddHeader(headers[path] = ReadFile(path));
    // Kept on disk for the `source` runs, which read it back.
    WriteIfChanged(output / IndexName, index.Write());

    std::set<fs::path> copies;
    for (const auto& [path, text] : headers) {
        if (const auto woven = Weave(text, path, index))
            WriteIfChanged(*copies.insert(CopyOf(path, root, output)).first, *woven);
    }
    // The listing is gathered before the first removal, so that the folder does not change under
    // the iterator.
    for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(output), {})) {
        if (file.extension() == ".h" && !copies.contains(file)) fs::remove(file);
    }
}

[[noreturn]] void CompileWoven(const fs::path& root, const fs::path& output, Command command) {
    std::string& source = command.Source();
    const std::string text = ReadFile(source);
    // Needs the index from an earlier `headers` run with the same output folder. When nothing is
    // woven, the command runs as it came.
    if (const auto woven = Weave(text, source, MethodIndex::Parse(ReadFile(output / IndexName)))) {
        // `source` refers to the word inside `command`, so this assignment redirects the compiler
        // to the copy.
        source = CopyOf(source, root, output);
        WriteIfChanged(source, *woven);
    }
    command.Execute();
}

int Run(const std::vector<std::string>& words) {
    if (words.size() == 4 && words[0] == "headers") {
        WeaveHeaders(words[1], words[2], words[3]);
        return 0;
    }
    // CompileWoven does not return, so the next check is not reached from here.
    if (words.size() > 3 && words[0] == "source")
        CompileWoven(words[1], words[2], Command({words.begin() + 3, words.end()}));
    if (words.size() > 1 && words[0] == "prune") return CompilePruning(Command({words.begin() + 1, words.end()}));
    std::cerr << Usage;
    return 2;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << "brannock-weave: " << error.what() << "\n";
        return 1;
    }
}
