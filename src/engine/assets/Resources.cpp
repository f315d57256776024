// The assets that are built into the application.
#include "engine/assets/Resources.h"

#include "base/Files.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentNames.h"

namespace Engine {

// Finds an asset by splitting its path into a bundle and a name within it; built-in paths first
// get the built-in bundle put in front.
Ref<Object> Resources::Load(std::string_view path, const AssetQuery& query) {
    return LoadShared(Path::Combine(BuiltInBundle, path), query);
}

Ref<Object> Resources::LoadShared(std::string_view path, const AssetQuery& query) {
    // "ui/button" asks the bundle "ui" for "button".
    const Ref<AssetBundle> bundle = AssetBundle::Require(Path::FolderOf(path));
    return bundle ? bundle->LoadAsset(Path::FileName(path), query) : nullptr;
}

void Resources::UnloadUnusedAssets() {
    for (const Ref<AssetBundle>& bundle : AssetBundle::AllOpen()) bundle->ForgetUnusedAssets();
}

}  // namespace Engine
