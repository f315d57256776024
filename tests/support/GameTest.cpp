#include "tests/support/GameTest.h"

#include "config/ConfigManager.h"
#include "data/DB.h"
#include "engine/host/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/layers/LayerManager.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "standins/device/Device.h"
#include "startup/ApplicationInitializer.h"
#include "startup/loading/ApplicationLoader.h"

namespace {

// An argument that carries no object yields an empty Json, so a report without properties is still
// recorded.
Json DataOf(const PlatformValue& object) {
    return object.Instance ? object.Instance->Get("data").Data : Json();
}

void SetUpLayers() {
    const auto root = GameObject::CreateUi("LayerManager");
    // As the game's screen root: the canvas is drawn by a camera of its own.
    const auto camera = GameObject::Create("UICamera", root->GetTransform())->AddComponent<Camera>();
    camera->GetTransform()->SetLocalPosition({0, 0, -100});
    camera->Depth = 10;
    camera->CullingMask = 32;
    const auto canvas = root->AddComponent<Canvas>();
    canvas->WorldCamera = camera;
    root->AddComponent<CanvasScaler>();
    root->AddComponent<HitTester>();
    // The manager takes its canvas when it starts, as the first scene's has done before anything opens on it.
    root->AddComponent<LayerManager>()->SetRootCanvas(canvas);
    App::Loading::ApplicationInitializer::AddLayerLoader();
    App::Loading::ApplicationLoader::InitLayers();
}

}  // namespace

GameTest::GameTest(const Sources& extraContent) {
    Preferences::Close();
    UseSampleContent(extraContent);
    // In place before the data and tables load, so reports made during that start-up are in the
    // list too. A test that wants only its own takes the list first.
    RecordReports();
    SetUpLayers();
    DB::Init();
    ConfigManager::Instance()->LoadAllConfigs();
    DB::Hero->InitialDataSetting();
}

GameTest::~GameTest() {
    // The recording actions hold a pointer to this fixture, so they have to go before its report
    // list does.
    PlatformBridge::Reset();
    Preferences::Close();
}

std::string GameTest::TakeReportNames() {
    std::string names;
    for (const Report& report : TakeReports()) names += report.Name + " ";
    return names;
}

void GameTest::RecordReports() {
    Device::InstallJsonObjects();
    const auto recordEvent = [this](const PlatformArguments& args) {
        _reports.Add({args[0].AsText(), DataOf(args[1])});
    };

    const auto analytics = PlatformBridge::DefineClass(ThinkingAnalyticsSDK::ThinkingAnalyticsAndroid->ClassName());
    analytics->DefineAction("track", recordEvent);
    // These calls have no event name: the properties are the first argument, and the call's own
    // name goes into the report.
    for (const char* call : {"userSet", "userSetOnce", "userAdd"}) {
        analytics->DefineAction(call,
                                [this, call](const PlatformArguments& args) { _reports.Add({call, DataOf(args[0])}); });
    }

    // Events are sent to an instance, not to the class, so the class below hands out this one
    // object each time "getInstance" is called.
    const auto attribution = New<PlatformObject>(AppsflyerSDK::AppsflyerAndroid->ClassName());
    attribution->DefineAction("sendEvent", recordEvent);
    attribution->DefineAction("setAdditionalData", [](const PlatformArguments&) {});
    PlatformBridge::DefineClass(AppsflyerSDK::AppsflyerAndroid->ClassName())
        ->Define("getInstance", [attribution](const PlatformArguments&) { return PlatformValue(attribution); });
}
