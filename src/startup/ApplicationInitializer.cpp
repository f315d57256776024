// Start-up and the start button.
#include "startup/ApplicationInitializer.h"

#include "base/Crypto.h"
#include "base/Random.h"
#include "battle/GameManager.h"
#include "battle/LevelMode.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "data/DB.h"
#include "engine/assets/SceneManager.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/Instantiate.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/store/IAPManager.h"
#include "meta/store/StoreManager.h"
#include "meta/tutorials/Notifications.h"
#include "meta/tutorials/TutorialsManager.h"
#include "platform/analytics/LogEvent.h"
#include "startup/Encryptor.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/loading/AssetBundleUpdateProcessor.h"
#include "startup/screens/FightStoryLayer.h"
#include "startup/screens/LoadingLayer.h"
#include "ui/home/Home.h"

namespace App::Loading {
namespace {

// Serves both the test for a new player and the level that such a player starts, so the two cannot
// drift apart.
constexpr int FirstChapter = 1;

// Loads the prefab synchronously and places an instance under the layer's root. The bundle manager
// must have been initialised by then.
Ref<GameObject> LoadLayerContent(std::string path, Ref<LayerManager::ContentLayer> layer) {
    std::string bundle, asset;
    // Fills both strings from the path, so it has to come before the load.
    Oxbow::AssetBundles::AssetBundleUtils::ResolveAssetPath(path, bundle, asset);
    return Instantiate(AssetBundleManager::Instance()->LoadAsset<GameObject>(bundle, asset), layer->Root);
}

}  // namespace

void ApplicationInitializer::Start() {
    Application::TargetFrameRate = 60;
    Application::KeepScreenAwake = true;
    Random::Seed(static_cast<int>(TimeUtil::TotalSeconds(DateTime::Now())));
    Log::SetEnabled(false);
    // Comes before any screen is opened, because LoadLayerContent takes its prefabs from this
    // manager.
    AssetBundleManager::Instance()->Init(AssetBundleUpdateProcessor::VersionFileRelativePath, _assetBundleCode);

    const Ref<LayerManager> layers = LayerManager::Instance();
    layers->CreateLayer(LayerId::Loading, New<Oxbow::UI::Layer::DefaultLayerController>());
    // Must be registered before the loading screen is requested below, since that screen is itself
    // opened by its path.
    AddLayerLoader();
    layers->LoadContent<LoadingLayer>(LayerId::Loading, "ui/loading/StartLoading")->LoadingCallBack =
        Bind(this, &ApplicationInitializer::FinishLoading);
}

void ApplicationInitializer::AddLayerLoader() {
    LayerManager::Instance()->AddLayerLoader(&LoadLayerContent);
}

void ApplicationInitializer::FinishLoading() {
    NotificationMessageManager::Instance()->StartNotification();
    // The callback is set before Initialize, so a purchase reported while the store starts up
    // already finds its receiver.
    IAPManager::Instance()->PurchaseCallback = Bind(StoreManager::Instance().Get(), &StoreManager::PurchaseCallBack);
    IAPManager::Instance()->Initialize();
    LogEvent::I()->StartBeginGame();
    AssetBundleManager::Instance()->LoadAssetBundle("res/shaders");
    // The vector is derived from the user id, so the player's data must be loaded by now. An MD5
    // digest has 16 bytes, the length the vector needs, and the same id gives the same vector at
    // each start, which keeps texts enciphered earlier readable.
    Utility::Encryptor::InitShared(Settings::Current().TextKey, Crypto::Md5(DB::User->Id()));
    SceneManager::LoadScene(_jumpSceneName);

    if (IsNewPlayer()) {
        StartFirstChapter();
    } else {
        App::UI::Home::Home::Instance()->EnterHome();
    }
    // Closed last, after home or the first chapter has been asked for. The controller may be
    // absent, hence the test.
    if (const auto loading = LayerManager::Instance()->GetLayerController(LayerId::Loading)) loading->CloseAll();
}

bool ApplicationInitializer::IsNewPlayer() {
    if (DB::User->MaxChapter() != FirstChapter) return false;
    // A chapter with no entry counts as 0, just like a stored 0. The tutorial test also rules out
    // a player who has no progress in the chapter but has already met its tutorial.
    return DB::User->Chapters.GetOrDefault(FirstChapter) == 0 && !TutorialsManager::HasTutorial("Chapter1");
}

void ApplicationInitializer::StartFirstChapter() {
    const List<int>& defaults = ConfigManager::GetConfig<GamePlayConst>()->DefaultHeroIds;
    // Writes each slot, not just those with a default. With defaults 11 and 12 and four slots the
    // line-up becomes 11, 12, 0, 0, so nothing from before is left in the later slots.
    for (int slot = 0; slot < DB::Hero->Appear.Length(); ++slot) {
        DB::Hero->Appear.Set(slot, defaults.HasIndex(slot) ? defaults[slot] : 0, false);
    }
    DB::Hero->Appear.Save();

    // Captures nothing, so the story screen can keep it and run it after this function has
    // returned.
    const auto start = [] { GamePlay::GameManager::Instance()->StartLevel(FirstChapter, GamePlay::LevelMode::Main); };
    const bool tellsStory = ConfigManager::GetConfig<ConstConfig>()->OpenFightStory && DB::Track->PlayDays() == 1;
    // Without the story screen a new player would be left on the bare main scene, with neither home nor a chapter.
    if (!tellsStory || !FightStoryLayer::Create(start)) start();
}

}  // namespace App::Loading
