// The bundle manager's cache and its synchronous loads.
#include "startup/assets/AssetBundleManager.h"

#include "base/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "startup/assets/VersionConfig.h"

namespace Oxbow::AssetBundles {
namespace {

/// The bundles whose synchronous load is following its dependencies.
Set<std::string> dependenciesUnderWay;

}  // namespace

// The load that creates an entry counts as its first reference, so a counted entry starts at 1. A
// persistent one is not counted and stays at 0.
AssetBundleManager::AssetBundleCache::AssetBundleCache(std::string name, Ref<Engine::AssetBundle> bundle,
                                                       bool persistent)
    : Name(std::move(name)),
      AssetBundle(std::move(bundle)),
      Persistent(persistent),
      _referenceCount(persistent ? 0 : 1) {}

void AssetBundleManager::AssetBundleCache::Retain() {
    if (!Persistent) ++_referenceCount;
}

// Unloads the bundle together with the objects loaded from it once the last reference is gone:
// from 3, giving back 2 leaves it loaded, and 1 more unloads it. Taking the entry out of the cache
// is left to the manager's Release.
void AssetBundleManager::AssetBundleCache::Release(int count) {
    if (Persistent) return;
    _referenceCount -= count;
    if (!InUse() && AssetBundle) AssetBundle->Unload(true);
}

// Normalises the name first, so callers may pass it in either form. Gives null for a bundle that
// is not cached.
Ref<AssetBundleManager::AssetBundleCache> AssetBundleManager::FindCached(const std::string& bundleName) const {
    return _assetBundleCache.GetOrDefault(GetBundleName(bundleName));
}

// Compares the entry and not just its name: after an eviction and a new load the same name leads
// to a different entry.
bool AssetBundleManager::IsCached(const Ref<AssetBundleCache>& entry) const {
    return _assetBundleCache.GetOrDefault(entry->Name) == entry;
}

Ref<AssetBundleManager::AssetBundleCache> AssetBundleManager::CacheAssetBundle(const std::string& name,
                                                                               const Ref<AssetBundle>& bundle,
                                                                               bool persistent) {
    Ref<AssetBundleCache> entry = _assetBundleCache.GetOrDefault(name);
    if (!entry) {
        entry = New<AssetBundleCache>(name, bundle, persistent);
        _assetBundleCache.Add(name, entry);
    } else if (!entry->AssetBundle && bundle) {
        // An entry can be in the cache before its bundle has arrived. It is completed in place, so
        // references taken in the meantime stay valid.
        entry->AssetBundle = bundle;
    } else {
        // The entry already there is kept and returned, and the bundle passed in is not stored.
        Log::Error("Cache asset bundle duplicated! name:" + name);
    }
    return entry;
}

// Each call that gives a bundle takes one reference, unless the entry is persistent. Dependencies
// are taken only when the bundle is really read, not on a cache hit: if A needs B, loading A twice
// leaves A at 2 and B at 1.
Ref<AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& bundleName, bool persistent) {
    const std::string name = GetBundleName(bundleName);
    if (const Ref<AssetBundleCache> entry = FindCached(name)) {
        entry->Retain();
        // Persistence can be gained here but not lost: a later load without the flag leaves the
        // entry persistent.
        entry->Persistent |= persistent;
        return BundleOf(*entry);
    }
    const Ref<BundleInfo> info = _bundleInfoDict.GetOrDefault(name);
    if (!info) {
        Log::Warning("Asset bundle loading error! Bundle info not found for name:" + name);
        return nullptr;
    }

    // A cycle in a downloaded version file, which stays in force across starts, would overflow the stack at every
    // start.
    if (!dependenciesUnderWay.Add(name)) {
        Log::Error("Asset bundle dependencies form a cycle at: " + name);
        return nullptr;
    }
    List<Ref<AssetBundleCache>> dependencies;
    try {
        for (const std::string& dependency : *info->Dependency) {
            LoadAssetBundle(dependency, persistent);
            // A dependency that could not be loaded has no entry and is passed over; the bundle
            // itself is still attempted.
            if (const Ref<AssetBundleCache> held = FindCached(dependency)) dependencies.Add(held);
        }
    } catch (...) {
        // The name has to leave the set on an exception too, or the next load of this bundle would
        // be taken for a cycle.
        dependenciesUnderWay.Remove(name);
        throw;
    }
    dependenciesUnderWay.Remove(name);
    if (info->Encrypted && !Files::Exists(GetUpdatedPath(*info))) {
        Log::Error("In package asset bundle cannot be loaded synchronously. Bundle name: " + name);
        return nullptr;
    }
    const Ref<AssetBundle> bundle = ReadBundle(*info);
    if (bundle) {
        // The references taken above now belong to the entry, which gives them back when it is
        // evicted.
        CacheAssetBundle(name, bundle, persistent)->_heldDependencies = std::move(dependencies);
    } else {
        // Cached without its bundle, the entry would keep every later asynchronous load of it waiting for ever.
        for (const Ref<AssetBundleCache>& held : dependencies) Release(held, 1);
    }
    return bundle;
}

// Turns an entry that is still loading asynchronously into a finished one. The request has to be
// finished first, because the bundle it delivers is read right after.
Ref<AssetBundle> AssetBundleManager::BundleOf(const AssetBundleCache& entry) {
    if (entry.AssetBundle) return entry.AssetBundle;
    if (entry.Request) entry.Request->Finish();
    return entry._requested;
}

// The reference taken on the bundle stays taken even when the asset is not found, so it is the
// bundle's name, not the asset, that has to be given back later.
Ref<Object> AssetBundleManager::LoadAsset(const std::string& bundleName, const std::string& assetName,
                                          const Type& type) {
    const Ref<AssetBundle> bundle = LoadAssetBundle(bundleName);
    if (!bundle) return nullptr;
    Ref<Object> asset = bundle->LoadAsset(assetName, AssetQuery(type));
    if (!asset) Log::Error("Asset loading failed bundle:" + GetBundleName(bundleName) + ", asset:" + assetName);
    return asset;
}

Ref<Object> AssetBundleManager::LoadMatching(const std::string& bundleName, const std::string& assetName,
                                             const AssetQuery& query) {
    const Ref<AssetBundle> bundle = LoadAssetBundle(bundleName);
    if (!bundle) return nullptr;
    Ref<Object> asset = bundle->LoadAsset(assetName, query);
    // A missing asset is a warning here, where LoadAsset reports an error.
    if (!asset) Log::Warning("Asset loading failed bundle:" + bundleName + ", asset:" + assetName);
    return asset;
}

Ref<AssetBundle> AssetBundleManager::LoadBundleForSeveralAssets(const std::string& bundleName, bool persistent) {
    Ref<AssetBundle> bundle = LoadAssetBundle(bundleName, persistent);
    if (!bundle) Log::Error("Asset bundle not exist with name " + GetBundleName(bundleName));
    return bundle;
}

ListRef<Ref<Object>> AssetBundleManager::LoadMatchingSubAssets(const std::string& bundleName,
                                                               const std::string& assetName, const AssetQuery& query) {
    const Ref<AssetBundle> bundle = LoadBundleForSeveralAssets(bundleName, false);
    // Null means that the bundle is missing; a bundle without a match still gives a list.
    return bundle ? NewList(bundle->LoadAssetWithSubAssets(assetName, query)) : nullptr;
}

ListRef<Ref<Object>> AssetBundleManager::LoadAllMatching(const std::string& bundleName, bool persistent,
                                                         const AssetQuery& query) {
    const Ref<AssetBundle> bundle = LoadBundleForSeveralAssets(bundleName, persistent);
    return bundle ? NewList(bundle->LoadAllAssets(query)) : nullptr;
}

void AssetBundleManager::LoadScene(const std::string& bundleName, const std::string& levelName, bool additive) {
    // The bundle comes first, as the scene is then opened by its level name alone.
    LoadAssetBundle(bundleName);
    SceneManager::LoadScene(levelName, additive);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName, int refCount) {
    if (const Ref<AssetBundleCache> entry = FindCached(bundleName)) Release(entry, refCount);
}

void AssetBundleManager::Release(const Ref<AssetBundleCache>& entry, int count) {
    // A holder may give back after its entry has left the cache. The name may by then belong to a
    // newer entry, whose count must not be touched.
    if (!IsCached(entry)) return;
    entry->Release(count);
    if (!entry->InUse()) Evict(entry);
}

// What the entry took, not one per listed name: one not yet taken would be another holder's, unloaded under it.
void AssetBundleManager::Evict(const Ref<AssetBundleCache>& entry) {
    // Removed before its dependencies are released, so a release that leads back to this entry
    // finds it gone and stops.
    _assetBundleCache.Remove(entry->Name);
    // Releasing can evict in turn. If A holds B and B holds C, with one reference each, dropping A
    // unloads all three. The list is emptied before the loop, so nothing is given back twice.
    for (const Ref<AssetBundleCache>& dependency : std::exchange(entry->_heldDependencies, {})) Release(dependency, 1);
}

// Ignores the counts. Holders may still release afterwards: their entries are no longer cached, so
// Release does nothing for them.
void AssetBundleManager::UnloadAllAssetBundles(bool unloadAllLoadedObjects, bool includePersistent) {
    for (const Ref<AssetBundleCache>& entry : _assetBundleCache.Values()) {
        if (entry->Persistent && !includePersistent) continue;
        _assetBundleCache.Remove(entry->Name);
        if (entry->AssetBundle) entry->AssetBundle->Unload(unloadAllLoadedObjects);
    }
    UnloadUnusedAssets();
}

void AssetBundleManager::UnloadUnusedAssets() {
    StartRoutine(SweepRoutine());
}

Routine AssetBundleManager::SweepRoutine() {
    co_yield AsyncOperation::Start(&Resources::UnloadUnusedAssets);
}

void AssetBundleManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Persistent bundles go as well. The cache is swapped for an empty one first, so a release
    // that arrives during the loop finds no entry.
    for (const auto& [name, entry] : std::exchange(_assetBundleCache, {})) {
        if (entry->AssetBundle) entry->AssetBundle->Unload(true);
    }
}

// Notes a reference that a load has already taken and takes none itself, so it belongs after a
// successful load, once for each. False means nothing was cached and the hold is unchanged.
bool BundleHold::Record(const std::string& bundleName) {
    const auto entry = AssetBundleManager::Instance()->FindCached(bundleName);
    if (!entry) return false;
    // References on an entry that has left the cache went with it.
    if (!(_entry == entry)) _count = 0;
    _entry = entry;
    ++_count;
    return true;
}

void BundleHold::GiveBack() {
    // The count is zeroed before anything is given back, so a second call has nothing left to
    // return.
    GiveBack(std::exchange(_count, 0));
}

void BundleHold::GiveBackOne() {
    if (_count == 0) return;
    --_count;
    GiveBack(1);
}

void BundleHold::GiveBack(int count) {
    // At the end of the run the manager may be gone: asking for it would bring it back during the teardown.
    if (count == 0 || !_entry || !IsServiceLive<AssetBundleManager>()) return;
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    const std::string name = _entry->Name;
    // The name may now lead to a newer entry on which this hold has no reference, so the entry is
    // compared before anything is given back under its name.
    if (_entry == manager->FindCached(name)) manager->UnloadAssetBundle(name, count);
}

}  // namespace Oxbow::AssetBundles
