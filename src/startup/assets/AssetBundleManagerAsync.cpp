// The bundle manager's asynchronous loads.
#include "base/Files.h"
#include "engine/assets/SceneManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/VersionConfig.h"

namespace Oxbow::AssetBundles {

namespace {

/// Ends a handle however its routine ends: with a result, without one, or by being stopped.
// A bundle handle that never reported done would hold start-up, which awaits each preloaded bundle, for ever.
class EndOnExit {
public:
    explicit EndOnExit(Ref<AssetBundleLoadOperation> operation) : _operation(std::move(operation)) {}
    EndOnExit(const EndOnExit&) = delete;
    ~EndOnExit() { _operation->ForceDone(); }

private:
    Ref<AssetBundleLoadOperation> _operation;
};

class PackagedBytes : public Object {
public:
    std::string Bytes;
};

/// What the engine's asset request of a bundle found.
class RequestedAssets : public Object {
public:
    Ref<Object> Asset;
    List<Ref<Object>> Assets;
};

/// The engine reads assets at the start of the next frame, so that the decoding leaves this frame alone.
Ref<AsyncOperation> RequestAssets(Action<> read) {
    return AsyncOperation::Start(std::move(read));
}

void LogMissingAsset(const AssetLoadOperationBase& operation) {
    Log::Error("Asset loading failed bundle:" + operation.bundleName() + ", asset:" + operation.assetName());
}

}  // namespace

Ref<LoadAssetBundleOperation> AssetBundleManager::LoadAssetBundleAsync(const std::string& bundleName, bool persistent) {
    auto operation = New<LoadAssetBundleOperation>(bundleName, persistent);
    StartRoutine(LoadBundleRoutine(operation));
    return operation;
}

Routine AssetBundleManager::LoadBundleRoutine(Ref<LoadAssetBundleOperation> operation) {
    const EndOnExit end(operation);
    const std::string name = GetBundleName(operation->bundleName());
    Ref<AssetBundleCache> entry = FindCached(name);
    if (!entry) {
        const Ref<BundleInfo> info = _bundleInfoDict.GetOrDefault(name);
        if (!info) {
            Log::Error("Asset bundle loading asynchronous error! Bundle info not found by name: " + name);
            co_return;
        }
        // The bytes of an enciphered bundle of the package come through a read that ends in a later frame, as the
        // platform's loader of packaged files gives them; the bundle is cached only after that wait.
        Ref<PackagedBytes> packaged;
        if (info->Encrypted && !Files::Exists(GetUpdatedPath(*info))) {
            packaged = New<PackagedBytes>();
            co_yield AsyncOperation::Start(
                [packaged, path = PackagedPath(*info)] { packaged->Bytes = Files::Read(path); });
        }
        const bool isFirst = !FindCached(name);
        entry = CacheAssetBundle(name, nullptr, operation->persistent);
        if (isFirst) {
            entry->Request = AsyncOperation::Start(
                BindWeak(entry.Get(), [loading = entry.Get(), info, packaged, self = Weak<AssetBundleManager>(this)] {
                    if (!self) return;
                    loading->_requested = packaged ? self->OpenEnciphered(packaged->Bytes, self->PackagedPath(*info))
                                                   : self->ReadBundle(*info);
                }));
            // Inside this routine rather than beside it, the handle ends in the frame in which the bundle arrives.
            co_yield CompleteLoad(entry, info, operation);
            co_return;
        }
        // Cached by another load meanwhile: joined as a holder, or the entry counts one for two and unloads too soon.
    }
    entry->Persistent |= operation->persistent;
    entry->Retain();
    // Waits on the request, not the bundle: one that ends without a bundle would keep this load waiting for ever.
    while (entry->Request) co_yield nullptr;
    operation->bundle = entry->AssetBundle;
}

Routine AssetBundleManager::CompleteLoad(Ref<AssetBundleCache> entry, Ref<BundleInfo> info,
                                         Ref<LoadAssetBundleOperation> operation) {
    // A load that is stopped is settled too, or every later load of its bundle would wait for ever.
    struct SettleOnExit {
        AssetBundleManager& Manager;
        Ref<AssetBundleCache> Entry;
        Ref<LoadAssetBundleOperation> Operation;
        ~SettleOnExit() { Operation->bundle = Manager.Settle(Entry); }
    };
    const SettleOnExit settle{*this, entry, operation};

    for (const std::string& dependency : List(*info->Dependency)) {
        if (const Ref<AssetBundleCache> cached = FindCached(dependency)) {
            cached->Retain();
            entry->_heldDependencies.Add(cached);
            continue;
        }
        const auto load = LoadAssetBundleAsync(dependency, operation->persistent);
        const Ref<AssetBundleCache> held = FindCached(dependency);
        if (held) entry->_heldDependencies.Add(held);
        co_yield load;
        // An enciphered dependency of the package is cached, and takes its reference, only once its bytes are read.
        if (const Ref<AssetBundleCache> late = held ? nullptr : FindCached(dependency))
            entry->_heldDependencies.Add(late);
    }
    co_yield entry->Request;
}

// An entry that `UnloadAllAssetBundles` dropped while it loaded is still held: it keeps its bundle and hands it over,
// outside the cache. Only an entry that every holder released unloads the bundle that arrives.
Ref<AssetBundle> AssetBundleManager::Settle(const Ref<AssetBundleCache>& entry) {
    const Ref<AsyncOperation> request = std::exchange(entry->Request, nullptr);
    if (entry->InUse()) {
        request->Finish();
    } else {
        request->Abandon();
    }
    const Ref<AssetBundle> bundle = std::exchange(entry->_requested, nullptr);
    if (!entry->InUse()) {
        if (bundle) bundle->Unload(true);
        // The references that the load took on dependencies after its release would otherwise never be given back.
        for (const Ref<AssetBundleCache>& held : std::exchange(entry->_heldDependencies, {})) Release(held, 1);
    } else if (bundle) {
        entry->AssetBundle = bundle;
    } else if (IsCached(entry)) {
        // A bundle that could not be read leaves the cache, or every later load of it would get nothing for the run.
        Evict(entry);
    }
    return bundle;
}

Routine AssetBundleManager::LoadBundleOf(Ref<AssetLoadOperationBase> operation) {
    const auto load = LoadAssetBundleAsync(operation->bundleName(), operation->persistent);
    co_yield load;
    operation->bundle = load->bundle;
}

Routine AssetBundleManager::LoadAssetAsync(Ref<LoadObjectOperation> operation) {
    const EndOnExit end(operation);
    co_yield LoadBundleOf(operation);
    if (!operation->bundle) co_return;
    const auto found = New<RequestedAssets>();
    co_yield RequestAssets([found, bundle = operation->bundle, name = operation->assetName(),
                            query = operation->Query()] { found->Asset = bundle->LoadAsset(name, query); });
    if (!found->Asset) LogMissingAsset(*operation);
    operation->SetAsset(found->Asset);
}

Routine AssetBundleManager::LoadAssetWithSubAssetsAsync(Ref<LoadObjectsOperation> operation) {
    const EndOnExit end(operation);
    co_yield LoadBundleOf(operation);
    if (!operation->bundle) co_return;
    const auto found = New<RequestedAssets>();
    co_yield RequestAssets(
        [found, bundle = operation->bundle, name = operation->assetName(), query = operation->Query()] {
            found->Assets = bundle->LoadAssetWithSubAssets(name, query);
        });
    if (found->Assets.IsEmpty()) LogMissingAsset(*operation);
    operation->SetAssets(NewList(std::move(found->Assets)));
}

Routine AssetBundleManager::LoadAllAssetsAsync(Ref<LoadObjectsOperation> operation) {
    const EndOnExit end(operation);
    co_yield LoadBundleOf(operation);
    if (!operation->bundle) co_return;
    const auto found = New<RequestedAssets>();
    co_yield RequestAssets([found, bundle = operation->bundle, query = operation->Query()] {
        found->Assets = bundle->LoadAllAssets(query);
    });
    if (!found->Assets.IsEmpty()) operation->SetAssets(NewList(std::move(found->Assets)));
}

Ref<LoadSceneOperation> AssetBundleManager::LoadSceneAsync(const std::string& bundleName, const std::string& levelName,
                                                           bool additive) {
    auto operation = New<LoadSceneOperation>(GetBundleName(bundleName), levelName, additive);
    StartRoutine(LoadSceneRoutine(operation));
    return operation;
}

Routine AssetBundleManager::LoadSceneRoutine(Ref<LoadSceneOperation> operation) {
    co_yield LoadAssetBundleAsync(operation->bundleName);
    operation->SetSceneLoadOperation(SceneManager::LoadSceneAsync(operation->levelName, operation->additive));
    co_yield operation->sceneLoadOperation();
}

}  // namespace Oxbow::AssetBundles
