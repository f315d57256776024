// The settings of the request layer, and its small helpers.
#pragma once

#include <string>

namespace HttpLibrary {

class ServerConfig {
public:
    static constexpr const char* UrlPrefix = "brannock/api/v1/";
    static constexpr const char* ClientId = "brannock";
    static constexpr const char* ClientSecret = "";

    /// The one from the settings, until start-up has fetched another.
    static std::string RootUrl();
    static void SetRootUrl(const std::string& url);
    static std::string ActivityBannerUrl();
};

class NetConfigs {
public:
    static inline std::string RootUrl;
    /// Empty while the player is not logged in.
    static inline std::string Token;
    static inline std::string ClientId;
    /// The signature's salt.
    static inline std::string Solt;
    /// Signs a request that names no secret of its own.
    static inline std::string Secret;
    /// In Base64.
    static inline std::string PresetProperties;

    // In seconds.
    static inline float Timeout = 10;
    static inline float ConnectTimeout = 10;
    static inline float MaskShowDelay = 3;
    static inline float PingTimer = 2;

    static void SetServerUrl(const std::string& url) { RootUrl = url; }
    static void SetToken(const std::string& token) { Token = token; }
    static void SetClientId(const std::string& clientId) { ClientId = clientId; }
    static void SetSolt(const std::string& solt) { Solt = solt; }
    static void SetSecret(const std::string& secret) { Secret = secret; }
    /// An empty text is ignored.
    static void SetPresetProperties(const std::string& text);
};

/// Digests are in lower-case hexadecimal digits.
class HttpUtils {
public:
    /// The Unix time in seconds.
    static std::string GetTimeStamp10();
    static std::string SHA256EncryptString(const std::string& text);
    static std::string MD5CryptoServiceProvider(const std::string& text);
    static std::string ToBase64String(const std::string& text);
    static std::string FromBase64String(const std::string& text);
};

/// For scripts.
class HttpDebug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
};

}  // namespace HttpLibrary

using HttpLibrary::NetConfigs;
using HttpLibrary::ServerConfig;
