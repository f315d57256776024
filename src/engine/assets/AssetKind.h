// Tells the packer and the bundles what to make of a content file, by its ending.
#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"

namespace Engine {

class ContentReader;

/// One file, as a kind's loader sees it. Valid only during the call.
struct AssetSource {
    /// The file name without its ending.
    const std::string& Name;
    /// The bundle's name, which is the file's folder.
    const std::string& Bundle;
    /// The whole file; empty for a YAML file.
    const std::string& Bytes;
    /// The tree of a YAML file; a null node for any other.
    const DataNode& Data;
    /// Fills reflected values, and finds other assets by path.
    ContentReader& Reader;
    /// Call it with the unfinished asset before filling that, so that assets may refer to each other in a circle.
    Action<const Ref<Object>&> Publish;
};

/// Most assets need no kind of their own: "Name.asset.yaml" holds `class: SomeAsset` and that class's fields.
/// For the others, define one at namespace scope in the module's source:
///
///     const AssetKind pictures(".svg", [](const AssetSource& source) -> Ref<Object> { ... });
///
/// The longest fitting ending wins. The result of a loader that is an `Asset` gets its name and `OnLoaded` afterwards.
/// The packer runs every loader, without a display or a sound device, to find mistakes: leave costly work such as
/// rasterising to the first use.
class AssetKind {
public:
    using Loader = Ref<Object> (*)(const AssetSource& source);

    /// With `keepsEnding` the ending stays a part of the asset's name, as in "env_init.lua".
    AssetKind(std::string_view ending, Loader load, bool keepsEnding = false);
    AssetKind(const AssetKind&) = delete;

    /// Null for a file of no known kind.
    static const AssetKind* OfFile(std::string_view fileName);

    std::string AssetName(std::string_view fileName) const;
    bool IsYaml() const { return _ending.ends_with(".yaml"); }
    std::string_view Ending() const { return _ending; }
    Ref<Object> Load(const AssetSource& source) const { return _load(source); }

private:
    std::string_view _ending;
    Loader _load;
    bool _keepsEnding;
};

}  // namespace Engine
