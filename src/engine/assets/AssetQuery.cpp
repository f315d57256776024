// The class that a caller wants an asset as.
#include "engine/assets/AssetQuery.h"

#include "engine/assets/Asset.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

// Decides whether an object is of the wanted class, by reflected type, by the cast stored in Of,
// or, with neither, by accepting anything but null. Select applies this to an asset and its parts.
bool AssetQuery::Matches(Object* object) const {
    if (!object) return false;
    return _type ? _type->CastFrom(object) != nullptr : !_test || _test(object);
}

List<Ref<Object>> AssetQuery::Select(const Ref<Object>& asset) const {
    List<Ref<Object>> candidates{asset};
    if (const Ref<Asset> whole = As<Asset>(asset)) candidates.AddRange(whole->SubAssets());
    const Ref<GameObject> top = As<GameObject>(asset);
    // Components are offered only when the template itself does not match.
    if (top && !Matches(top.Get())) candidates.AddRange(top->Components());
    return candidates.Where([this](const Ref<Object>& candidate) { return Matches(candidate.Get()); });
}

std::string AssetQuery::TypeName() const {
    if (_type) return _type->Name();
    const std::string name = Demangle(_typeName);
    // Without a colon, `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Engine
