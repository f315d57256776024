/*
 * Supplies the server addresses and the login secret from the settings, forgets the session's
 * texts on a reset, and wraps the crypto, clock and log libraries in thin helpers. Of the
 * addresses, only the root has an override here.
 */
#include "net/http/NetConfigs.h"

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/World.h"

namespace HttpLibrary {

using namespace Engine;

namespace {

std::string fetchedRootUrl;

// Registered once, during static initialization. After a reset the root address comes from the
// settings again and the empty token means logged out, while this step leaves `ClientId`, `Solt`
// and `Secret` as they are.
const bool forgetsOnReset = World::AddStep(FramePhase::Reset, [] {
    fetchedRootUrl.clear();
    NetConfigs::Token.clear();
    NetConfigs::PresetProperties.clear();
});

}  // namespace

std::string ServerConfig::RootUrl() {
    return fetchedRootUrl.empty() ? Settings::Current().ServerUrl : fetchedRootUrl;
}

void ServerConfig::SetRootUrl(const std::string& url) {
    // An empty `url` brings back the settings' address.
    fetchedRootUrl = url;
}

std::string ServerConfig::ActivityBannerUrl() {
    return Settings::Current().BannerUrl;
}

std::string ServerConfig::LoginSecret() {
    return Settings::Current().LoginSecret;
}

std::string HttpUtils::GetTimeStamp10() {
    return ToText(DateTime::UtcNow().ToUnixSeconds());
}

std::string HttpUtils::SHA256EncryptString(const std::string& text) {
    return Crypto::Sha256Hex(text);
}

std::string HttpUtils::MD5CryptoServiceProvider(const std::string& text) {
    return Crypto::Md5Hex(text);
}

std::string HttpUtils::ToBase64String(const std::string& text) {
    return Crypto::ToBase64(text);
}

std::string HttpUtils::FromBase64String(const std::string& text) {
    return Crypto::FromBase64(text);
}

void HttpDebug::Log(const std::string& message) {
    Engine::Log::Info(message + "\n");
}

void HttpDebug::LogWarning(const std::string& message) {
    Engine::Log::Warning(message + "\n");
}

void HttpDebug::LogError(const std::string& message) {
    Engine::Log::Error(message + "\n");
}

}  // namespace HttpLibrary
