// Ties bundle references to the life of an owner.
#include "startup/assets/BundleComponents.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Oxbow::AssetBundles {

void BundleAssetLoader::Start() {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    const auto operation = New<LoadObjectOperation>(_bundleName, _assetName, false, Wanted());
    manager->StartRoutine(manager->LoadAssetAsync(operation));
    StartRoutine(AwaitAsset(operation, _hold.Record(_bundleName)));
}

Routine BundleAssetLoader::AwaitAsset(Ref<LoadObjectOperation> operation, bool isRecorded) {
    co_yield operation;
    // An enciphered bundle of the package takes its reference only once its bytes have been read.
    if (!isRecorded && operation->bundle) _hold.Record(_bundleName);
    OnLoaded(operation->LoadedAsset());
}

void BundleAssetLoader::OnDestroy() {
    // Only what the load took: a reference it never took could unload a bundle that others still use.
    _hold.GiveBack();
}

AssetQuery PrefabInstantiator::Wanted() const {
    return AssetQuery::Of<GameObject>();
}

void PrefabInstantiator::OnLoaded(const Ref<Object>& asset) {
    if (!asset) return;
    Instantiate(Cast<GameObject>(asset), _root ? _root : GetTransform()->Parent());
    _onFinish.Invoke();
}

void SpriteLoader::Awake() {
    GetGameObject()->GetOrAddComponent<Image>();
}

AssetQuery SpriteLoader::Wanted() const {
    return AssetQuery::Of<Sprite>();
}

void SpriteLoader::OnLoaded(const Ref<Object>& asset) {
    GetComponent<Image>()->SetSprite(asset ? Cast<Sprite>(asset) : nullptr);
}

void AssetBundleRecorder::RecordAssetBundle(const std::string& assetBundleName) {
    ++_loadedAssetBundles.GetOrAdd(assetBundleName);
}

void AssetBundleRecorder::RemoveAssetBundle(const std::string& assetBundleName) {
    if (int* count = _loadedAssetBundles.Find(assetBundleName)) --*count;
}

void AssetBundleRecorder::UnloadAll() {
    for (const auto& [name, count] : std::exchange(_loadedAssetBundles, {})) {
        // At the end of the run the manager may be gone: asking for it would bring it back during the teardown.
        if (count >= 1 && IsServiceLive<AssetBundleManager>()) {
            AssetBundleManager::Instance()->UnloadAssetBundle(name, count);
        }
    }
}

void AssetBundleAutoReleaser::AutoReleaseAssetBundle(const Ref<GameObject>& owner, const std::string& bundleName) {
    owner->GetOrAddComponent<AssetBundleAutoReleaser>()->Recorder()->RecordAssetBundle(bundleName);
}

void AssetBundleAutoReleaser::OnDestroy() {
    _assetBundleRecorder->UnloadAll();
}

}  // namespace Oxbow::AssetBundles
