// An asset named by one text, loaded on first use.
#include "startup/assets/AssetRef.h"

#include "engine/assets/Asset.h"
#include "engine/reflect/Type.h"
#include "foundation/Static.h"

using Oxbow::AssetBundles::AssetBundleManager;

namespace {

// Turns an asset text into a shared handle that loads on first use and counts its uses. Parse
// fills this cache, so equal texts meet in one handle and ReleaseAll can reach the handles it
// made. The load methods count a use before they try anything, and ask the AssetBundleManager for
// assets only while none are held; they note the bundle in _hold. Release counts down and, at
// zero, gives back a bundle reference and drops the assets.
Oxbow::Static<Map<std::string, Ref<AssetRef>>> cache;

}  // namespace

AssetRef::AssetRef(std::string assetBundlePath, std::string assetName)
    : _assetBundlePath(std::move(assetBundlePath)), _assetName(std::move(assetName)) {}

Ref<AssetRef> AssetRef::Parse(const std::string& content) {
    if (const Ref<AssetRef>* cached = cache->Find(content)) return *cached;
    const std::size_t slash = content.rfind('/');
    if (slash == std::string::npos) return nullptr;
    // "ui/icons/star" gives bundle "ui/icons" and asset "star"; "ui/icons*" gives bundle
    // "ui/icons" and asset "icons". The star is the last character, so cutting it leaves the slash
    // position valid.
    const bool ownsBundle = content.ends_with('*');
    const std::string path = content.substr(0, content.size() - (ownsBundle ? 1 : 0));
    auto handle = New<AssetRef>(ownsBundle ? path : path.substr(0, slash), path.substr(slash + 1));
    cache->Add(content, handle);
    return handle;
}

void AssetRef::ReleaseAll() {
    // The handles stay in the cache: whoever holds one can go on using it, and its next load reads
    // the bundle again.
    for (const Ref<AssetRef>& handle : cache->Values()) handle->Release(true);
}

Ref<Object> AssetRef::LoadMatching(const AssetQuery& query) {
    ++_refCounter;
    if (!_asset) {
        _asset = AssetBundleManager::Instance()->LoadMatching(_assetBundlePath, _assetName, query);
        _hold.Record(_assetBundlePath);
    } else if (!query.Matches(_asset.Get())) {
        // The held asset stays for the other holders; only this call comes back empty, and its use
        // still has to be released.
        LogTypeError(query.TypeName());
        return nullptr;
    }
    return _asset;
}

Ref<Object> AssetRef::Load(const Type& type) {
    ++_refCounter;
    if (!_asset) {
        _asset = AssetBundleManager::Instance()->LoadAsset(_assetBundlePath, _assetName, type);
        _hold.Record(_assetBundlePath);
    } else if (TypeOfObject(*_asset) != type) {
        LogTypeError(type.Name());
        return nullptr;
    }
    return _asset;
}

ListRef<Ref<Object>> AssetRef::LoadMatchingSubAssets(const AssetQuery& query) {
    ++_refCounter;
    if (!_subAssets) {
        _subAssets = AssetBundleManager::Instance()->LoadMatchingSubAssets(_assetBundlePath, _assetName, query);
        _hold.Record(_assetBundlePath);
    } else if (!_subAssets->All([&](const Ref<Object>& asset) { return query.Matches(asset.Get()); })) {
        LogTypeError(query.TypeName());
        return nullptr;
    }
    return _subAssets;
}

void AssetRef::LoadScene(bool additive) {
    ++_refCounter;
    // No scene is kept in the handle, so each call goes to the manager, unlike the asset loads.
    AssetBundleManager::Instance()->LoadScene(_assetBundlePath, _assetName, additive);
    _hold.Record(_assetBundlePath);
}

Ref<Oxbow::AssetBundles::LoadSceneOperation> AssetRef::LoadSceneAsync(bool additive) {
    ++_refCounter;
    auto operation = AssetBundleManager::Instance()->LoadSceneAsync(_assetBundlePath, _assetName, additive);
    // An enciphered bundle of the package takes its reference only once its bytes have been read.
    if (!_hold.Record(_assetBundlePath)) {
        // The captured Ref keeps this handle alive until the operation completes.
        operation->GetTask().OnCompleted([self = Ref<AssetRef>(this)] { self->_hold.Record(self->_assetBundlePath); });
    }
    return operation;
}

void AssetRef::Release(bool force) {
    // Clamped at 0, so a surplus release cannot push the counter below zero and make a later load
    // count for nothing.
    _refCounter = force ? 0 : std::max(_refCounter - 1, 0);
    if (_refCounter > 0) return;
    // Only a reference a load took: one given back by name alone could be another holder's, unloading under it.
    _hold.GiveBackOne();
    if (const Ref<Object> asset = std::exchange(_asset, nullptr)) Unload(asset);
    if (const auto assets = std::exchange(_subAssets, nullptr)) {
        for (const Ref<Object>& each : *assets) Unload(each);
    }
}

void AssetRef::Unload(const Ref<Object>& asset) {
    if (const Ref<Engine::Asset> loaded = As<Engine::Asset>(asset)) loaded->Unload();
}

void AssetRef::LogTypeError(const std::string& typeName) const {
    Log::Error("AssetRef load type error! Bundle:" + _assetBundlePath + ", Asset:" + _assetName + ", Type:" + typeName);
}
