// The one service through which the game reaches its content.
#pragma once

#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"
#include "startup/assets/LoadOperations.h"
#include "startup/assets/UpdateInfo.h"

namespace Engine {
class HttpRequest;
}

namespace Oxbow::AssetBundles {

class BundleInfo;
class VersionConfig;

/// Takes logical bundle names. Every load that finds its bundle takes one reference on it, also when the asset is
/// missing; `UnloadAssetBundle` gives it back. Failures are logged and give an empty result.
class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    /// A bundle that is loaded or being loaded, and the count of its holders.
    class AssetBundleCache : public Object {
    public:
        AssetBundleCache(std::string name, Ref<Engine::AssetBundle> bundle, bool persistent);

        void Retain();
        /// Unloads the bundle with its objects when no holder is left.
        void Release(int count);
        bool InUse() const { return _referenceCount >= 1 || Persistent; }

        std::string Name;
        /// Empty while it is loading.
        Ref<Engine::AssetBundle> AssetBundle;
        bool Persistent;
        Ref<AsyncOperation> Request;

    private:
        friend class AssetBundleManager;

        int _referenceCount;
        /// What `Request` has read; it becomes `AssetBundle` once the dependencies are there too.
        Ref<Engine::AssetBundle> _requested;
        List<Ref<AssetBundleCache>> _heldDependencies;
    };

    static constexpr const char* Suffix = ".bytes";
    /// The language suffix of localised bundles.
    static inline std::string LocalizeExtension;

    /// Call once, before any load. `password` is the key of the enciphered bundles.
    void Init(const std::string& localVersionFilePath, const std::string& password);

    int VersionNumber() const { return _versionNumber; }
    /// The name in the version file: a localised bundle gets the language suffix.
    std::string GetBundleName(const std::string& bundleName) const;
    List<std::string> GetAllBundleNames() const { return _bundleInfoDict.Keys(); }
    bool AssetBundleExists(const std::string& bundleName) const;
    /// The version data's own list, not a copy; empty for an unknown bundle.
    ListRef<std::string> GetAssetBundleDependency(const std::string& bundleName) const;
    uint32_t GetAssetBundleSize(const std::string& bundleName) const;
    /// Empty when the bundle is neither loaded nor being loaded.
    Ref<AssetBundleCache> FindCached(const std::string& bundleName) const;

    /// An enciphered bundle of the package must have been loaded asynchronously before.
    Ref<AssetBundle> LoadAssetBundle(const std::string& bundleName, bool persistent = false);
    Ref<LoadAssetBundleOperation> LoadAssetBundleAsync(const std::string& bundleName, bool persistent = false);

    Ref<Object> LoadAsset(const std::string& bundleName, const std::string& assetName, const Engine::Type& type);
    template <class T>
    Ref<T> LoadAsset(const std::string& bundleName, const std::string& assetName) {
        return As<T>(LoadMatching(bundleName, assetName, AssetQuery::Of<T>()));
    }
    template <class T>
    ListRef<Ref<T>> LoadAssetWithSubAssets(const std::string& bundleName, const std::string& assetName) {
        return Engine::CastAssets<T>(LoadMatchingSubAssets(bundleName, assetName, AssetQuery::Of<T>()));
    }
    template <class T>
    ListRef<Ref<T>> LoadAllAssets(const std::string& bundleName, bool persistent = false) {
        return Engine::CastAssets<T>(LoadAllMatching(bundleName, persistent, AssetQuery::Of<T>()));
    }
    void LoadScene(const std::string& bundleName, const std::string& levelName, bool additive);

    // What the templates above do, for any query.
    Ref<Object> LoadMatching(const std::string& bundleName, const std::string& assetName, const AssetQuery& query);
    ListRef<Ref<Object>> LoadMatchingSubAssets(const std::string& bundleName, const std::string& assetName,
                                               const AssetQuery& query);
    ListRef<Ref<Object>> LoadAllMatching(const std::string& bundleName, bool persistent, const AssetQuery& query);

    template <class T>
    Ref<LoadAssetOperation<T>> LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
        auto operation = New<LoadAssetOperation<T>>(bundleName, assetName, false);
        StartRoutine(LoadAssetAsync(operation));
        return operation;
    }
    template <class T>
    Ref<LoadMultiAssetsOperation<T>> LoadAssetWithSubAssetsAsync(const std::string& bundleName,
                                                                 const std::string& assetName) {
        auto operation = New<LoadMultiAssetsOperation<T>>(bundleName, assetName, false);
        StartRoutine(LoadAssetWithSubAssetsAsync(operation));
        return operation;
    }
    template <class T>
    Ref<LoadMultiAssetsOperation<T>> LoadAllAssetsAsync(const std::string& bundleName) {
        auto operation = New<LoadMultiAssetsOperation<T>>(bundleName, "", false);
        StartRoutine(LoadAllAssetsAsync(operation));
        return operation;
    }
    Ref<LoadSceneOperation> LoadSceneAsync(const std::string& bundleName, const std::string& levelName, bool additive);

    // The routines behind the loads above, for a handle that the caller made. The caller runs them.
    Routine LoadAssetAsync(Ref<LoadObjectOperation> operation);
    Routine LoadAssetWithSubAssetsAsync(Ref<LoadObjectsOperation> operation);
    Routine LoadAllAssetsAsync(Ref<LoadObjectsOperation> operation);

    void UnloadAssetBundle(const std::string& bundleName, int refCount = 1);
    void UnloadAllAssetBundles(bool unloadAllLoadedObjects, bool includePersistent);
    void UnloadUnusedAssets();

    /// The bytes of a built-in text resource, or of a file. Throws when there is none.
    std::string LoadFile(const std::string& path, bool fromResourcesPath) const;
    std::string Decrypt(const std::string& data) const;
    /// Where the downloaded file of `bundle` lies, if there is one.
    std::string GetUpdatedPath(const BundleInfo& bundle) const;
    /// Replaces the downloaded version file, all at once.
    void SaveVersionConfig(const Ref<VersionConfig>& versionConfig) const;

    static constexpr int MaxDownloader = 6;

    /// Compares the version file in force with the one at that address, which is given without its suffix, and fetches
    /// what has changed. Ends with `OnAllUpdated`, or with `OnUpdateFailed` once or more.
    void CheckUpdate(const std::string& remoteVersionFileUrl);
    /// The go-ahead that a check waits for after `OnUpdateNeeded`.
    void StartUpdating() { _updatingPermitted = true; }
    int CountToUpdate() const { return _updateList.Count(); }
    void ResetUpdateStatusFields();
    /// Needs the remote version file of an earlier check, as do the next two.
    bool NeedUpdate() const;
    /// False when a file differs from its remote digest; the next update then fetches that bundle.
    bool VerifyLocalBundles();
    void CheckHotfixBundles(const std::string& remoteVersionFileUrl);
    /// Enters one bundle in the version file, and saves that.
    void UpdateLocalVersionConfig(const Ref<BundleInfo>& downloadedBundle);
    static bool VerifyDownloadedFile(const std::string& filePath, const std::string& md5);
    static bool CheckByteMd5(const std::string& data, const std::string& md5);

    UpdateNeeded OnUpdateNeeded;
    UpdateInfoHandler OnOneUpdateStart;
    /// Not raised: progress is told bundle by bundle.
    UpdateInfoHandler OnOneUpdating;
    UpdateInfoHandler OnOneUpdated;
    UpdateInfoHandler OnAllUpdated;
    UpdateInfoHandler OnUpdateFailed;
    UpdateInfoHandler OnOneVerifying;
    UpdateInfoHandler OnOneVerified;
    float RemoteVersionLoadTimeOut = 5;

protected:
    using MonoSingleton::Init;
    void OnDestroy() override;

private:
    void LoadLocalVersionFile(const std::string& relativeFilePath);
    Ref<VersionConfig> ReadDownloadedVersionFile() const;
    /// Takes over what `_localVersionConfig` says.
    void RebuildBundleTable();
    std::string UpdateFolder() const;
    std::string DownloadedVersionFilePath() const;
    std::string PackagedPath(const BundleInfo& bundle) const;

    Ref<AssetBundle> ReadBundle(const BundleInfo& bundle) const;
    /// `path` names the bytes in the error.
    Ref<AssetBundle> OpenEnciphered(const std::string& bytes, const std::string& path) const;
    /// Completes a pending read.
    static Ref<AssetBundle> BundleOf(const AssetBundleCache& entry);
    Ref<AssetBundle> LoadBundleForSeveralAssets(const std::string& bundleName, bool persistent);
    Ref<AssetBundleCache> CacheAssetBundle(const std::string& name, const Ref<AssetBundle>& bundle, bool persistent);
    bool IsCached(const Ref<AssetBundleCache>& entry) const;
    void Release(const Ref<AssetBundleCache>& entry, int count);
    void Evict(const Ref<AssetBundleCache>& entry);

    Routine LoadBundleRoutine(Ref<LoadAssetBundleOperation> operation);
    /// Takes the dependencies of a new entry, then waits for its request.
    Routine CompleteLoad(Ref<AssetBundleCache> entry, Ref<BundleInfo> info, Ref<LoadAssetBundleOperation> operation);
    /// Ends the loading of `entry`: it gets its bundle, or leaves the cache, or has left it and the bundle is unloaded.
    /// Gives the bundle that arrived, if any.
    Ref<AssetBundle> Settle(const Ref<AssetBundleCache>& entry);
    Routine LoadBundleOf(Ref<AssetLoadOperationBase> operation);
    Routine LoadSceneRoutine(Ref<LoadSceneOperation> operation);
    Routine SweepRoutine();

    Routine LoadRemoteVersionFile(std::string url);
    void MakeUpdateList();
    /// Starts the next download, or completes the update after the last.
    void UpdateFile();
    Routine DownloadBundle(Ref<BundleInfo> bundle);
    /// False when the digest is wrong or the file cannot be kept.
    bool StoreDownload(const BundleInfo& bundle, const std::string& temporary) const;
    void StopDownloads();
    void CompleteUpdate();
    void EndCheck(bool succeeded);
    Ref<UpdateInfo> DescribeUpdate(const std::string& name, uint32_t sizeUpdated, uint32_t size) const;

    Set<std::string> _localizedBundleSet;
    Ref<VersionConfig> _localVersionConfig;
    std::string _localVersionFileRelativePath;
    Map<std::string, Ref<BundleInfo>> _bundleInfoDict;
    std::string _password;
    int _versionNumber = 0;
    Map<std::string, Ref<AssetBundleCache>> _assetBundleCache;

    std::string _remoteVersionFileURL;
    Ref<VersionConfig> _remoteVersionConfig;
    List<Ref<BundleInfo>> _updateList;
    List<Ref<Engine::HttpRequest>> _downloads;
    bool _updatingPermitted = false;
    /// How many downloads of `_updateList` have been started.
    int _updatingIndex = 0;
    uint32_t _totalSizeUpdated = 0;
    uint32_t _totalSize = 0;
    int _numBundlesUpdated = 0;
};

/// The references that one owner has taken on one bundle, so that it gives back exactly those.
class BundleHold {
public:
    /// Call right after starting a load from the bundle. Records nothing, and says so, when that load took no
    /// reference (yet).
    bool Record(const std::string& bundleName);
    void GiveBack();
    /// One of those recorded; the rest stay held.
    void GiveBackOne();

private:
    void GiveBack(int count);

    Weak<AssetBundleManager::AssetBundleCache> _entry;
    int _count = 0;
};

class AssetBundleUtils {
public:
    /// Splits "bundle/asset" at its last slash. On failure both outputs are empty.
    static bool ResolveAssetPath(const std::string& path, std::string& bundle, std::string& asset);
};

}  // namespace Oxbow::AssetBundles

using Oxbow::AssetBundles::AssetBundleManager;
