// What bundles hold: the base of all assets, and plain text.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ref.h"

namespace Engine {

using namespace Base;

/// Shared content. Copies of a template point at the same assets as the template does.
class Asset : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Runs once when the asset came from content, after its name and fields are set.
    /// An error thrown here is reported by the packer with the asset's file.
    virtual void OnLoaded() {}

    /// Parts that can be asked for by the name of this asset and their own class, such as a picture's sprite.
    virtual List<Ref<Asset>> SubAssets() const { return {}; }

    /// From here on the asset tests false through every handle.
    void Unload() { MarkDestroyed(); }

private:
    std::string _name;
};

/// The contents of a table, script, JSON or other file, as they stand.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    const std::string& Bytes() const { return _text; }

private:
    std::string _text;
};

}  // namespace Engine
