// The version file: which bundles exist, and how to recognise their files.
#pragma once

#include "foundation/Prelude.h"

namespace Oxbow::AssetBundles {

class BundleInfo : public Object {
public:
    /// The digest of `data` as 32 lower-case hexadecimal digits.
    static std::string EncryptMD5(const std::string& data);

    /// `Name` with the digest before its last segment, so that downloads of two versions never collide.
    std::string GetUpdatedBundleName() const;

    /// Carried along, never tested.
    uint32_t CRC = 0;
    ListRef<std::string> Dependency = NewList<std::string>();
    bool Encrypted = false;
    /// Of the file as it is stored.
    std::string MD5;
    std::string Name;
    uint32_t Size = 0;
};

class VersionConfig : public Object {
public:
    /// Throws `FormatError`, also for a name or folder that would lead out of the bundle folder.
    static Ref<VersionConfig> Parse(const std::string& json);
    std::string ToText() const;

    int VersionNum = 0;
    std::string BundleRelativePath;
    /// Makes the next update check compare every bundle.
    bool NeedFixBundles = false;
    List<Ref<BundleInfo>> Bundles;
};

}  // namespace Oxbow::AssetBundles
