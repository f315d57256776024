// The resource version check on return.
#include "startup/ResVersionCheck.h"

#include "base/Parse.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/StorageHost.h"
#include "ui/common/messages/MessageLayers.h"

namespace {

// True just for a readable remote number above the local one. Remote 12 against local 11 announces
// an update, while 11 against 11, a failed request or a text that is no number does not.
bool AnnouncesUpdate(const HttpRequest& request) {
    if (!request.IsSuccess()) {
        // A request that failed without an answer has no response object, so its status is logged
        // as 0.
        const int status = request.Response() ? request.Response()->StatusCode : 0;
        Log::Warning("ResVersionChecker: LoadVersionTextFailed" + Format(" Result:{0}", request.ResultName()) +
                     Format(" ResponseCode: {0}", status));
        return false;
    }
    const std::optional<int> remote = TryParseInt(request.Text());
    if (!remote) {
        Log::Warning("ResVersionChecker: InvalidVersionNumber");
        return false;
    }
    const int local = AssetBundleManager::Instance()->VersionNumber();
    if (*remote > local) {
        Log::Info("ResVersionChecker: CheckFailed  RemoteVersion:{0}  LocalVersion:{1}", *remote, local);
        return true;
    }
    Log::Info("ResVersionChecker: CheckPass  RemoteVersion:{0}  LocalVersion:{1}", *remote, local);
    return false;
}

bool IsCheckAllowed() {
    return ConfigManager::GetConfig<ConstConfig>()->OpenResVersionTipWhenReturnGame;
}

}  // namespace

std::string ResVersionCheckUtil::GetUpdateServerRoot() {
    return StorageHost::PatchRoot();
}

Routine ResVersionCheckUtil::CheckResVersion(Action<> onComplete) {
    // Without a network the routine skips the request and ends without ever yielding, so
    // onComplete can run before the caller has the routine in hand.
    if (Application::InternetReachability() != NetworkReachability::NotReachable) {
        const auto request = HttpRequest::Get(GetUpdateServerRoot() + "version.txt", StorageHost::TimeoutSeconds);
        co_yield request;
        if (AnnouncesUpdate(*request)) OnUpdateAvailable.Invoke();
    }
    // The argument is empty by default, so the call has to tolerate an empty action.
    onComplete.InvokeSafe();
}

namespace App::UI {

void ResVersionCheckNode::Start() {
    if (IsCheckAllowed()) ResVersionCheckUtil::OnUpdateAvailable += Bind(this, &ResVersionCheckNode::OnUpdateAvailable);
}

void ResVersionCheckNode::OnApplicationPause(bool paused) {
    // One check at a time: a second return while the first is still waiting for its answer starts
    // nothing.
    if (paused || _check || !IsCheckAllowed()) return;
    // Clearing the field on completion is what lets the next return start a new check.
    _check = StartRoutine(ResVersionCheckUtil::CheckResVersion(BindWeak(this, [this] { _check = nullptr; })));
    // A check that ended while it started, as without a network, would be kept as running, and none would follow.
    if (_check->IsDone()) _check = nullptr;
}

void ResVersionCheckNode::OnDestroy() {
    // Mirrors the tests above: with the check switched off, no handler was added and no routine
    // started.
    if (!IsCheckAllowed()) return;
    // The event is static and outlives this node, so a handler left in it would point at a
    // destroyed component.
    ResVersionCheckUtil::OnUpdateAvailable -= Bind(this, &ResVersionCheckNode::OnUpdateAvailable);
    StopRoutine(_check);
}

void ResVersionCheckNode::OnUpdateAvailable() {
    // Declining leaves the game running on its present bundles, and the next return to the
    // foreground checks again.
    MessageLayer::ShowMessage("Update_Tips_Text4", "Update_Tips_Title", true, [](bool confirmed) {
        if (confirmed) Application::Quit();
    });
}

}  // namespace App::UI
