// The host of the server's address, the version files and the bundle updates.
#pragma once

#include "engine/http/Http.h"
#include "foundation/Prelude.h"

/// What it serves includes scripts and the address that gets the login token, so it is reached only over HTTPS, or
/// on this machine.
class StorageHost {
public:
    static constexpr float TimeoutSeconds = 6;

    /// The address of a file or folder there. Throws when the settings name a host that is not trusted.
    static std::string Url(const std::string& path);
    /// The folder of the bundle updates for this version of the application.
    static std::string PatchRoot();

    /// An absolute "http" or "https" address.
    static bool IsWebAddress(const std::string& url);
    static bool IsTrusted(const std::string& url);
};

/// A wait for a request that also ends after a number of seconds of frame time. The request is left running.
class RequestWait {
public:
    RequestWait(Ref<Engine::HttpRequest> request, float limitSeconds)
        : _request(std::move(request)), _secondsLeft(limitSeconds) {}

    /// Ask once a frame.
    bool GoesOn();

private:
    Ref<Engine::HttpRequest> _request;
    float _secondsLeft;
};
