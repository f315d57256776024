// The bundle manager's updates: comparing version files, downloading, and checking digests.
#include <algorithm>

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/host/Log.h"
#include "foundation/Static.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/StorageHost.h"
#include "startup/assets/VersionConfig.h"

namespace Oxbow::AssetBundles {
namespace {

// Applies to bundle downloads; the version file has its own limit in RemoteVersionLoadTimeOut.
constexpr float DownloadTimeoutSeconds = 60;

// Infos waiting to be used again: Raise puts one in after its handlers have run, and GetInfo takes
// the last one out.
Static<List<Ref<UpdateInfo>>> infoCache;

/// A disk or a file that lets an update down fails that update, and nothing else.
template <class Work>
bool Attempt(Work work) {
    try {
        // Only a thrown Error counts as failure; whatever the work returns is ignored.
        work();
        return true;
    } catch (const Error& error) {
        Log::WriteDirect(LogType::Warning, Format("Bundle update failed: {0}", error.what()));
        return false;
    }
}

// The info goes back to the pool as soon as the handlers return, so a handler must copy what it
// wants to keep.
void Raise(UpdateInfoHandler handler, const Ref<UpdateInfo>& info) {
    handler.Invoke(info);
    info->Recycle();
}

/// An entry of the same name keeps its place.
void Record(VersionConfig& config, const BundleInfo& bundle) {
    // Enters a copy, not the given object. VerifyLocalBundles clears digests in local entries, and
    // a shared entry would lose the remote digest as well.
    auto entry = std::ranges::find_if(config.Bundles, [&](const auto& other) { return other->Name == bundle.Name; });
    const auto copy = New<BundleInfo>();
    copy->Name = bundle.Name;
    copy->Dependency = NewList(List<std::string>(*bundle.Dependency));
    copy->Encrypted = bundle.Encrypted;
    copy->Size = bundle.Size;
    copy->CRC = bundle.CRC;
    copy->MD5 = bundle.MD5;
    if (entry == config.Bundles.end()) {
        config.Bundles.Add(copy);
    } else {
        *entry = copy;
    }
}

}  // namespace

// A reused info still carries the values of its last event until SetInfo overwrites them.
Ref<UpdateInfo> UpdateInfo::GetInfo() {
    if (infoCache->IsEmpty()) return New<UpdateInfo>();
    Ref<UpdateInfo> info = infoCache->Last();
    infoCache->RemoveAt(infoCache->Count() - 1);
    return info;
}

Ref<UpdateInfo> UpdateInfo::SetInfo(const std::string& name, uint32_t sizeUpdated, uint32_t size, uint32_t allUpdated,
                                    uint32_t allSize, int countUpdated, int count) {
    bundleName = name;
    bundleSizeUpdated = sizeUpdated;
    bundleSize = size;
    totalSizeUpdated = allUpdated;
    totalSize = allSize;
    numBundleUpdated = countUpdated;
    numBundle = count;
    return this;
}

// Call once for each info taken: one entered twice would be handed out to two events.
void UpdateInfo::Recycle() {
    infoCache->Add(this);
}

// The check runs through LoadRemoteVersionFile and MakeUpdateList to UpdateFile, which starts the
// downloads. Each stored download calls UpdateFile again, until the last one leads to
// CompleteUpdate and EndCheck.
void AssetBundleManager::CheckUpdate(const std::string& remoteVersionFileUrl) {
    // Downloads of an earlier check would count into this check's list and complete it with the wrong files.
    StopDownloads();
    StartRoutine(LoadRemoteVersionFile(remoteVersionFileUrl));
}

void AssetBundleManager::ResetUpdateStatusFields() {
    _totalSize = 0;
    _totalSizeUpdated = 0;
    _numBundlesUpdated = 0;
    _updatingIndex = 0;
}

// The flag forces an update at equal version numbers, which is how damaged bundles get repaired.
bool AssetBundleManager::NeedUpdate() const {
    return _localVersionConfig->VersionNum < _remoteVersionConfig->VersionNum || _localVersionConfig->NeedFixBundles;
}

Routine AssetBundleManager::LoadRemoteVersionFile(std::string url) {
    _remoteVersionFileURL = url + Suffix;
    const auto request = HttpRequest::Get(_remoteVersionFileURL);
    for (RequestWait wait(request, RemoteVersionLoadTimeOut); wait.GoesOn();) co_yield nullptr;
    // The assignment happens only after a successful parse, so a bad answer leaves the version
    // data of an earlier check in place.
    const bool isRead =
        request->IsSuccess() && Attempt([&] { _remoteVersionConfig = VersionConfig::Parse(request->Text()); });
    // Having nothing to update ends as a success, an unreadable version file as a failure.
    if (!isRead || !NeedUpdate()) co_return EndCheck(isRead);

    // MakeUpdateList adds to the total size, so it has to start from zero.
    ResetUpdateStatusFields();
    // Withdrawn before the event is raised, so that a handler may call StartUpdating at once.
    _updatingPermitted = false;
    MakeUpdateList();
    if (_totalSize != 0) {
        OnUpdateNeeded.Invoke(_totalSize);
        while (!_updatingPermitted) co_yield nullptr;
    }
    // Two bundles start two downloads and twenty start six. An empty list still makes one call,
    // which finds 0 of 0 done and completes the update.
    for (int left = std::clamp(_updateList.Count(), 1, MaxDownloader); left > 0; --left) UpdateFile();
}

void AssetBundleManager::MakeUpdateList() {
    _updateList.Clear();
    // A file already at the remote entry's path was moved there after its digest matched, so an
    // interrupted update does not fetch it again.
    for (const Ref<BundleInfo>& remote : _remoteVersionConfig->Bundles) {
        const Ref<BundleInfo> local = _bundleInfoDict.GetOrDefault(remote->Name);
        // A bundle new to this version file is always fetched, also when a file of its name is there already.
        if (local && (local->MD5 == remote->MD5 || Files::Exists(GetUpdatedPath(*remote)))) continue;
        _updateList.Add(remote);
        _totalSize += remote->Size;
    }
}

// With eight bundles six start at once, and the first two to finish start the seventh and eighth.
// The next five find neither work nor a full count; the last makes it 8 of 8 and completes the
// update.
void AssetBundleManager::UpdateFile() {
    if (_updatingIndex < _updateList.Count()) {
        StartRoutine(DownloadBundle(_updateList[_updatingIndex++]));
    } else if (_numBundlesUpdated == _updateList.Count()) {
        CompleteUpdate();
    }
}

Routine AssetBundleManager::DownloadBundle(Ref<BundleInfo> bundle) {
    const uint32_t size = bundle->Size;
    Raise(OnOneUpdateStart, DescribeUpdate(bundle->Name, 0, size));

    const std::string target = GetUpdatedPath(*bundle);
    // Loads and MakeUpdateList take a file at the target path as finished, so a partial one must
    // not appear there.
    const std::string temporary = target + ".tmp";
    // The "/../" steps back over the version file's own name: "v/list.bytes/../ui.bytes" stands
    // for "v/ui.bytes".
    const std::string url = _remoteVersionFileURL + "/../" + bundle->GetUpdatedBundleName() + Suffix;
    Ref<HttpRequest> request;
    if (Attempt([&] {
            Files::CreateFolder(Path::FolderOf(target));
            request = HttpRequest::Download(url, temporary, DownloadTimeoutSeconds);
        })) {
        _downloads.Add(request);
        while (!request->IsDone()) co_yield Wait::FixedStep();
        // StopDownloads empties the list, so a request no longer in it was stopped, and the
        // routine ends without an event.
        const bool wasStopped = !_downloads.Remove(request);
        if (wasStopped) co_return;
    }

    // A null request means that the folder or the request could not be made. This bundle is not
    // counted as updated, so the update cannot complete, though other running downloads go on.
    if (!request || !request->IsSuccess()) {
        const Ref<UpdateInfo> info = DescribeUpdate(bundle->Name, size, size);
        // Only this event's total includes the failed bundle; the manager's own total does not
        // grow.
        info->totalSizeUpdated += size;
        co_return Raise(OnUpdateFailed, info);
    }

    _totalSizeUpdated += size;
    if (!StoreDownload(*bundle, temporary)) {
        Raise(OnUpdateFailed, DescribeUpdate(bundle->Name, size, size));
        StopAllRoutines();
        co_return;
    }
    // Made before the count rises, so the first bundle to finish is reported with 0 bundles
    // updated.
    const Ref<UpdateInfo> info = DescribeUpdate(bundle->Name, size, size);
    ++_numBundlesUpdated;
    Raise(OnOneUpdated, info);
    UpdateFile();
}

bool AssetBundleManager::StoreDownload(const BundleInfo& bundle, const std::string& temporary) const {
    return Attempt([&] {
        // The digest is checked on the temporary file, before it can replace anything that loads
        // would read.
        if (VerifyDownloadedFile(temporary, bundle.MD5)) return Files::Move(temporary, GetUpdatedPath(bundle));
        Files::Delete(temporary);
        throw FormatError("wrong digest for " + bundle.Name);
    });
}

void AssetBundleManager::StopDownloads() {
    // The list is emptied first, which is how the waiting download routines learn that they were
    // stopped. Each deletion is attempted separately, so one that fails does not keep the rest
    // from being cleared.
    for (const Ref<HttpRequest>& request : std::exchange(_downloads, {})) {
        if (!request->IsDone()) request->Abort();
        Attempt([&] { Files::Delete(request->DownloadPath); });
    }
}

void AssetBundleManager::CompleteUpdate() {
    // On a copy, so that the version in force stays whole when the file cannot be saved.
    const Ref<VersionConfig> merged = VersionConfig::Parse(_localVersionConfig->ToText());
    merged->VersionNum = _remoteVersionConfig->VersionNum;
    // Local entries that the remote file does not name stay in the merged version.
    for (const Ref<BundleInfo>& remote : _remoteVersionConfig->Bundles) Record(*merged, *remote);

    const bool isSaved = Attempt([&] { SaveVersionConfig(merged); });
    if (isSaved) {
        _localVersionConfig = merged;
        RebuildBundleTable();
    }
    EndCheck(isSaved);
}

void AssetBundleManager::EndCheck(bool succeeded) {
    // The closing event concerns the whole check, so it has no bundle name, and 1 of 1 reads as
    // full progress.
    Raise(succeeded ? OnAllUpdated : OnUpdateFailed, DescribeUpdate("", 1, 1));
}

Ref<UpdateInfo> AssetBundleManager::DescribeUpdate(const std::string& name, uint32_t sizeUpdated, uint32_t size) const {
    return UpdateInfo::GetInfo()->SetInfo(name, sizeUpdated, size, _totalSizeUpdated, _totalSize, _numBundlesUpdated,
                                          _updateList.Count());
}

// Changes the version in force directly and leaves its number as it is, so a later check still
// compares by the old number.
void AssetBundleManager::UpdateLocalVersionConfig(const Ref<BundleInfo>& downloadedBundle) {
    Record(*_localVersionConfig, *downloadedBundle);
    SaveVersionConfig(_localVersionConfig);
    RebuildBundleTable();
}

bool AssetBundleManager::VerifyLocalBundles() {
    // A copy of the list, so that handlers raised inside the loop cannot disturb it by changing
    // the remote version data.
    const List<Ref<BundleInfo>> bundles = _remoteVersionConfig->Bundles;
    bool areSound = true;
    int position = 0;
    for (const Ref<BundleInfo>& remote : bundles) {
        ++position;
        const auto describe = [&] {
            return UpdateInfo::GetInfo()->SetInfo(remote->Name, 0, 0, 0, 0, position, bundles.Count());
        };
        Raise(OnOneVerifying, describe());
        const std::string downloaded = GetUpdatedPath(*remote);
        const std::string path = Files::Exists(downloaded) ? downloaded : PackagedPath(*remote);
        // A bundle with no file in either place is passed over and does not count as damaged.
        if (Files::Exists(path) && !VerifyDownloadedFile(path, remote->MD5)) {
            areSound = false;
            // A damaged download that stayed would pass for its own repair.
            Files::Delete(downloaded);
            // The cleared digest no longer equals the remote one, so MakeUpdateList picks the
            // bundle even when the version file names the same digest as before.
            if (const Ref<BundleInfo> local = _bundleInfoDict.GetOrDefault(remote->Name)) local->MD5.clear();
        }
        Raise(OnOneVerified, describe());
    }
    return areSound;
}

void AssetBundleManager::CheckHotfixBundles(const std::string& remoteVersionFileUrl) {
    if (VerifyLocalBundles()) return;
    _localVersionConfig->NeedFixBundles = true;
    // Saves the cleared digests too, since the table shares its entries with this version data.
    SaveVersionConfig(_localVersionConfig);
    CheckUpdate(remoteVersionFileUrl);
}

// The texts are compared exactly, so the case of the hex digits matters.
bool AssetBundleManager::VerifyDownloadedFile(const std::string& filePath, const std::string& md5) {
    return Crypto::Md5HexOfFile(filePath) == md5;
}

bool AssetBundleManager::CheckByteMd5(const std::string& data, const std::string& md5) {
    return BundleInfo::EncryptMD5(data) == md5;
}

}  // namespace Oxbow::AssetBundles
