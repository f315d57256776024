// The list of asset kinds, and the kinds of plain text.
#include "engine/assets/AssetKind.h"

namespace Engine {

namespace {

// Holds the list of kinds that fills itself: every AssetKind adds its own address when
// constructed. Keeping the list inside a function makes it exist before the first kind needs it,
// whichever source file is set up first.
std::vector<const AssetKind*>& Kinds() {
    static std::vector<const AssetKind*> kinds;
    return kinds;
}

Ref<Object> LoadText(const AssetSource& source) {
    return New<TextAsset>(source.Bytes);
}

const AssetKind textKinds[] = {
    {".txt", LoadText}, {".csv", LoadText}, {".json", LoadText}, {".bytes", LoadText}, {".lua", LoadText, true}};

}  // namespace

AssetKind::AssetKind(std::string_view ending, Loader load, bool keepsEnding)
    : _ending(ending), _load(load), _keepsEnding(keepsEnding) {
    Kinds().push_back(this);
}

const AssetKind* AssetKind::OfFile(std::string_view fileName) {
    const AssetKind* best = nullptr;
    for (const AssetKind* kind : Kinds()) {
        // ".asset.yaml" would beat ".yaml"; among equal endings the first registered stays.
        if (fileName.ends_with(kind->_ending) && (!best || kind->_ending.size() > best->_ending.size())) best = kind;
    }
    return best;
}

// Expects a file name that OfFile matched to this kind, since the ending is cut off by length
// alone.
std::string AssetKind::AssetName(std::string_view fileName) const {
    if (!_keepsEnding) fileName.remove_suffix(_ending.size());
    return std::string(fileName);
}

}  // namespace Engine
