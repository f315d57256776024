// The handles of asynchronous loads.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncOperation.h"
#include "foundation/Prelude.h"

namespace Oxbow::AssetBundles {

using Engine::AssetBundle;
using Engine::AssetQuery;
using Engine::AsyncOperation;

/// A routine can yield a handle; a task awaits `GetTask()`. A load that fails ends its handle without a result.
class AssetBundleLoadOperation : public Object {
public:
    bool MoveNext() const { return !IsDone(); }
    Ref<Object> Current() const { return nullptr; }
    void Reset() {}
    virtual bool IsDone() const = 0;

    Task<> GetTask();

    /// Makes the handle report done, with or without a result.
    void ForceDone() { _forceDone = true; }

protected:
    bool _forceDone = false;
};

class LoadAssetBundleOperation : public AssetBundleLoadOperation {
public:
    LoadAssetBundleOperation(std::string bundleName, bool persistent)
        : persistent(persistent), _bundleName(std::move(bundleName)) {}

    bool IsDone() const override { return bundle || _forceDone; }
    const std::string& bundleName() const { return _bundleName; }

    const bool persistent;
    Ref<AssetBundle> bundle;

private:
    std::string _bundleName;
};

/// What the handles of one and of several assets share.
class AssetLoadOperationBase : public AssetBundleLoadOperation {
public:
    AssetLoadOperationBase(std::string bundleName, std::string assetName, bool persistent, AssetQuery query);

    const std::string& bundleName() const { return _bundleName; }
    const std::string& assetName() const { return _assetName; }
    const AssetQuery& Query() const { return _query; }

    const bool persistent;
    Ref<AssetBundle> bundle;

protected:
    std::string _bundleName;
    std::string _assetName;

private:
    AssetQuery _query;
};

/// `LoadAssetOperation` for a class that is known only at run time.
class LoadObjectOperation : public AssetLoadOperationBase {
public:
    using AssetLoadOperationBase::AssetLoadOperationBase;

    bool IsDone() const override { return LoadedAsset() || _forceDone; }
    /// Readies the handle for another load.
    void Setup(std::string bundleName, std::string assetName);

    /// What the load found; empty until then, and when it found nothing.
    virtual Ref<Object> LoadedAsset() const { return asset; }
    virtual void SetAsset(const Ref<Object>& loaded) { asset = loaded; }

    Ref<Object> asset;
};

template <class T>
class LoadAssetOperation : public LoadObjectOperation {
public:
    explicit LoadAssetOperation(std::string bundleName = "", std::string assetName = "", bool persistent = false)
        : LoadObjectOperation(std::move(bundleName), std::move(assetName), persistent, AssetQuery::Of<T>()) {}

    Ref<T> GetAsset() const { return _asset; }
    Ref<Object> LoadedAsset() const override { return _asset; }
    /// Keeps nothing that is not a `T`.
    void SetAsset(const Ref<Object>& loaded) override { _asset = As<T>(loaded); }

private:
    Ref<T> _asset;
};

/// `LoadMultiAssetsOperation` for a class that is known only at run time.
class LoadObjectsOperation : public AssetLoadOperationBase {
public:
    using AssetLoadOperationBase::AssetLoadOperationBase;

    bool IsDone() const override { return _assets || _forceDone; }
    int count() const { return _assets ? _assets->Count() : 0; }

    const ListRef<Ref<Object>>& assets() const { return _assets; }
    void SetAssets(ListRef<Ref<Object>> assets) { _assets = std::move(assets); }

private:
    ListRef<Ref<Object>> _assets;
};

template <class T>
class LoadMultiAssetsOperation : public LoadObjectsOperation {
public:
    LoadMultiAssetsOperation(std::string bundleName, std::string assetName, bool persistent)
        : LoadObjectsOperation(std::move(bundleName), std::move(assetName), persistent, AssetQuery::Of<T>()) {}
};

class LoadSceneOperation : public AssetBundleLoadOperation {
public:
    LoadSceneOperation(std::string bundleName, std::string levelName, bool additive)
        : bundleName(std::move(bundleName)), levelName(std::move(levelName)), additive(additive) {}

    bool IsDone() const override { return (_sceneLoadOperation && _sceneLoadOperation->IsDone()) || _forceDone; }
    float progress() const { return _sceneLoadOperation ? _sceneLoadOperation->Progress() : 0; }

    /// Empty while the bundle is still loading.
    const Ref<AsyncOperation>& sceneLoadOperation() const { return _sceneLoadOperation; }
    void SetSceneLoadOperation(Ref<AsyncOperation> operation) { _sceneLoadOperation = std::move(operation); }

    std::string bundleName;
    std::string levelName;
    bool additive;

private:
    Ref<AsyncOperation> _sceneLoadOperation;
};

/// Lets a routine wait on one of the engine's operations: it goes on while the operation runs, and yields nothing.
class AsyncOperationEnumerator : public RoutineBody {
public:
    explicit AsyncOperationEnumerator(Ref<AsyncOperation> operation) : _operation(std::move(operation)) {}

    bool MoveNext() override { return !_operation->IsDone(); }
    void Reset() {}

private:
    Ref<AsyncOperation> _operation;
};

}  // namespace Oxbow::AssetBundles
