/*
 * Loads a text asset from the bundle "config/json" and parses it, throwing an error that names the
 * file when none is found.
 */
#include "foundation/JsonAsset.h"

#include "engine/assets/Asset.h"
#include "startup/assets/AssetBundleManager.h"

namespace Oxbow {

Json LoadJsonDocument(const std::string& file) {
    const auto asset = AssetBundles::AssetBundleManager::Instance()->LoadAsset<TextAsset>("config/json", file);
    if (!asset) throw InvalidOperationError(Format("config/json/{0} is missing", file));
    return Json::Parse(asset->Text());
}

}  // namespace Oxbow
