/*
 * Plays whole bundle updates against a pretend storage host, an HTTP responder that answers from a
 * map of file names to contents. The fixture builds the content twice, first to fill the host and
 * then to leave the older text installed. Patch runs the version check and its downloads as a
 * loading process and returns the version then in force, while the responder counts the requests
 * that save to a file. Tests change the remote listing or a hosted file and judge the outcome by
 * the version, that count and the word read back from a bundle.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/assets/Asset.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "engine/http/Http.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/StorageHost.h"
#include "startup/assets/VersionConfig.h"
#include "startup/loading/AssetBundleUpdateProcessor.h"
#include "startup/screens/LoadingLayer.h"
#include "tests/support/Content.h"

using namespace App::Loading;
using namespace Oxbow::AssetBundles;

namespace {

// More than the six that may load at once, so that the limit shows in MostAtOnce.
constexpr int BundleCount = 10;

/// The installed game has ten bundles that say "old"; the storage host has them with "new".
class BundleUpdateTest : public ContentTest {
public:
    BundleUpdateTest() {
        // The host's names and bytes have to be read while "new" is the packaged content, before
        // the second UseContent replaces it.
        UseContent(Saying("new"));
        const std::string folder = Application::PackagedDataPath() + "/assetpack/";
        Remote = VersionConfig::Parse(Files::Read(folder + "vc.bytes"));
        Remote->VersionNum = 7;
        for (const Ref<BundleInfo>& bundle : Remote->Bundles) {
            // Keyed by the updated name, which requests ask for; the packaged file goes by the
            // plain name.
            Hosted[bundle->GetUpdatedBundleName() + ".bytes"] = Files::Read(folder + bundle->Name + ".bytes");
        }
        Hosted["version.txt"] = " 7\n";
        UseContent(Saying("old"));
        Http::SetResponder([this](Ref<HttpRequest> request) {
            const std::string name = Path::FileName(request->Url);
            // Version files are asked for without a download path, so a check that fetches no
            // bundle leaves the count at 0.
            if (!request->DownloadPath.empty()) ++Downloads;
            // Hosted goes first, so a test can put its own vc.bytes in place of the one written
            // from Remote at the time of the request.
            if (Hosted.contains(name)) return New<HttpResponse>(200, Hosted[name]);
            return name == "vc.bytes" ? New<HttpResponse>(200, Remote->ToText()) : New<HttpResponse>(404, "");
        });
    }
    // The responder holds this fixture; a later test's request must not reach it.
    ~BundleUpdateTest() override { Http::SetResponder(nullptr); }

    static Sources Saying(const std::string& word) {
        Sources files;
        for (int i = 0; i < BundleCount; ++i) files[Format("b{0}/word.txt", i)] = word;
        return files;
    }

    static std::string Word(int bundle) {
        return AssetBundleManager::Instance()->LoadAsset<TextAsset>(Format("b{0}", bundle), "word")->Text();
    }

    /// Gives the version in force afterwards.
    int Patch() {
        Downloads = 0;
        bool finished = false;
        const Routine step = New<AssetBundleUpdateProcessor>()->LoadVersionInfo(New<LoadStepWatch>());
        LoadingManager::Instance()->CreateLoadingProcess(step)->OnFinish = [&] { finished = true; };
        EXPECT_TRUE(StepUntil([&] {
            // The wait condition doubles as a probe and keeps the highest number of requests seen
            // under way. Unlike Downloads, it is not reset between calls.
            MostAtOnce = std::max(MostAtOnce, Http::InFlight());
            return finished;
        }));
        return AssetBundleManager::Instance()->VersionNumber();
    }

    // Stands in for a new start of the game: Init has to find again on disk whatever an update
    // left there.
    static void Restart() {
        AssetBundleManager::Instance()->Dispose();
        Step();
        AssetBundleManager::Instance()->Init("assetpack/vc", Settings::Current().BundleKey);
    }

    std::string& LastFile() { return Hosted[Remote->Bundles.Last()->GetUpdatedBundleName() + ".bytes"]; }

    Ref<VersionConfig> Remote;
    Sources Hosted;
    int Downloads = 0;
    int MostAtOnce = 0;
};

TEST_F(BundleUpdateTest, APatchComesSixAtATimeAndServesAtOnceAndAfterARestart) {
    // The responder looks at the file name alone, so the listing can name another folder without
    // the hosted files moving.
    Remote->BundleRelativePath = "elsewhere";
    EXPECT_EQ(Word(0), "old");
    EXPECT_EQ(Patch(), 7);
    EXPECT_EQ(Downloads, BundleCount);
    EXPECT_EQ(MostAtOnce, 6);
    EXPECT_EQ(Word(0), "new");
    EXPECT_EQ(LoadingLayer::BundleVersionSuffix(AssetBundleManager::Instance()->VersionNumber()), ".0007");
    // Four digits are kept, so 12345 loses its leading 1, while shorter numbers are filled up with
    // zeros.
    EXPECT_EQ(LoadingLayer::BundleVersionSuffix(12345), ".2345");
    EXPECT_EQ(LoadingLayer::BundleVersionSuffix(0), ".0000");
    Restart();
    EXPECT_EQ(Word(9), "new");
    EXPECT_EQ(Patch(), 7);
    EXPECT_EQ(Downloads, 0);
}

TEST_F(BundleUpdateTest, AWrongDigestKeepsTheOldVersionAndTheNextStartFetchesTheRest) {
    const int installed = AssetBundleManager::Instance()->VersionNumber();
    // The last file no longer matches its digest in the listing; the other nine still do.
    const std::string sound = std::exchange(LastFile(), "damaged");
    EXPECT_EQ(Patch(), installed);
    Restart();
    EXPECT_EQ(Word(0), "old");

    LastFile() = sound;
    EXPECT_EQ(Patch(), 7);
    // The nine sound files of the failed round are used again, which leaves 10 - 9 = 1 to fetch.
    EXPECT_EQ(Downloads, 1);
    EXPECT_EQ(Word(0), "new");
}

TEST_F(BundleUpdateTest, ABadVersionFileFailsTheCheckBeforeAnyDownload) {
    // Has the form of an MD5 digest in hex, so the listings that use it unchanged are refused for
    // another field.
    const std::string digest(32, 'a');
    const auto listing = [](const std::string& folder, const std::string& name, const std::string& md5) {
        return Format(
            R"({{"VersionNum":7,"BundleRelativePath":"{0}","Bundles":[{{"Name":"{1}","MD5":"{2}","Size":1}}]}})",
            folder, name, md5);
    };
    // The first text is no JSON; the others have a name, a folder or a digest that would lead
    // elsewhere when made part of a path.
    for (const std::string& text : {std::string("<html>"), listing("a", "../b", digest), listing("a", "/b", digest),
                                    listing("..", "b", digest), listing("a", "b", "../" + digest)}) {
        Hosted["vc.bytes"] = text;
        EXPECT_NE(Patch(), 7) << text;
        EXPECT_EQ(Downloads, 0) << text;
    }
    // This listing is well formed, so it gets as far as one request, which the host answers with
    // 404.
    Hosted["vc.bytes"] = listing("a", "missing", digest);
    EXPECT_NE(Patch(), 7);
    EXPECT_EQ(Downloads, 1);
}

TEST_F(BundleUpdateTest, AHigherNumberWithNothingToFetchKeepsTheBundlesInUse) {
    // The installed listing with just its number raised, so its digests match the bundles already
    // there.
    Remote = VersionConfig::Parse(Files::Read(Application::PackagedDataPath() + "/assetpack/vc.bytes"));
    Remote->VersionNum = 7;
    // Brings b0 into the cache, where the last check looks for it.
    EXPECT_EQ(Word(0), "old");
    EXPECT_EQ(Patch(), 7);
    EXPECT_EQ(Downloads, 0);
    EXPECT_TRUE(AssetBundleManager::Instance()->FindCached("b0")) << "nothing was downloaded, so nothing is unloaded";
}

TEST_F(BundleUpdateTest, ABundleNewToTheVersionFileIsFetchedThoughItsFileIsThere) {
    const auto extra = New<BundleInfo>();
    extra->Name = "extra";
    const std::string bytes = "extra bytes";
    extra->MD5 = BundleInfo::EncryptMD5(bytes);
    extra->Size = static_cast<uint32_t>(bytes.size());
    Remote->Bundles.Add(extra);
    Hosted[extra->GetUpdatedBundleName() + ".bytes"] = bytes;
    Files::Write(AssetBundleManager::Instance()->GetUpdatedPath(*extra), bytes);
    EXPECT_EQ(Patch(), 7);
    // The ten changed bundles and the extra one: a file that the version in force does not list is
    // fetched even if it is on disk with the right bytes.
    EXPECT_EQ(Downloads, BundleCount + 1);

    // Once the version file names it, its file is enough.
    Remote->VersionNum = 8;
    Hosted["version.txt"] = "8";
    EXPECT_EQ(Patch(), 8);
    EXPECT_EQ(Downloads, 0);
}

TEST_F(BundleUpdateTest, ADamagedDownloadIsRepaired) {
    Patch();
    const auto manager = AssetBundleManager::Instance();
    Files::Write(manager->GetUpdatedPath(*Remote->Bundles.First()), "damaged");
    // The repair is started from this handler, once the check has found something to fetch.
    manager->OnUpdateNeeded += [](uint32_t) { AssetBundleManager::Instance()->StartUpdating(); };
    manager->CheckHotfixBundles(StorageHost::PatchRoot() + "assetpack/vc");
    StepSeconds(1);
    // The check runs outside Patch, so the count goes on from the ten of the first round.
    EXPECT_EQ(Downloads, BundleCount + 1);
    EXPECT_EQ(Word(0), "new");
}

}  // namespace
