// The assets that are built into the application, outside the bundles that can be updated.
#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetQuery.h"

namespace Engine {

class Resources {
public:
    /// `path` lies below content/builtin and has no ending. Empty when there is no such asset.
    static Ref<Object> Load(std::string_view path, const AssetQuery& query);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return As<T>(Load(path, AssetQuery::Of<T>()));
    }

    /// Any asset by "bundle/name", for the engine's own defaults. The game goes through its bundle manager.
    static Ref<Object> LoadShared(std::string_view path, const AssetQuery& query);
    template <class T>
    static Ref<T> LoadShared(std::string_view path) {
        return As<T>(LoadShared(path, AssetQuery::Of<T>()));
    }

    /// Frees the loaded assets that only their bundle still holds.
    static void UnloadUnusedAssets();
};

}  // namespace Engine
