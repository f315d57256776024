// The handles of asynchronous loads.
#include "startup/assets/LoadOperations.h"

namespace Oxbow::AssetBundles {

// Turns a load handle into a task that is complete at once for a finished handle, and otherwise
// waits until IsDone holds.
Task<> AssetBundleLoadOperation::GetTask() {
    if (IsDone()) return {};
    return WaitUntil(Bind(this, &AssetBundleLoadOperation::IsDone));
}

AssetLoadOperationBase::AssetLoadOperationBase(std::string bundleName, std::string assetName, bool persistent,
                                               AssetQuery query)
    : persistent(persistent), _bundleName(std::move(bundleName)), _assetName(std::move(assetName)), _query(query) {}

void LoadObjectOperation::Setup(std::string bundleName, std::string assetName) {
    _bundleName = std::move(bundleName);
    _assetName = std::move(assetName);
    bundle = nullptr;
    // The virtual call lets a LoadAssetOperation clear its own typed field, which IsDone reads
    // through LoadedAsset.
    SetAsset(nullptr);
    _forceDone = false;
}

}  // namespace Oxbow::AssetBundles
