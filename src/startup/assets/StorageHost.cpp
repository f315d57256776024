// Addresses on the storage host.
#include "startup/assets/StorageHost.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"

namespace {

/// The host and port of a web address; empty for any other text.
std::string AuthorityOf(const std::string& url) {
    if (!Strings::StartsWithIgnoreCase(url, "http://") && !Strings::StartsWithIgnoreCase(url, "https://")) return "";
    // Read as unsigned, since a byte above 127 could be negative as a plain char and pass for a
    // control character.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return "";
    const std::size_t start = url.find("//") + 2;
    return url.substr(start, url.find_first_of("/?#", start) - start);
}

bool IsLoopback(std::string authority) {
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos && Strings::IsDigits(authority.substr(colon + 1))) authority.resize(colon);
    return authority == "127.0.0.1" || authority == "[::1]" || Strings::EqualsIgnoreCase(authority, "localhost");
}

}  // namespace

std::string StorageHost::Url(const std::string& path) {
    const std::string& root = Settings::Current().StorageUrl;
    if (!IsTrusted(root)) throw Error("the setting storage_url must be an https address, or one on this machine");
    return root + path;
}

std::string StorageHost::PatchRoot() {
    return Url("release/patch/android/" + Application::Version() + "/");
}

bool StorageHost::IsWebAddress(const std::string& url) {
    const std::string authority = AuthorityOf(url);
    // An authority such as ":8080" has a port but no host.
    return !authority.empty() && authority.front() != ':';
}

bool StorageHost::IsTrusted(const std::string& url) {
    return IsWebAddress(url) && (Strings::StartsWithIgnoreCase(url, "https://") || IsLoopback(AuthorityOf(url)));
}

bool RequestWait::GoesOn() {
    if (_request->IsDone()) return false;
    // Each call takes off a whole frame, so asking twice in a frame would halve the limit.
    _secondsLeft -= Time::DeltaTime();
    return _secondsLeft > 0;
}
