// Bundle files, as a damaged download or disk gives them: the stored tree, and the assets made from it.
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentNames.h"
#include "engine/host/Application.h"
#include "tests/fuzz/Fixtures.h"
#include "tests/fuzz/Fuzz.h"

namespace {

constexpr std::string_view FileMark = "BNPK1";
constexpr std::size_t HeaderLength = FileMark.size() + 8;

ContentTest& Content() {
    return Fuzz::Environment<ContentTest>();
}

/// Small enough to mutate quickly.
constexpr std::int64_t SeedSizeLimit = 20'000;

void SetUp(const std::string& seeds) {
    Content().UseSampleContent();
    // Seeds go without their header, which `Run` adds; an input that begins with the mark keeps its own.
    // The smallest bundle of each folder of the sample gives a seed of each kind of asset.
    Set<std::string> folders;
    const std::string root = Path::Combine(Application::PackagedDataPath(), BundleFolder);
    for (const std::string& file : Files::ListFiles(root, true)) {
        if (!file.ends_with(BundleSuffix) || Files::Size(file) > SeedSizeLimit || !folders.Add(Path::FolderOf(file)))
            continue;
        Fuzz::WriteSeed(seeds, Strings::Replace(file.substr(root.size() + 1), "/", "-"),
                        Files::Read(file).substr(HeaderLength));
    }
    Fuzz::Forget(Content());
}

std::string WithHeader(std::string_view body) {
    return std::string(FileMark) + ToText(Crypto::Crc32(body), "X8") + std::string(body);
}

void Run(std::string_view input) {
    const std::string bytes = input.starts_with(FileMark) ? std::string(input) : WithHeader(input);
    if (const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes, "fuzz")) {
        bundle->LoadAllAssets({});
        bundle->Unload(true);
    }
    EngineTest::Step();
    Fuzz::Forget(Content());
}

const bool registered = Fuzz::Register({"bundle", SetUp, Run});

}  // namespace
