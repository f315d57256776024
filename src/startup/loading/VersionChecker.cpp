// The application's version check.
#include "startup/loading/VersionChecker.h"

#include <memory>

#include "engine/host/Application.h"
#include "script/LuaManager.h"
#include "startup/assets/StorageHost.h"

namespace App::Loading {

// Starts the download of a version description, and later lets a script judge it.
// `LoadVersionInfo` only sends the request and ends, so it must run before `CheckVersion`, which
// waits for the result and passes the text to the script. A failed download lets loading go on.
Routine VersionChecker::LoadVersionInfo() {
    _request = HttpRequest::Get(StorageHost::Url("release/version/android/version.json"), StorageHost::TimeoutSeconds);
    _requestAsync = WaitUntil([request = _request] { return request->IsDone(); });
    co_yield 1.0f;
}

Routine VersionChecker::CheckVersion(Ref<LoadStepWatch> watch) {
    const auto timing = watch->NewStep("CheckVersion");
    // The limit counts frame time from this step's first advance, so time that the request spent
    // beside earlier steps is not included.
    for (float waited = 0; _requestAsync.IsPending();) {
        waited += Time::DeltaTime();
        if (waited >= StorageHost::TimeoutSeconds) break;
        co_yield 0.0f;
    }
    if (_requestAsync.IsPending() || !_request->IsSuccess()) {
        co_yield 1.0f;
        co_return;
    }
    if (_request->Text().empty()) co_return;

    LuaTable script = RunBundleScript("version_check.lua", "VersionChecker");
    if (!script) co_return;
    const auto check = script.Get<Action<std::string, Action<bool>>>("CheckVersion");
    if (!check) co_return;

    // Shared, as the script may keep the callback beyond this step.
    const auto pass = std::make_shared<std::optional<bool>>();
    // The script may answer at once or in a later frame; the step polls the shared value until
    // there is one.
    check(_request->Text(), [pass](bool answer) { *pass = answer; });
    while (!pass->has_value()) co_yield 0.8f;
    if (!pass->value_or(true)) Application::Quit();
    script.Dispose();
    co_yield 1.0f;
}

}  // namespace App::Loading
