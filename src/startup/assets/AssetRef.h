// An asset named by one text, loaded on first use.
#pragma once

#include "startup/assets/AssetBundleManager.h"

/// "bundle/path/asset"; with a trailing "*" the whole path names the bundle. All holders of one text share one handle.
class AssetRef : public Base::Object {
public:
    AssetRef(std::string assetBundlePath, std::string assetName);

    /// Empty for a text without a slash.
    static Base::Ref<AssetRef> Parse(const std::string& content);
    static void ReleaseAll();

    const std::string& AssetBundlePath() const { return _assetBundlePath; }
    const std::string& AssetName() const { return _assetName; }
    int RefCounter() const { return _refCounter; }

    /// Counts one use, also when it fails and gives an empty handle.
    template <class T>
    Base::Ref<T> Load() {
        return Base::As<T>(LoadMatching(Engine::AssetQuery::Of<T>()));
    }
    /// An asset that is already held must be of exactly this class.
    Base::Ref<Base::Object> Load(const Engine::Type& type);
    template <class T>
    Base::ListRef<Base::Ref<T>> LoadAllSubAssets() {
        return Engine::CastAssets<T>(LoadMatchingSubAssets(Engine::AssetQuery::Of<T>()));
    }

    void LoadScene(bool additive);
    Base::Ref<Oxbow::AssetBundles::LoadSceneOperation> LoadSceneAsync(bool additive);

    /// One use less, or all of them. After the last, one bundle reference is given back, if one is held, and the held
    /// assets are unloaded: they test false from then on, also for whoever else holds them, and the next `Load` reads
    /// them anew. A handle that read its bundle twice before that keeps the second reference until a later release.
    void Release(bool force = false);

private:
    Base::Ref<Base::Object> LoadMatching(const Engine::AssetQuery& query);
    Base::ListRef<Base::Ref<Base::Object>> LoadMatchingSubAssets(const Engine::AssetQuery& query);
    void LogTypeError(const std::string& typeName) const;
    /// Templates and other objects that are no asset of their own stay as they are.
    static void Unload(const Base::Ref<Base::Object>& asset);

    std::string _assetBundlePath;
    std::string _assetName;
    Base::Ref<Base::Object> _asset;
    Base::ListRef<Base::Ref<Base::Object>> _subAssets;
    int _refCounter = 0;
    Oxbow::AssetBundles::BundleHold _hold;
};
