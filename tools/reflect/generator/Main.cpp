// brannock-reflect: writes the type registry's tables, one source file for each folder of headers.
#include <iostream>

#include "tools/reflect/Files.h"
#include "tools/reflect/generator/Emitter.h"
#include "tools/reflect/generator/Scanner.h"

namespace {

using namespace Reflect;
namespace fs = std::filesystem;

/// Such a header is the inside of the engine, and its library's macros must not meet the other headers.
bool IncludesLibrary(const std::string& header) {
    // Only the header's own text is searched, so a library reached through another header does not
    // count. The names are open prefixes: "<SDL" also matches `#include <SDL2/SDL.h>`.
    const std::string text = ReadFile(header);
    for (const char* library : {"<lua", "<lauxlib", "<SDL", "<GLES", "<EGL", "<box2d", "<curl", "<ft2build", "<zip",
                                "<nlohmann", "<openssl", "<httplib", "<sqlite", "<yaml-cpp"}) {
        if (text.find(std::string("#include ") + library) != std::string::npos) return true;
    }
    return false;
}

void Generate(const fs::path& root, const fs::path& headerList, const fs::path& output) {
    std::vector<std::string> headers = SplitLines(ReadFile(headerList));
    std::set<std::string> folders;
    // Folders are gathered before the filter, so one whose headers are all left out still gets a
    // file, made from the empty unit that `program[folder]` creates.
    for (const std::string& header : headers) folders.insert(fs::path(header).parent_path());
    std::erase_if(headers, IncludesLibrary);

    const std::vector<std::string> includeRoots{root / "src", root};
    Program program = Scan(headers, {"-I" + includeRoots[0], "-I" + includeRoots[1]});
    for (const std::string& folder : folders) {
        // With root /p, the folder /p/src/ui gives OUTPUT/src/ui/Reflection.cpp. The comparison is
        // purely textual, so the header list must spell the root as the first argument does.
        const fs::path unit = output / fs::path(folder).lexically_relative(root) / "Reflection.cpp";
        WriteIfChanged(unit, Emit(program[folder], includeRoots));
    }
}

}  // namespace

int main(int count, char** arguments) {
    // The count includes the program's own name. Wrong usage exits with 2, a failed run with 1.
    if (count != 4) {
        std::cerr << "usage: brannock-reflect PROJECT_ROOT HEADER_LIST OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        Generate(arguments[1], arguments[2], arguments[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "brannock-reflect: " << error.what() << "\n";
        return 1;
    }
}
