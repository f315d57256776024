// The settings of the request layer, and its small helpers.
#pragma once

#include <string>

#include "base/Marks.h"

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
    /// Signs the login request. A secret: never log or show it.
    NO_SCRIPT static std::string LoginSecret();
};

/// Scripts reach only the four numbers; the texts are set through `HttpManager`.
class NetConfigs {
public:
    NO_SCRIPT static inline std::string RootUrl;
    /// Empty while the player is not logged in.
    NO_SCRIPT static inline std::string Token;
    NO_SCRIPT static inline std::string ClientId;
    /// The signature's salt.
    NO_SCRIPT static inline std::string Solt;
    /// Signs a request that names no secret of its own.
    NO_SCRIPT static inline std::string Secret;
    /// In Base64.
    NO_SCRIPT static inline std::string PresetProperties;

    // In seconds.
    static inline float Timeout = 10;
    static inline float ConnectTimeout = 10;
    static inline float MaskShowDelay = 3;
    static inline float PingTimer = 2;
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

    /// Shared by the joins of request ids, addresses and signatures, each of which clears it first.
    static inline std::string stringBuilder;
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
