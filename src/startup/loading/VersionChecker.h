// Lets a script decide whether this version of the application may go on.
#pragma once

#include "startup/loading/LoadingManager.h"

namespace Engine {
class HttpRequest;
}

namespace App::Loading {

/// Two steps of one loading run, so that the download runs beside the steps between them.
class VersionChecker : public Object {
public:
    Routine LoadVersionInfo();
    /// Quits when "version_check.lua" says no. Without a description or a script there is no check.
    Routine CheckVersion(Ref<LoadStepWatch> watch);

private:
    Ref<Engine::HttpRequest> _request;
    /// Ends when `_request` has.
    Task<> _requestAsync;
};

}  // namespace App::Loading
