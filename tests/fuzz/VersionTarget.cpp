// The version files: the storage host's number and listing, which an update at start-up fetches and keeps.
#include <cstdlib>
#include <iostream>

#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "engine/http/Http.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/VersionConfig.h"
#include "startup/loading/AssetBundleUpdateProcessor.h"
#include "startup/loading/LoadingManager.h"
#include "tests/fuzz/Fixtures.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using namespace App::Loading;
using namespace Oxbow::AssetBundles;

constexpr const char* LocalVersionFile = "assetpack/vc";
constexpr int BundleCount = 3;
/// Every request is answered on the next frame, so a patch that gets nothing ends well within this.
constexpr float PatchLimitSeconds = 20;

/// The first line is the storage host's "version.txt", the rest its listing.
struct Hosted {
    std::string Number;
    std::string Listing;
} hosted;

ContentTest& Content() {
    return Fuzz::Environment<ContentTest>();
}

void Restart() {
    AssetBundleManager::Instance()->Dispose();
    EngineTest::Step();
    AssetBundleManager::Instance()->Init(LocalVersionFile, Settings::Current().BundleKey);
}

void SetUp(const std::string& seeds) {
    ContentTest::Sources files;
    for (int i = 0; i < BundleCount; ++i) files[Format("b{0}/word.txt", i)] = "word";
    Content().UseContent(files);
    const std::string listing =
        Files::Read(Path::Combine(Application::PackagedDataPath(), std::string(LocalVersionFile) + ".bytes"));
    Fuzz::WriteSeed(seeds, "installed", "1\n" + listing);
    const Ref<VersionConfig> newer = VersionConfig::Parse(listing);
    newer->VersionNum += 1;
    newer->BundleRelativePath = "patch";
    newer->Bundles.First()->MD5 = std::string(32, 'a');
    Fuzz::WriteSeed(seeds, "newer", Format("{0}\n{1}", newer->VersionNum, newer->ToText()));
    Http::SetResponder([](Ref<HttpRequest> request) {
        const std::string name = Path::FileName(request->Url);
        if (name == "version.txt") return New<HttpResponse>(200, hosted.Number);
        return name == "vc.bytes" ? New<HttpResponse>(200, hosted.Listing) : New<HttpResponse>(404, "");
    });
}

std::optional<Ref<VersionConfig>> TryParse(const std::string& listing) {
    try {
        return VersionConfig::Parse(listing);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// A listing that reads must read the same after it was written back.
void CheckRoundTrip(const std::string& listing) {
    const std::optional<Ref<VersionConfig>> config = TryParse(listing);
    if (!config) return;
    const std::string text = (*config)->ToText();
    if (VersionConfig::Parse(text)->ToText() != text) {
        std::cerr << "the version file reads differently after it was written:\n" << text << '\n';
        std::abort();
    }
}

void Run(std::string_view input) {
    const std::size_t lineEnd = input.find('\n');
    hosted.Number = input.substr(0, lineEnd);
    hosted.Listing = lineEnd == std::string_view::npos ? "" : input.substr(lineEnd + 1);
    CheckRoundTrip(hosted.Listing);

    bool finished = false;
    const Routine step = New<AssetBundleUpdateProcessor>()->LoadVersionInfo(New<LoadStepWatch>());
    LoadingManager::Instance()->CreateLoadingProcess(step)->OnFinish = [&] { finished = true; };
    EngineTest::StepUntil([&] { return finished; }, PatchLimitSeconds);
    // The next start reads what the patch kept; then the next input starts from the installed files again.
    Restart();
    Files::DeleteFolder(Path::Combine(Application::PersistentDataPath(), Application::Version()));
    Restart();
    Fuzz::Forget(Content());
}

const bool registered = Fuzz::Register({"version", SetUp, Run});

}  // namespace
