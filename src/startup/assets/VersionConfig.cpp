// The version file.
#include "startup/assets/VersionConfig.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/reflect/JsonMapping.h"

namespace Oxbow::AssetBundles {

std::string BundleInfo::EncryptMD5(const std::string& data) {
    return Crypto::Md5Hex(data);
}

std::string BundleInfo::GetUpdatedBundleName() const {
    const std::size_t lastSegment = Name.rfind('/') + 1;
    return Name.substr(0, lastSegment) + MD5 + "_" + Name.substr(lastSegment);
}

Ref<VersionConfig> VersionConfig::Parse(const std::string& json) {
    const auto config = FromJson<Ref<VersionConfig>>(Json::Parse(json));
    if (!config) throw FormatError("the version file is empty");
    // A downloaded file's names choose where bundles are written and read: one that climbs out of its folder is
    // refused.
    if (!config->BundleRelativePath.empty() && !Path::IsSafeRelative(config->BundleRelativePath)) {
        throw FormatError("the version file names a bad folder: " + config->BundleRelativePath);
    }
    for (const Ref<BundleInfo>& bundle : config->Bundles) {
        // An empty entry would crash whoever reads the bundles.
        if (!bundle || !bundle->Dependency) throw FormatError("the version file has an empty entry");
        const bool isSafe = Path::IsSafeRelative(bundle->Name) && Path::IsSafeRelative(bundle->GetUpdatedBundleName());
        if (!isSafe) throw FormatError("the version file has a bad name: " + bundle->Name);
    }
    return config;
}

std::string VersionConfig::ToText() const {
    return ToJson(*this).ToString();
}

}  // namespace Oxbow::AssetBundles
