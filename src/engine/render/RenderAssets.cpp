// The content files of pictures, materials and fonts.
#include "base/Files.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentReader.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

// Ties file suffixes to the loaders that build objects from them. Pictures are made from the raw
// bytes, while materials and fonts are described by data nodes. A material gets its shader first,
// because its other entries are checked against that shader. Unknown names are reported on the
// node that holds them.
Ref<Object> LoadPicture(const AssetSource& source) {
    return Sprite::FromFile(source.Bytes);
}

void SetMaterialEntry(Material& material, const DataNode& entry, ContentReader& reader) {
    // These two keys are tested before the shader's properties, so a property called `texture` or
    // `keywords` cannot be set from a file.
    if (entry.Key == "texture") {
        material.MainTexture = reader.LoadAsset<Texture>(entry);
    } else if (entry.Key == "keywords") {
        for (const std::string& keyword : reader.ReadAs<List<std::string>>(entry)) material.EnableKeyword(keyword);
    } else if (!material.HasProperty(entry.Key)) {
        entry.Fail("the shader " + material.GetShader()->Name() + " has no property " + entry.Key);
    } else if (entry.IsList() || entry.AsText().starts_with('#')) {
        // A list or a text such as "#ff0000" is a color; anything else has to be a number.
        material.SetColor(entry.Key, reader.ReadAs<Color>(entry));
    } else {
        material.SetFloat(entry.Key, entry.AsFloat());
    }
}

Ref<Object> LoadMaterial(const AssetSource& source) {
    const DataNode& name = source.Data.At("shader");
    const Ref<Shader> shader = Shader::Find(name.AsText());
    if (!shader) name.Fail("there is no shader " + name.AsText());
    auto material = New<Material>(shader);
    for (const DataNode& entry : source.Data.Items) {
        // Compares addresses to leave out the very node that named the shader.
        if (&entry != &name) SetMaterialEntry(*material, entry, source.Reader);
    }
    return material;
}

Ref<Object> LoadFont(const AssetSource& source) {
    const DataNode& name = source.Data.At("installed");
    for (const std::string& path : Font::InstalledPaths()) {
        // The file name without its extension has to match exactly, including case.
        if (Path::FileNameWithoutExtension(path) == name.AsText()) return New<Font>(path);
    }
    name.Fail("the font " + name.AsText() + " is not installed");
}

const AssetKind svgPictures(".svg", LoadPicture);
const AssetKind pngPictures(".png", LoadPicture);
const AssetKind materials(".mat.yaml", LoadMaterial);
const AssetKind fonts(".font.yaml", LoadFont);

}  // namespace
}  // namespace Engine
