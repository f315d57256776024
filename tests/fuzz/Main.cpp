// brannock-fuzz TARGET [libFuzzer flags] [CORPUS...]: the entry points that libFuzzer calls. See docs/testing.md.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "base/Files.h"
#include "tests/fuzz/Fuzz.h"

namespace Fuzz {
namespace {

/// Also read by the processes that libFuzzer starts itself, which get its flags without the target.
constexpr const char* TargetVariable = "BRANNOCK_FUZZ_TARGET";
/// The folder that receives the seeds; the run script points it at the corpus.
constexpr const char* SeedsVariable = "BRANNOCK_FUZZ_SEEDS";

std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

const Target* chosen = nullptr;

[[noreturn]] void Usage() {
    std::fputs("usage: brannock-fuzz TARGET [libFuzzer flags] [CORPUS...]\ntargets:", stderr);
    for (const auto& [name, target] : Targets()) std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    std::exit(2);
}

}  // namespace

bool Register(const Target& target) {
    Targets().emplace(target.Name, target);
    return true;
}

void WriteSeed(const std::string& folder, const std::string& name, std::string_view bytes) {
    if (folder.empty()) return;
    Base::Files::CreateFolder(folder);
    Base::Files::Write(Base::Path::Combine(folder, "seed-" + name), bytes);
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace Fuzz;
    std::string name;
    if (*argc > 1 && Targets().contains((*argv)[1])) {
        name = (*argv)[1];
        std::memmove(*argv + 1, *argv + 2, sizeof(char*) * (*argc - 1));
        --*argc;
        setenv(TargetVariable, name.c_str(), 1);
    } else if (const char* inherited = std::getenv(TargetVariable)) {
        name = inherited;
    }
    const auto target = Targets().find(name);
    if (target == Targets().end()) Usage();
    chosen = &target->second;
    const char* seeds = std::getenv(SeedsVariable);
    chosen->SetUp(seeds ? seeds : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::chosen->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
