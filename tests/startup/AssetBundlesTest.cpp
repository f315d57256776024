// The bundle manager, asset references and the components that hold bundles.
#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "engine/reflect/TypeOf.h"
#include "engine/ui/Image.h"
#include "startup/assets/BundleComponents.h"
#include "startup/assets/VersionConfig.h"
#include "tests/support/Content.h"
#include "tests/support/TemplateSamples.h"

using namespace Oxbow::AssetBundles;
using namespace TemplateSamples;

namespace {

// Builds a small package and runs the real manager on it. Loads are counted per bundle, so each
// test pairs its loads with unloads and reads the count through IsLoaded.
class AssetBundlesTest : public ContentTest {
protected:
    void SetUp() override {
        // The folder of a file is its bundle, and a reference into another folder makes a
        // dependency: a, b and c need shared, c also needs more, and d needs the enciphered
        // secret. Loader and Picture name b and pics only as text for their components, so loading
        // a does not bring those in.
        UseContent(
            {{"pack.yaml", "{version: 5, enciphered: [secret]}"},
             {"shared/Rules.asset.yaml", "{class: SampleSettings, level: 7}"},
             {"a/View.yaml", "SampleView: {settings: shared/Rules}"},
             {"a/Loader.yaml", "/Loader: {PrefabInstantiator: {bundleName: b, assetName: View}}"},
             {"b/View.yaml", "SampleView: {settings: shared/Rules}"},
             {"more/Rules.asset.yaml", "{class: SampleSettings, level: 8}"},
             {"c/View.yaml", "SampleView: {settings: shared/Rules}\n/Child: {SampleView: {settings: more/Rules}}"},
             {"b/Arena.scene.yaml", "/Floor: {}"},
             {"words.fr/Hello.txt", "salut"},
             {"secret/_tidy/init.lua", "return 'hidden'"},
             {"secret/Rules.asset.yaml", "{class: SampleSettings, level: 9}"},
             {"secret/Hall.scene.yaml", "/Floor: {}"},
             {"d/View.yaml", "SampleView: {settings: secret/Rules}"},
             {"a/Picture.yaml", "/Picture: {rect: 4 4, SpriteLoader: {bundleName: pics, assetName: dot}}"},
             {"pics/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"}});
        Manager = AssetBundleManager::Instance();
    }

    // Looks in the manager's cache alone; a bundle that is open but held elsewhere counts as not
    // loaded.
    bool IsLoaded(const std::string& bundle) const { return static_cast<bool>(Manager->FindCached(bundle)); }
    // Returns false when the load has not ended in time, so a stuck handle fails a test instead of
    // hanging it.
    static bool Finish(const Ref<AssetBundleLoadOperation>& load) {
        return StepUntil([load] { return load->IsDone(); }, 1);
    }
    static std::string PackagedFile(const std::string& bundle) {
        return Application::PackagedDataPath() + "/assetpack/" + bundle + ".bytes";
    }
    // Runs the start again, which reads the version files anew and chooses between them.
    void Restart() const { Manager->Init("assetpack/vc", Settings().BundleKey); }

    Ref<AssetBundleManager> Manager;
};

TEST_F(AssetBundlesTest, ASharedDependencyUnloadsWithItsLastHolder) {
    const auto view = Manager->LoadAsset<GameObject>("a", "View");
    const Ref<SampleSettings> rules = view->GetComponent<SampleView>()->Settings;
    // Loading the asset has already taken the bundle once, so a is now held twice and needs two
    // unloads.
    Manager->LoadAssetBundle("a");
    ASSERT_TRUE(Finish(Manager->LoadAssetBundleAsync("b")));

    Manager->UnloadAssetBundle("a");
    EXPECT_TRUE(view);
    Manager->UnloadAssetBundle("a");
    EXPECT_FALSE(view);
    // The view is gone with a, but b still needs shared, so the settings stay until b goes too.
    EXPECT_TRUE(rules);
    Manager->UnloadAssetBundle("b");
    EXPECT_FALSE(rules);
    EXPECT_FALSE(IsLoaded("shared"));
}

TEST_F(AssetBundlesTest, PersistentBundlesGoOnlyWhenAllAreDropped) {
    Manager->LoadAssetBundle("a");
    Manager->LoadAssetBundle("a", true);
    // Nine is far more than the two loads: a persistent bundle ignores its count.
    Manager->UnloadAssetBundle("a", 9);
    EXPECT_TRUE(IsLoaded("a"));
    const auto view = Manager->LoadAsset<GameObject>("a", "View");
    // This call drops persistent bundles as well, but objects already loaded from them stay alive,
    // as the view shows.
    Manager->UnloadAllAssetBundles(false, true);
    EXPECT_FALSE(IsLoaded("a"));
    EXPECT_TRUE(view);
}

TEST_F(AssetBundlesTest, AnEncipheredBundleOfThePackageLoadsOnlyAsynchronously) {
    const std::string refused = "In package asset bundle cannot be loaded synchronously. Bundle name: secret";
    EXPECT_EQ(Files::Read(PackagedFile("secret")).find("hidden"), std::string::npos);
    EXPECT_FALSE(Manager->LoadAsset<TextAsset>("secret", "init.lua"));
    EXPECT_EQ(TakeErrors(), List<std::string>{refused});

    // Both loads start before either has cached the bundle, so both read it. The one that ends
    // second finds it cached, reports the duplicate and hands over the cached bundle.
    const auto first = Manager->LoadAssetBundleAsync("secret");
    const auto second = Manager->LoadAssetBundleAsync("secret");
    EXPECT_FALSE(IsLoaded("secret")) << "cached once its bytes are read";
    EXPECT_FALSE(Manager->LoadAsset<TextAsset>("secret", "init.lua"));
    EXPECT_EQ(TakeErrors(), List<std::string>{refused});
    ASSERT_TRUE(Finish(first) && Finish(second));
    EXPECT_EQ(first->bundle, second->bundle);
    EXPECT_EQ(TakeErrors(), List<std::string>{"Cache asset bundle duplicated! name:secret"});
    EXPECT_EQ(Manager->LoadAsset<TextAsset>("secret", "init.lua")->Text(), "return 'hidden'");

    // Two asynchronous loads and the LoadAsset above make three holds, so one is left here. The
    // refused loads took none.
    Manager->UnloadAssetBundle("secret", 2);
    EXPECT_TRUE(IsLoaded("secret")) << "each load holds it";
    Manager->UnloadAssetBundle("secret");
    EXPECT_FALSE(IsLoaded("secret"));
}

TEST_F(AssetBundlesTest, AnEncipheredDependencyGoesWithItsHolder) {
    ASSERT_TRUE(Finish(Manager->LoadAssetBundleAsync("d")));
    EXPECT_TRUE(IsLoaded("secret"));
    // The dependency was never loaded by name; d took it and has to give it back.
    Manager->UnloadAssetBundle("d");
    EXPECT_FALSE(IsLoaded("secret"));
}

TEST_F(AssetBundlesTest, LocalisedNamesGetTheLanguageSuffix) {
    AssetBundleManager::LocalizeExtension = "fr";
    EXPECT_EQ(Manager->LoadAsset<TextAsset>("words", "Hello")->Text(), "salut");
    // A name that has its suffix already is left alone, and so is a, which has no French version.
    EXPECT_EQ(Manager->GetBundleName("words.de"), "words.de");
    EXPECT_EQ(Manager->GetBundleName("a"), "a");
    // The extension is static and would change the names in later tests.
    AssetBundleManager::LocalizeExtension.clear();
}

TEST_F(AssetBundlesTest, EveryFailedLoadEndsItsHandle) {
    std::string damaged = Files::Read(PackagedFile("b"));
    // One flipped bit in the last byte is enough for the bundle to be refused.
    damaged.back() ^= 1;
    Files::Write(PackagedFile("b"), damaged);

    // The failures differ in kind: an unknown bundle, a damaged one, and a sound bundle whose
    // asset is not of the type asked for. A handle that never ended would leave its caller waiting
    // for good.
    const List<Ref<AssetBundleLoadOperation>> loads{
        Manager->LoadAssetBundleAsync("nowhere"),
        Manager->LoadAssetAsync<GameObject>("b", "View"),
        Manager->LoadAssetAsync<TextAsset>("a", "View"),
        Manager->LoadAssetWithSubAssetsAsync<TextAsset>("nowhere", "x"),
        Manager->LoadAllAssetsAsync<TextAsset>("a"),
        Manager->LoadSceneAsync("b", "Arena", false),
    };
    for (const auto& load : loads) EXPECT_TRUE(Finish(load));
    EXPECT_FALSE(IsLoaded("b"));
    const List<std::string> errors = TakeErrors();
    EXPECT_TRUE(errors.Contains(PackagedFile("b") + ": the bundle is damaged"));
    EXPECT_TRUE(errors.Contains("Asset loading failed bundle:a, asset:View"));
    EXPECT_FALSE(errors.Contains("Asset loading failed bundle:b, asset:View")) << "only the bundle's own error";
    EXPECT_FALSE(errors.Contains("Asset loading failed bundle:nowhere, asset:x"));
    // The two loads from a failed on the asset and not on the bundle, so each still holds it;
    // giving both back also frees shared.
    Manager->UnloadAssetBundle("a", 2);
    EXPECT_FALSE(IsLoaded("shared"));
}

TEST_F(AssetBundlesTest, ALoadThatIsReleasedOrStoppedLeavesNothingStuck) {
    // Released before it has taken its second dependency.
    const auto released = Manager->LoadAssetBundleAsync("c");
    // The release comes while the load is still running, so the load itself must give back what it
    // has taken when it ends.
    Manager->UnloadAssetBundle("c");
    ASSERT_TRUE(Finish(released));
    EXPECT_FALSE(IsLoaded("shared"));
    EXPECT_FALSE(IsLoaded("more"));
    ASSERT_TRUE(released->bundle) << "the handle gets the bundle that came";
    EXPECT_FALSE(released->bundle->LoadAsset("View", Engine::AssetQuery::Of<GameObject>())) << "unloaded at once";
    EXPECT_FALSE(AssetBundle::AllOpen().Any([](const auto& bundle) { return bundle->Name() == "c"; }));

    const auto stopped = Manager->LoadAssetAsync<GameObject>("b", "View");
    // Stopping the routines cuts the load off midway. Its handle must still end, and the next load
    // of b must not wait for the one that was stopped.
    Manager->StopAllRoutines();
    EXPECT_TRUE(Finish(stopped));
    const auto again = Manager->LoadAssetAsync<GameObject>("b", "View");
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again->GetAsset());
}

TEST_F(AssetBundlesTest, ALoadPendingWhenEveryBundleIsDroppedStillHandsItsBundleOver) {
    const auto pending = Manager->LoadAssetBundleAsync("pics");
    // The drop finds nothing of pics to close yet. The bundle arrives later, outside the cache,
    // and belongs to whoever holds the handle.
    Manager->UnloadAllAssetBundles(false, true);
    ASSERT_TRUE(Finish(pending));
    ASSERT_TRUE(pending->bundle);
    EXPECT_TRUE(pending->bundle->LoadAsset("dot", Engine::AssetQuery::Of<Asset>()));
    EXPECT_FALSE(IsLoaded("pics")) << "held outside the cache";

    // The same with a dependency: shared must stay usable too, or the view would come without its
    // settings.
    const auto dependent = Manager->LoadAssetBundleAsync("a");
    Manager->UnloadAllAssetBundles(false, true);
    ASSERT_TRUE(Finish(dependent));
    ASSERT_TRUE(dependent->bundle);
    const auto view = dependent->bundle->LoadAsset("View", Engine::AssetQuery::Of<GameObject>());
    ASSERT_TRUE(view);
    EXPECT_TRUE(Cast<GameObject>(view)->GetComponent<SampleView>()->Settings) << "its dependency came with it";
}

TEST_F(AssetBundlesTest, ChoosesBetweenTheDownloadedAndThePackagedVersionFile) {
    const std::string path = Application::PersistentDataPath() + "/" + Application::Version() + "/assetpack/vc.bytes";
    const Ref<VersionConfig> downloaded = VersionConfig::Parse(Manager->LoadFile("assetpack/vc", true));
    // Removes the entry of a, so whether a exists tells which of the two version files was chosen.
    downloaded->Bundles.RemoveAt(0);
    Manager->SaveVersionConfig(downloaded);
    // With equal version numbers the downloaded file wins.
    Restart();
    EXPECT_FALSE(Manager->AssetBundleExists("a"));

    // Cut off after 40 characters the file cannot be read, and the packaged one takes over.
    Files::Write(path, downloaded->ToText().substr(0, 40));
    Restart();
    EXPECT_TRUE(Manager->AssetBundleExists("a"));

    // Version 4 is older than the packaged 5, so the package wins and the outdated download is
    // deleted.
    downloaded->VersionNum = 4;
    Manager->SaveVersionConfig(downloaded);
    Restart();
    EXPECT_EQ(Manager->VersionNumber(), 5);
    EXPECT_FALSE(Files::Exists(path));

    // Bundle names become file paths, so one that climbs out of its folder is refused when parsed.
    downloaded->Bundles[0]->Name = "../outside";
    EXPECT_THROW(VersionConfig::Parse(downloaded->ToText()), FormatError);
}

TEST_F(AssetBundlesTest, ParsesReferences) {
    // Each row is the text, its bundle and its asset. The last slash divides them; with a star at
    // the end the whole path is the bundle and its last part also names the asset.
    const char* cases[][3] = {{"ui/home/Layer", "ui/home", "Layer"},
                              {"ui/home/Layer*", "ui/home/Layer", "Layer"},
                              {"/Layer", "", "Layer"},
                              {"ui/", "ui", ""}};
    for (const auto& [text, bundle, asset] : cases) {
        EXPECT_EQ(AssetRef::Parse(text)->AssetBundlePath(), bundle);
        EXPECT_EQ(AssetRef::Parse(text)->AssetName(), asset);
    }
    EXPECT_FALSE(AssetRef::Parse("Layer*"));
    std::string bundle, asset;
    // AssetRef accepts an empty bundle name, but this stricter function does not.
    EXPECT_FALSE(AssetBundleUtils::ResolveAssetPath("/Layer", bundle, asset));
}

TEST_F(AssetBundlesTest, AReferenceGivesBackOneOfWhatItTookAtEachLastRelease) {
    Manager->LoadAssetBundle("shared");
    const Ref<AssetRef> rules = AssetRef::Parse("shared/Rules");
    // Nothing was loaded through the reference, so neither this release nor ReleaseAll may take
    // away the hold of the line above.
    rules->Release();
    AssetRef::ReleaseAll();
    ASSERT_TRUE(IsLoaded("shared"));

    const Ref<AssetRef> missing = AssetRef::Parse("shared/Missing");
    // An asset that is not found is not remembered, so each of the two loads takes the bundle
    // again. The release that follows gives back one hold, and the other lasts until the release
    // further down.
    missing->Load<Asset>();
    missing->Load<Asset>();
    missing->Release(true);
    EXPECT_EQ(rules->Load<SampleSettings>()->Level, 7);
    EXPECT_TRUE(rules->Load<Asset>());
    EXPECT_FALSE(rules->Load(TypeOf<Asset>()));
    EXPECT_EQ(TakeErrors().Count(), 1);
    // Drops the test's own hold, so from here only the two references keep the bundle.
    Manager->UnloadAssetBundle("shared");

    rules->Release();
    rules->Release();
    EXPECT_TRUE(IsLoaded("shared"));
    rules->Release();
    EXPECT_TRUE(IsLoaded("shared")) << "the missing asset's second load still holds its bundle";
    missing->Release();
    EXPECT_FALSE(IsLoaded("shared"));
    // One release too many has nothing left to give back.
    missing->Release();

    // A hold of the test's own keeps the bundle loaded, so that what the last release does to the
    // asset can be seen apart from the bundle.
    Manager->LoadAssetBundle("shared");
    const Ref<SampleSettings> held = rules->Load<SampleSettings>();
    rules->Release();
    EXPECT_TRUE(IsLoaded("shared"));
    EXPECT_FALSE(held) << "unloaded by the last release, though its bundle stays";
    const Ref<SampleSettings> again = rules->Load<SampleSettings>();
    ASSERT_TRUE(again) << "read anew by the next load";
    EXPECT_EQ(again->Level, 7);
    rules->Release();
    Manager->UnloadAssetBundle("shared");
}

TEST_F(AssetBundlesTest, LoadsASceneOutOfABundle) {
    // One scene comes from a plain bundle and one from the enciphered bundle, which cannot be
    // loaded synchronously.
    for (const char* path : {"b/Arena", "secret/Hall"}) {
        const Ref<AssetRef> scene = AssetRef::Parse(path);
        const auto load = scene->LoadSceneAsync(false);
        EXPECT_EQ(load->progress(), 0);
        ASSERT_TRUE(Finish(load)) << path;
        EXPECT_TRUE(GameObject::Find("Floor")) << path;
        Step();  // the wait on the handle that counts an enciphered bundle's reference
        scene->Release();
        EXPECT_FALSE(IsLoaded(scene->AssetBundlePath())) << path << " given back";
    }
}

TEST_F(AssetBundlesTest, ComponentsHoldTheirBundlesWhileTheyLive) {
    const Ref<GameObject> holder = Instantiate(Manager->LoadAsset<GameObject>("a", "Loader"));
    // The component loads b only once it has started, so the copy has to be stepped before its
    // view appears.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(holder->GetTransform()->Find("View")); }, 1));
    for (int i = 0; i < 2; ++i) {
        Manager->LoadAssetBundle("b");
        // Each call hands one load over to the holder. With the one the component took itself,
        // destroying the holder gives back three.
        AssetBundleAutoReleaser::AutoReleaseAssetBundle(holder, "b");
    }
    DestroyImmediate(holder);
    EXPECT_FALSE(IsLoaded("b"));

    // Destroyed before it starts, it has taken nothing.
    Manager->LoadAssetBundle("b");
    // No step runs between creating and destroying the copy. If it gave back a load it never took,
    // the hold of the line above would be lost.
    DestroyImmediate(Instantiate(Manager->LoadAsset<GameObject>("a", "Loader")));
    EXPECT_TRUE(IsLoaded("b"));
}

TEST_F(AssetBundlesTest, APictureLoaderBringsTheImageItShowsItsPictureIn) {
    const Ref<GameObject> copy = Instantiate(Manager->LoadAsset<GameObject>("a", "Picture"));
    // The content gives the object a SpriteLoader only, so the image must have been added along
    // with it.
    const Ref<Image> image = copy->GetTransform()->Find("Picture")->GetGameObject()->GetComponent<Image>();
    ASSERT_TRUE(image) << "it requires an image";
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(image->GetSprite()); }, 1));
    EXPECT_TRUE(IsLoaded("pics"));
    DestroyImmediate(copy);
    EXPECT_FALSE(IsLoaded("pics"));
}

}  // namespace
