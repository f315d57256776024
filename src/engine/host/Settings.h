// Addresses, keys and other values that differ between installations; see docs/settings.md.
#pragma once

#include <string>
#include <string_view>

#include "base/Marks.h"

namespace Engine {

/// Never log one: several are secrets. Every address of a folder ends in "/".
struct Settings {
    std::string ServerUrl = "http://127.0.0.1:47615/";
    std::string StorageUrl = "http://127.0.0.1:47615/";
    std::string BannerUrl = "http://127.0.0.1:47615/banner/banner.json";
    /// Whether the game starts its own server and points the three addresses above at it.
    bool LocalServer = true;

    std::string TextKey = "Qe7wPz2RbN9kLm4T";
    // Hidden from scripts, which are downloaded content: they would read the signing and bundle secrets in the clear.
    NO_SCRIPT std::string SignatureSalt = "mossgrove";
    NO_SCRIPT std::string LoginSecret = "lanternsoverthehollows";
    NO_SCRIPT std::string BundleKey = "brannock-bundles";

    std::string LegalUrl = "https://legal.brannock.example/";
    std::string SdkListUrl = "https://privacy.brannock.example/";
    std::string FilingRegisterUrl = "https://register.brannock.example/";
    std::string StoreUrl = "https://store.brannock.example/";

    std::string IncomeReportUrl;
    std::string IncomeSiteId;
    std::string IncomeSigningKey;

    std::string PackageId = "com.oxbow.brannock";
    /// Replaces the system's language when not empty.
    std::string Language;

    /// The settings in force.
    static Settings& Current();

    /// Lays "name = value" lines over these settings. Throws `FormatError` with the file and line of a mistake.
    void Apply(std::string_view text, const std::string& fileName);
    /// Also throws `FileError`.
    void Load(const std::string& path);
};

}  // namespace Engine
