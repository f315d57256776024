// Ties bundle references to the life of an owner.
#pragma once

#include "engine/scene/ListenerList.h"
#include "startup/assets/AssetBundleManager.h"

namespace Oxbow::AssetBundles {

/// Loads one asset when it starts, and gives the bundle back when it is destroyed.
class BundleAssetLoader : public Component {
protected:
    void Start() override;
    void OnDestroy() override;

    virtual AssetQuery Wanted() const = 0;
    /// Not called when the load fails.
    /// Gets nothing when the asset could not be loaded.
    virtual void OnLoaded(const Ref<Object>& asset) = 0;

private:
    Routine AwaitAsset(Ref<LoadObjectOperation> operation, bool isRecorded);

    std::string _bundleName;
    std::string _assetName;
    BundleHold _hold;
};

/// Places a copy of a template.
class PrefabInstantiator : public BundleAssetLoader {
protected:
    AssetQuery Wanted() const override;
    void OnLoaded(const Ref<Object>& asset) override;

private:
    /// When empty, the copy goes beside this object.
    Ref<Transform> _root;
    Engine::ListenerList<> _onFinish;
};

/// Shows a picture in the image of its object. It requires that image: an object without one gets one when the
/// loader wakes.
class SpriteLoader : public BundleAssetLoader {
protected:
    void Awake() override;
    AssetQuery Wanted() const override;
    void OnLoaded(const Ref<Object>& asset) override;
};

/// Counts the references that an owner took, to give them back all together.
class AssetBundleRecorder : public Object {
public:
    void RecordAssetBundle(const std::string& assetBundleName);
    void RemoveAssetBundle(const std::string& assetBundleName);
    void UnloadAll();

private:
    Map<std::string, int> _loadedAssetBundles;
};

class AssetBundleAutoReleaser : public Component {
public:
    /// One reference of the bundle is given back when `owner` is destroyed.
    static void AutoReleaseAssetBundle(const Ref<GameObject>& owner, const std::string& bundleName);

    const Ref<AssetBundleRecorder>& Recorder() const { return _assetBundleRecorder; }

protected:
    void OnDestroy() override;

private:
    Ref<AssetBundleRecorder> _assetBundleRecorder = New<AssetBundleRecorder>();
};

}  // namespace Oxbow::AssetBundles
