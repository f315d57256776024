// Named rectangles of a texture.
#include "battle/units/AtlasData.h"

#include "engine/render/Texture.h"

namespace App::GamePlay {

AtlasData::AtlasData(std::string name, Base::Rect rect, Ref<Texture> texture)
    : Name(std::move(name)), Rect(rect), Res(std::move(texture)) {
    SetUnit();
}

void AtlasData::SetUnit() {
    const Vector2 size = Vector2Int(Res->Width(), Res->Height());
    // Dividing by the texture size turns pixels into fractions: a 64 by 32 rectangle at (128, 0)
    // of a 256 by 128 texture gets position (0.5, 0) and size (0.25, 0.25).
    UnitRect = {Rect.Position() / size, Rect.Size() / size};
}

Ref<AtlasData> AtlasDataAsset::GetData(const std::string& name) const {
    return Datas.Find([&](const Ref<AtlasData>& data) { return data->Name == name; });
}

}  // namespace App::GamePlay
