// The storage host: the files below "storage" in the data folder, and answers for those that start-up asks for.
#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "standins/server/GameServer.h"
#include "startup/assets/AssetBundleManager.h"

namespace Server {
namespace {

// Paths are compared whole, and one that matches none of these gives no value, which ServeFile
// turns into "not found".
std::optional<std::string> DefaultFile(const std::string& path, const std::string& serverUrl) {
    if (path == "release/server_address.txt") return serverUrl;
    if (path == "release/version/android/version.json") {
        return Json(JsonObject{{"minVersion", Application::Version()}, {"storeUrl", Settings::Current().StoreUrl}})
            .Write();
    }
    // The running application's version is part of the path, so a request for another version's
    // patch gets no default.
    if (path == "release/patch/android/" + Application::Version() + "/version.txt") {
        return ToText(Oxbow::AssetBundles::AssetBundleManager::Instance()->VersionNumber());
    }
    if (path == "banner/banner.json") return "[]";
    return std::nullopt;
}

}  // namespace

// The "publish" operation of the tests writes to the path worked out here, so what it writes is
// what ServeFile finds.
std::string GameServer::StoredFile(const std::string& path) const {
    if (_options.DataFolder.empty() || !Path::IsSafeRelative(path)) return "";
    return Path::Combine(Path::Combine(_options.DataFolder, "storage"), path);
}

Response GameServer::ServeFile(const std::string& path) const {
    const std::string file = StoredFile(path);
    // A stored file goes before the default. If it exists but cannot be read, the answer is "not
    // found" and not the default.
    const auto bytes = Files::Exists(file) ? Files::TryRead(file) : DefaultFile(path, _options.Url);
    if (!bytes) return {Response::NotFound};
    return {.Body = *bytes, .ContentType = "application/octet-stream"};
}

}  // namespace Server
