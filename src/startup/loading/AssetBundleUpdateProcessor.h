// The loading step that looks for a bundle update, and shows its download.
#pragma once

#include "startup/assets/UpdateInfo.h"
#include "startup/loading/LoadingManager.h"

namespace App::Loading {

/// One for each loading run. Whatever fails, the game goes on with the bundles that it has.
class AssetBundleUpdateProcessor : public Object {
public:
    static constexpr const char* VersionFileRelativePath = "assetpack/vc";

    static std::string AssetRoot();
    static std::string GetUpdateServerRoot();
    static std::string Size2String(uint32_t size);
    static std::string GetLoadSizeInfo(uint32_t loadedSize, uint32_t totalSize);

    /// Pushes `CheckUpdate` as a nested process when the storage host has a higher version.
    Routine LoadVersionInfo(Ref<LoadStepWatch> watch);
    Routine CheckUpdate();

private:
    using UpdateInfo = Oxbow::AssetBundles::UpdateInfo;

    void CompareVersions(const std::string& remoteText);
    void Listen(bool on);
    void OnUpdateNeeded(uint32_t totalSize);
    void OnOneUpdated(Ref<UpdateInfo> info);
    void UpdateFinished(Ref<UpdateInfo> info);
    void UpdateFailed(Ref<UpdateInfo> info);
    void EndUpdate(bool succeeded, uint32_t downloadedSize);

    bool _needUpdate = false;
    bool _updateSucceed = false;
    int _remoteVersion = 0;
    /// Of the download.
    Ref<LoadStepWatch> _stopwatch;
    float _updateProgress = 0;
    bool _updateFinished = false;
};

}  // namespace App::Loading
