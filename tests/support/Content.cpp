// The fixture of tests that need content.
#include "tests/support/Content.h"

#include "base/Files.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Template.h"
#include "engine/host/Application.h"
#include "engine/host/PlatformBridge.h"
#include "engine/host/Settings.h"
#include "engine/scene/World.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "standins/device/Device.h"
#include "startup/assets/AssetBundleManager.h"
#include "tools/pack/Packer.h"

using Oxbow::AssetBundles::AssetBundleManager;

namespace {

constexpr const char* VersionFile = "assetpack/vc";
constexpr const char* EncipheredBundle = "common_language";
constexpr const char* InlineBundle = "test";

// The sample's files are read from disk on the first call and shared after that, so later packers
// and merges start from the same unchanged set.
const Pack::SourceFiles& SampleSources() {
    static const Pack::SourceFiles sources = Pack::ReadSourceFiles(BRANNOCK_CONTENT_FOLDER);
    return sources;
}

/// Packed once for all tests, and not checked: that is the build's job.
struct PackedSample {
    // Both members below are initialised before this body runs, so the packer has its sources and
    // the folder exists by the time the bundles are written.
    PackedSample() { Packer.Write(Folder, Settings().BundleKey); }
    ~PackedSample() { Files::DeleteFolder(Folder); }

    // Made on first use, so a run in which no test needs the sample never packs it. The folder is
    // deleted when the process ends, so tests must not write into it.
    static PackedSample& Get() {
        static PackedSample sample;
        return sample;
    }

    Pack::Packer Packer{SampleSources()};
    std::string Folder = Files::CreateTemporaryFolder();
};

/// As a phone ships it: it hears every call and keeps none.
void InstallQuietAnalytics() {
    const auto analytics = PlatformBridge::DefineClass(ThinkingAnalyticsSDK::ThinkingAnalyticsAndroid->ClassName());
    for (const char* call : {"initialize", "identify", "enableAutoTrack", "login", "track", "timeEvent",
                             "setSuperProperties", "userSet", "userSetOnce", "userAdd"}) {
        analytics->DefineAction(call, [](const PlatformArguments&) {});
    }
    analytics->Define("getPresetProperties", [](const PlatformArguments&) { return PlatformValue(Json("{}")); });
}

// Takes a copy and adds the settings file only if the caller gave none: try_emplace leaves an
// existing "pack.yaml" as it is.
Pack::SourceFiles WithSettings(Pack::SourceFiles files) {
    files.try_emplace("pack.yaml", "version: 1");
    return files;
}

}  // namespace

ContentTest::ContentTest() {
    Oxbow::ResetStatics();
    Device::InstallJsonObjects();
    InstallQuietAnalytics();
}

// The world goes before the statics, so objects are torn down while the singletons still stand.
// The base destructor runs afterwards, so an error logged in here still fails the test.
ContentTest::~ContentTest() {
    World::Reset();
    Oxbow::ResetStatics();
    Files::DeleteFolder(Path::Combine(Application::PersistentDataPath(), Application::Version()));
    if (!_ownFolder.empty()) Files::DeleteFolder(_ownFolder);
}

// Created on first request and then reused. The name stays empty until then, which is how the
// destructor knows whether there is a folder to delete.
const std::string& ContentTest::OwnFolder() {
    if (_ownFolder.empty()) _ownFolder = Files::CreateTemporaryFolder();
    return _ownFolder;
}

void ContentTest::StartManager(const std::string& packagedFolder) {
    _hasContent = true;
    Application::SetPackagedDataPath(packagedFolder);
    AssetBundleManager::Instance()->Init(VersionFile, Settings().BundleKey);
}

void ContentTest::UseSampleContent(const Sources& extra) {
    if (!extra.empty()) {
        Pack::SourceFiles files = extra;
        // Inserting into a map keeps the keys it already has, so starting from `extra` lets its
        // files win: an extra "a.yaml" stays and the sample's "a.yaml" is dropped.
        files.insert(SampleSources().begin(), SampleSources().end());
        Pack::Packer(files).Write(OwnFolder(), Settings().BundleKey);
    }
    StartManager(extra.empty() ? PackedSample::Get().Folder : OwnFolder());
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    if (!manager->AssetBundleExists(EncipheredBundle)) return;
    const auto load = manager->LoadAssetBundleAsync(EncipheredBundle, true);
    StepUntil([&] { return load->IsDone(); });
}

void ContentTest::UseContent(const Sources& files) {
    Pack::Packer packer(WithSettings(files));
    packer.Check();
    // These failures are not fatal: the content is still written and the manager started, so the
    // test goes on and shows what follows from the mistake.
    for (const std::string& error : packer.Errors()) ADD_FAILURE() << error;
    packer.Write(OwnFolder(), Settings().BundleKey);
    StartManager(OwnFolder());
}

Ref<GameObject> ContentTest::Template(const std::string& yaml) {
    if (!_hasContent) UseSampleContent();
    const std::string name = "Inline";
    const std::string bundle = InlineBundle;
    // The text is expanded as if it were the file "test/Inline.yaml", always by the sample's
    // packer, even when the manager runs on content from UseContent.
    const DataNode data = PackedSample::Get().Packer.ExpandTemplate(yaml, bundle + "/" + name + ".yaml");
    ContentReader reader(bundle);
    return BuildTemplate({name, bundle, "", data, reader});
}

Ref<GameObject> ContentTest::Spawn(const std::string& yaml, const Ref<Transform>& parent) {
    return Instantiate(Template(yaml), parent);
}

List<std::string> ContentTest::PackErrors(const Sources& files) {
    Pack::Packer packer(WithSettings(files));
    packer.Check();
    return List<std::string>::From(packer.Errors());
}
