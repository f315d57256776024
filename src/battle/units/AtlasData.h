// Named rectangles of a texture, from which the damage numbers are cut.
#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Prelude.h"

namespace Engine {
class Texture;
}

namespace App::GamePlay {

class AtlasData : public Object {
public:
    AtlasData() = default;
    AtlasData(std::string name, Base::Rect rect, Ref<Texture> texture);

    /// Works out `UnitRect` from `Rect` and the size of `Res`.
    void SetUnit();

    std::string Name;
    /// In pixels.
    Base::Rect Rect;
    Ref<Texture> Res;
    /// In fractions of the texture.
    Base::Rect UnitRect;
};

class AtlasDataAsset : public Asset {
public:
    /// The first entry of that name; empty when there is none.
    Ref<AtlasData> GetData(const std::string& name) const;

    List<Ref<AtlasData>> Datas;
};

}  // namespace App::GamePlay
