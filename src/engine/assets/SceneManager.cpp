// Loading scenes by name.
#include "engine/assets/SceneManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/host/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Queues scene loads and carries them out at a fixed point of the frame. `LoadSceneAsync` only
// adds an operation to `Requested`; the step for `FramePhase::SceneLoad` finishes it, which runs
// `Enter`. That copies the objects of the scene asset, unloads the old scene unless the load is
// additive, and lets the new roots enter.
struct Scenes {
    std::string ActiveName;
    List<Ref<AsyncOperation>> Requested;
};

Scenes& TheScenes() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto& scenes = *new Scenes;
    return scenes;
}

void LoadRequested() {
    // The list is emptied first, so a load requested during this loop waits for the next step.
    for (const Ref<AsyncOperation>& load : std::exchange(TheScenes().Requested, {})) load->Finish();
}

const bool joined =
    World::AddStep(FramePhase::SceneLoad, LoadRequested) && World::AddStep(FramePhase::Reset, [] { TheScenes() = {}; });

Ref<SceneAsset> FindScene(const std::string& name) {
    for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) {
        if (bundle->Contains(name, SceneEnding)) return bundle->LoadAsset<SceneAsset>(name);
    }
    return Resources::Load<SceneAsset>(name);
}

void Enter(const std::string& name, bool additive) {
    const Ref<SceneAsset> scene = FindScene(name);
    if (!scene) return Log::Error("There is no scene '" + name + "' in the open bundles or the built-in resources");
    // Copied before anything is unloaded, so a failure here leaves the present scene standing.
    const Ref<GameObject> copy = CopyDormant(scene->Objects());
    if (!additive) {
        World::UnloadScene();
        TheScenes().ActiveName = scene->Name();
    }
    // Walks a copy of the list, because `SetParent` takes each root out of the original one.
    for (const Ref<Transform>& root : List(copy->GetTransform()->Children())) {
        if (!root || !root->GetGameObject()->IsDormant()) continue;
        root->SetParent(nullptr, false);
        root->GetGameObject()->EnterScene();
    }
    DestroyImmediate(copy);
}

}  // namespace

void SceneManager::LoadScene(const std::string& name, bool additive) {
    LoadSceneAsync(name, additive);
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    auto load = New<AsyncOperation>([name, additive] { Enter(name, additive); });
    TheScenes().Requested.Add(load);
    return load;
}

const std::string& SceneManager::ActiveSceneName() {
    return TheScenes().ActiveName;
}

}  // namespace Engine
