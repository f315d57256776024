// A packed folder of content, whose assets are made when they are first asked for.
#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Map.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetQuery.h"
#include "engine/assets/DataNode.h"

namespace Engine {

class AssetKind;

/// A bundle is open from its loading until `Unload`. References between assets are resolved among the open bundles.
class AssetBundle : public Object {
public:
    /// Takes the arguments of `Require`.
    using Opener = Callback<Ref<AssetBundle>(const std::string& name, const std::string& user)>;

    /// `files` maps each file name to its bytes, or to the stored tree of a YAML file.
    AssetBundle(std::string name, DataNode files);

    /// These log the reason and give an empty handle when the bundle is missing or damaged.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    /// `origin` names the bytes in the error.
    static Ref<AssetBundle> LoadFromMemory(std::string_view bytes, const std::string& origin);
    /// The bytes of a bundle file.
    static std::string Pack(const std::string& name, const DataNode& files);

    /// Lets other assets refer to this bundle's. A bundle that was opened later hides an earlier one of its name.
    void Open();
    /// The bundle `name`, for an asset of the bundle `user` to refer to: the one that the opener gives, else the open
    /// one, else the packaged one; else empty.
    static Ref<AssetBundle> Require(const std::string& name, const std::string& user = "");
    static List<Ref<AssetBundle>> AllOpen();
    /// Lets the game load, and keep loaded, the bundles that references lead to.
    static void SetOpener(Opener opener);

    const std::string& Name() const { return _name; }
    List<std::string> AssetNames() const;
    /// With an `ending`, only a file of that kind counts.
    bool Contains(std::string_view assetName, std::string_view ending = {}) const;

    /// Empty when the bundle has no such asset of the wanted class. Names ignore case.
    Ref<Object> LoadAsset(std::string_view assetName, const AssetQuery& query);
    List<Ref<Object>> LoadAssetWithSubAssets(std::string_view assetName, const AssetQuery& query);
    List<Ref<Object>> LoadAllAssets(const AssetQuery& query);
    template <class T>
    Ref<T> LoadAsset(std::string_view assetName) {
        return As<T>(LoadAsset(assetName, AssetQuery::Of<T>()));
    }

    /// Closes the bundle. With `unloadLoadedObjects` its assets and templates are destroyed too.
    void Unload(bool unloadLoadedObjects);
    /// Frees the loaded assets that nothing else holds; they are made again when asked for.
    void ForgetUnusedAssets();

private:
    struct Entry {
        std::string AssetName;
        std::string FileName;
        const AssetKind* Kind = nullptr;
        std::string Bytes;
        Ref<Object> Loaded;
        bool IsLoading = false;
        bool HasFailed = false;
    };

    Ref<Object> LoadEntry(Entry& entry);

    std::string _name;
    bool _isOpen = true;
    /// By asset name in lower case; files of different kinds may share one.
    Map<std::string, List<Entry>> _entries;
};

}  // namespace Engine
