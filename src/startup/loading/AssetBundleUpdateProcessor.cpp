// The patch check of start-up.
#include "startup/loading/AssetBundleUpdateProcessor.h"

#include <cmath>

#include "base/Parse.h"
#include "engine/host/Application.h"
#include "platform/analytics/LogEventLogin.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/StorageHost.h"

namespace App::Loading {
namespace {

// Compares the storage host's version number with that of the bundles in use, and downloads an
// update when the host's is higher. `LoadVersionInfo` fetches the number and `CompareVersions` may
// push `CheckUpdate` as a nested process. That routine starts the bundle manager's check and then
// only polls members, which the manager's notices change through the handlers that `Listen`
// attaches. Both kinds of end notice meet in `EndUpdate`, which ends the wait.
constexpr uint32_t Kilobyte = 1024;
// Compared with a size in bytes: 10 * 1024 * 1024 = 10,485,760 is the largest size still shown in
// KB.
constexpr uint32_t LargestSizeInKilobytes = 10 * Kilobyte * Kilobyte;

std::string LocalVersion() {
    return ToText(AssetBundleManager::Instance()->VersionNumber());
}

/// Halves round to even.
int WholeKilobytes(uint32_t size) {
    // 2560 bytes are 2.5 and give 2, while 3584 bytes are 3.5 and give 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(size) / Kilobyte));
}

}  // namespace

std::string AssetBundleUpdateProcessor::AssetRoot() {
    return StorageHost::Url("release");
}

std::string AssetBundleUpdateProcessor::GetUpdateServerRoot() {
    return StorageHost::PatchRoot();
}

std::string AssetBundleUpdateProcessor::Size2String(uint32_t size) {
    const float kilobytes = static_cast<float>(size) / Kilobyte;
    // 1536 bytes are shown as 1.5 in KB, and 15,728,640 bytes, being over the limit, as 15 in MB.
    return size <= LargestSizeInKilobytes ? Format("{0:.##}KB", kilobytes) : Format("{0:.##}MB", kilobytes / Kilobyte);
}

std::string AssetBundleUpdateProcessor::GetLoadSizeInfo(uint32_t loadedSize, uint32_t totalSize) {
    return Size2String(loadedSize) + "/" + Size2String(totalSize);
}

Routine AssetBundleUpdateProcessor::LoadVersionInfo(Ref<LoadStepWatch> watch) {
    // Needs a name: it lives as long as the routine, so the time reported covers the waits and
    // every early return.
    const auto timing = watch->NewStep("LoadVersionInfo");
    LoadingManager::Instance()->SetInfo("查找更新...");
    if (Application::InternetReachability() == NetworkReachability::NotReachable) {
        co_return LogEventLogin::LogCheckHotfixFailed("NetworkNotReachable", LocalVersion());
    }

    const auto request = HttpRequest::Get(GetUpdateServerRoot() + "version.txt", StorageHost::TimeoutSeconds);
    for (RequestWait wait(request, StorageHost::TimeoutSeconds); wait.GoesOn();) co_yield request->Progress();
    if (request->IsSuccess()) {
        CompareVersions(request->Text());
    } else if (request->IsDone()) {
        LogEventLogin::LogCheckHotfixFailed(request->ResultName(), LocalVersion());
    }
    // `CompareVersions` may just have pushed a process. Ending in the same advance, as the last
    // step of its own process, would make `LoadingManager::Update` remove the pushed one instead.
    co_yield 1.0f;
}

void AssetBundleUpdateProcessor::CompareVersions(const std::string& remoteText) {
    const std::optional<int> remote = TryParseInt(remoteText);
    if (!remote) return LogEventLogin::LogCheckHotfixFailed("InvalidVersionNumber", LocalVersion());
    _remoteVersion = *remote;
    // An equal or lower remote number counts as up to date: with 120 in use, 121 pushes the
    // update, while 120 is logged as a success of size 0.
    if (AssetBundleManager::Instance()->VersionNumber() < _remoteVersion) {
        LoadingManager::Instance()->CreateLoadingProcess(CheckUpdate());
    } else {
        LogEventLogin::LogCheckHotfixSucceeded(LocalVersion(), ToText(_remoteVersion), 0);
    }
}

Routine AssetBundleUpdateProcessor::CheckUpdate() {
    co_yield 0.0f;

    // Flags are cleared and handlers attached before the check starts, so a notice raised inside
    // that call is neither missed nor overwritten.
    _needUpdate = _updateSucceed = _updateFinished = false;
    Listen(true);
    AssetBundleManager::Instance()->CheckUpdate(GetUpdateServerRoot() + VersionFileRelativePath);
    while (!_updateFinished) co_yield _updateProgress;
    // The handlers stay attached until the next advance, so an end notice that comes in between is
    // still logged and can still change `_updateSucceed`.
    co_yield 0.99f;

    Listen(false);
    // A check that found nothing to download leaves the bundles in use as they are.
    if (_needUpdate && _updateSucceed) AssetBundleManager::Instance()->UnloadAllAssetBundles(false, true);
    co_yield 1.0f;
}

// The handlers are built anew for both directions, so removal relies on two that are bound to the
// same object and method comparing equal.
void AssetBundleUpdateProcessor::Listen(bool on) {
    const auto connect = [on](auto& notice, const auto& handler) {
        if (on) {
            notice += handler;
        } else {
            notice -= handler;
        }
    };
    using Handler = Oxbow::AssetBundles::UpdateInfoHandler;
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    connect(manager->OnAllUpdated, Handler(Bind(this, &AssetBundleUpdateProcessor::UpdateFinished)));
    connect(manager->OnUpdateFailed, Handler(Bind(this, &AssetBundleUpdateProcessor::UpdateFailed)));
    connect(manager->OnOneUpdated, Handler(Bind(this, &AssetBundleUpdateProcessor::OnOneUpdated)));
    connect(manager->OnUpdateNeeded, Action<uint32_t>(Bind(this, &AssetBundleUpdateProcessor::OnUpdateNeeded)));
}

// The stopwatch and `_needUpdate` are set before the download starts, because `EndUpdate` uses the
// stopwatch whenever that flag is set, even for a notice raised inside `StartUpdating`.
void AssetBundleUpdateProcessor::OnUpdateNeeded(uint32_t totalSize) {
    LogEventLogin::LogCheckHotfixSucceeded(LocalVersion(), ToText(_remoteVersion), WholeKilobytes(totalSize));
    _stopwatch = New<LoadStepWatch>();
    _needUpdate = true;
    AssetBundleManager::Instance()->StartUpdating();
    LoadingManager::Instance()->SetInfo("加载中..." + GetLoadSizeInfo(0, totalSize));
    _updateProgress = 0;
}

void AssetBundleUpdateProcessor::OnOneUpdated(Ref<UpdateInfo> info) {
    // A total of 0 would put a progress of NaN on the bar and "NaN" in its percentage.
    if (info->totalSize != 0) {
        // Cast before dividing, as whole numbers would give 0 until the end: 256 of 1024 bytes
        // gives 0.25.
        _updateProgress = static_cast<float>(info->totalSizeUpdated) / static_cast<float>(info->totalSize);
    }
    LoadingManager::Instance()->SetInfo(GetLoadSizeInfo(info->totalSizeUpdated, info->totalSize));
}

void AssetBundleUpdateProcessor::UpdateFinished(Ref<UpdateInfo> info) {
    EndUpdate(true, info->totalSizeUpdated);
}

void AssetBundleUpdateProcessor::UpdateFailed(Ref<UpdateInfo> info) {
    EndUpdate(false, info->totalSizeUpdated);
}

void AssetBundleUpdateProcessor::EndUpdate(bool succeeded, uint32_t downloadedSize) {
    // Every end notice reports, so each bundle whose download fails has its own result.
    _updateSucceed = succeeded;
    _updateFinished = true;
    // With nothing to download no stopwatch was made in this run, and there is no result to log,
    // but the wait in `CheckUpdate` must still end.
    if (!_needUpdate) return;
    LogEventLogin::LogHotfixResult(succeeded, WholeKilobytes(downloadedSize), _stopwatch->ElapsedMilliseconds());
    _stopwatch->Stop();
}

}  // namespace App::Loading
