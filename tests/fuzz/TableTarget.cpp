// Table and constants text: the first line names the table's class, the rest is its file.
#include "base/Files.h"
#include "config/ConfigBase.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeOf.h"
#include "tests/fuzz/Fixtures.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using Oxbow::CSVConfig::ConfigBase;

/// A table's class is named after its file with "Table" after it; a sheet's is the file's name.
const Type* TableNamed(std::string_view name) {
    const Type& base = TypeOf<ConfigBase>();
    for (const std::string& candidate : {std::string(name) + "Table", std::string(name)}) {
        const Type* type = FindType(candidate, &base);
        if (type && type->IsA(base) && !type->IsAbstract() && type->IsDefaultConstructible()) return type;
    }
    return nullptr;
}

void SetUp(const std::string& seeds) {
    Fuzz::Environment<GameTest>();
    for (const char* folder : {"config/table", "config/const"}) {
        for (const std::string& file : Files::ListFiles(Path::Combine(BRANNOCK_CONTENT_FOLDER, folder))) {
            const std::string name = Path::FileNameWithoutExtension(file);
            if (TableNamed(name)) Fuzz::WriteSeed(seeds, name, name + "\n" + Files::Read(file));
        }
    }
}

void Run(std::string_view input) {
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return;
    const Type* type = TableNamed(input.substr(0, lineEnd));
    if (!type) return;
    const Ref<ConfigBase> table = Cast<ConfigBase>(type->NewObject());
    try {
        table->ParseConfigure(input.substr(lineEnd + 1));
    } catch (const Error&) {
        // The parser's way of refusing a bad number or a repeated key.
        return Fuzz::Forget(Fuzz::Environment<GameTest>());
    }
    Fuzz::Forget(Fuzz::Environment<GameTest>());
}

const bool registered = Fuzz::Register({"table", SetUp, Run});

}  // namespace
