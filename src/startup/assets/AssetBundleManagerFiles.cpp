// The bundle manager's version file, names and paths.
#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/VersionConfig.h"

namespace Oxbow::AssetBundles {

// Sets up the state that the rest of the manager reads: the key for Decrypt, the version data in
// force, and the table by which loads find a bundle's name, paths and dependencies. Nothing here
// is caught, so a packaged version file that is missing or cannot be parsed throws out of this
// call.
void AssetBundleManager::Init(const std::string& localVersionFilePath, const std::string& password) {
    _password = password;
    LoadLocalVersionFile(localVersionFilePath);
}

void AssetBundleManager::LoadLocalVersionFile(const std::string& relativeFilePath) {
    // Set first, because DownloadedVersionFilePath builds on it in the next step. The packaged
    // copy is looked up by the same path without the suffix.
    _localVersionFileRelativePath = relativeFilePath;
    const Ref<VersionConfig> downloaded = ReadDownloadedVersionFile();
    const Ref<VersionConfig> packaged = VersionConfig::Parse(LoadFile(relativeFilePath, true));
    // With a download of version 12 and a package of version 15, 12 < 15 drops the download and
    // the package is used. At equal numbers the download stays in force.
    const bool isOutdated = downloaded && downloaded->VersionNum < packaged->VersionNum;
    if (isOutdated) Files::DeleteFolder(Path::FolderOf(DownloadedVersionFilePath()));
    _localVersionConfig = downloaded && !isOutdated ? downloaded : packaged;
    // Comes after the deletion, which may have taken this folder along, and after the choice
    // above, which supplies its name.
    Files::CreateFolder(Path::Combine(UpdateFolder(), _localVersionConfig->BundleRelativePath));
    RebuildBundleTable();
}

Ref<VersionConfig> AssetBundleManager::ReadDownloadedVersionFile() const {
    const std::string path = DownloadedVersionFilePath();
    // No downloaded file is the normal state before the first update, so this gives null without a
    // warning.
    if (!Files::Exists(path)) return nullptr;
    try {
        return VersionConfig::Parse(LoadFile(path, false));
    } catch (const Error& error) {
        // A damaged download would otherwise stop every start of the game.
        Log::WriteDirect(LogType::Warning, Format("{0}: {1}; the packaged version file is used", path, error.what()));
        return nullptr;
    }
}

void AssetBundleManager::SaveVersionConfig(const Ref<VersionConfig>& versionConfig) const {
    Files::WriteAtomic(DownloadedVersionFilePath(), versionConfig->ToText());
}

// Must run after each change to the version data in force, or lookups go on answering from the old
// one. The table shares its entries with _localVersionConfig, so a digest cleared through the
// table is also cleared in what SaveVersionConfig writes.
void AssetBundleManager::RebuildBundleTable() {
    _versionNumber = _localVersionConfig->VersionNum;
    _bundleInfoDict.Clear();
    _localizedBundleSet.Clear();
    for (const Ref<BundleInfo>& bundle : _localVersionConfig->Bundles) {
        _bundleInfoDict.Add(bundle->Name, bundle);
        // Cuts at the first dot: "ui/title.en" puts "ui/title" in the set, and a name without a
        // dot is not localised.
        const std::size_t dot = bundle->Name.find('.');
        if (dot != std::string::npos) _localizedBundleSet.Add(bundle->Name.substr(0, dot));
    }
}

// With the extension "en" and "ui/title" in the set, "ui/title" becomes "ui/title.en". The result
// is not checked against the table, so a language without its own variant leads to a name that
// lookups do not find.
std::string AssetBundleManager::GetBundleName(const std::string& bundleName) const {
    // No name in the set has a dot, so one that already carries a suffix stays as it is.
    return _localizedBundleSet.Contains(bundleName) ? bundleName + "." + LocalizeExtension : bundleName;
}

bool AssetBundleManager::AssetBundleExists(const std::string& bundleName) const {
    return _bundleInfoDict.ContainsKey(GetBundleName(bundleName));
}

ListRef<std::string> AssetBundleManager::GetAssetBundleDependency(const std::string& bundleName) const {
    const Ref<BundleInfo> bundle = _bundleInfoDict.GetOrDefault(GetBundleName(bundleName));
    return bundle ? bundle->Dependency : nullptr;
}

// An unknown bundle also gives 0; AssetBundleExists tells the two cases apart.
uint32_t AssetBundleManager::GetAssetBundleSize(const std::string& bundleName) const {
    const Ref<BundleInfo> bundle = _bundleInfoDict.GetOrDefault(GetBundleName(bundleName));
    return bundle ? bundle->Size : 0;
}

// The application version is part of the path, so downloads made under one version are not found
// by another.
std::string AssetBundleManager::UpdateFolder() const {
    return Path::Combine(Application::PersistentDataPath(), Application::Version());
}

std::string AssetBundleManager::DownloadedVersionFilePath() const {
    return Path::Combine(UpdateFolder(), _localVersionFileRelativePath + Suffix);
}

// Under the local bundle folder also for a remote bundle: the merge keeps the local folder name, so downloads put under
// a remote folder of another name would never be found by the loads.
std::string AssetBundleManager::GetUpdatedPath(const BundleInfo& bundle) const {
    const std::string folder = Path::Combine(UpdateFolder(), _localVersionConfig->BundleRelativePath);
    return Path::Combine(folder, bundle.GetUpdatedBundleName() + Suffix);
}

// Uses the plain name, where a downloaded file goes by GetUpdatedBundleName.
std::string AssetBundleManager::PackagedPath(const BundleInfo& bundle) const {
    const std::string folder = Path::Combine(Application::PackagedDataPath(), _localVersionConfig->BundleRelativePath);
    return Path::Combine(folder, bundle.Name + Suffix);
}

std::string AssetBundleManager::LoadFile(const std::string& path, bool fromResourcesPath) const {
    if (!fromResourcesPath) return Files::Read(path);
    const Ref<TextAsset> resource = Resources::Load<TextAsset>(path);
    if (!resource)
        throw FileError(Format("{0}: not among the resources in {1}", path, Application::PackagedDataPath()));
    return resource->Bytes();
}

std::string AssetBundleManager::Decrypt(const std::string& data) const {
    return Crypto::XxteaDecrypt(data, _password);
}

// A downloaded file wins over the packaged one. Plain bundles are opened from disk, while
// enciphered ones are read whole into memory first. A read that fails is logged and gives null.
Ref<AssetBundle> AssetBundleManager::ReadBundle(const BundleInfo& bundle) const {
    const std::string downloaded = GetUpdatedPath(bundle);
    const std::string path = Files::Exists(downloaded) ? downloaded : PackagedPath(bundle);
    if (!bundle.Encrypted) return AssetBundle::LoadFromFile(path);
    std::string bytes;
    try {
        bytes = LoadFile(path, false);
    } catch (const Error& error) {
        Log::Error("{0}: cannot be deciphered: {1}", path, error.what());
        return nullptr;
    }
    return OpenEnciphered(bytes, path);
}

// Shared by ReadBundle and the asynchronous load, which reads packaged bytes itself. An error
// becomes null here, and Settle then takes the entry out of the cache so that a later load can try
// again.
Ref<AssetBundle> AssetBundleManager::OpenEnciphered(const std::string& bytes, const std::string& path) const {
    try {
        return AssetBundle::LoadFromMemory(Decrypt(bytes), path);
    } catch (const Error& error) {
        Log::Error("{0}: cannot be deciphered: {1}", path, error.what());
        return nullptr;
    }
}

bool AssetBundleUtils::ResolveAssetPath(const std::string& path, std::string& bundle, std::string& asset) {
    const std::size_t slash = path.rfind('/');
    // "ui/icons/star" gives "ui/icons" and "star". "star" and "/star" fail for want of a bundle
    // name, but "ui/" passes with an empty asset name.
    const bool isValid = slash != std::string::npos && slash > 0;
    // An output may be the path itself.
    std::tie(bundle, asset) =
        isValid ? std::pair(path.substr(0, slash), path.substr(slash + 1)) : std::pair<std::string, std::string>();
    return isValid;
}

}  // namespace Oxbow::AssetBundles
