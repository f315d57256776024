// What the bundle manager tells about an update.
#pragma once

#include "foundation/Prelude.h"

namespace Oxbow::AssetBundles {

/// Pooled: a handler copies what it wants to keep. Sizes are in bytes.
class UpdateInfo : public Object {
public:
    static Ref<UpdateInfo> GetInfo();
    Ref<UpdateInfo> SetInfo(const std::string& name, uint32_t sizeUpdated, uint32_t size, uint32_t allUpdated,
                            uint32_t allSize, int countUpdated, int count);
    void Recycle();

    /// Empty at the end of a check.
    std::string bundleName;
    uint32_t bundleSizeUpdated = 0;
    uint32_t bundleSize = 0;
    uint32_t totalSizeUpdated = 0;
    uint32_t totalSize = 0;
    int numBundleUpdated = 0;
    int numBundle = 0;
};

/// Gets the size of the download.
using UpdateNeeded = Action<uint32_t>;
using UpdateInfoHandler = Action<Ref<UpdateInfo>>;

}  // namespace Oxbow::AssetBundles
