// The table of shaders, and material properties.
#include "engine/render/Material.h"

namespace Engine {
namespace {

// Keeps the table that links shader names to a kind and its default properties, and the materials
// that hold values for them. SetShader fills a material from its shader's row, setters overwrite
// the values, and Effect reads them back through the same row into a plain struct. Property names
// become numbers through PropertyToID, so access by name and by id reaches the same value.
constexpr const char* TintProperty = "_Color";
constexpr const char* OutlineKeyword = "_OUTLINEENABLED";

// A null property name means that the look has no such setting, and SetShader and Effect then skip
// it.
struct ShaderRow {
    const char* Name;
    ShaderKind Kind;
    const char* AmountProperty = nullptr;
    float Amount = 0;
    const char* ColorProperty = nullptr;
    Color EffectColor{0, 0, 0, 0};
};

// The first row is the fallback for a material without a shader. Each kind needs a row, because
// RowOf does not check its result, and rows of the same kind should agree, because it returns the
// first.
const ShaderRow ShaderRows[] = {
    {"Sprites/Default", ShaderKind::Plain},
    {"UI/Default", ShaderKind::Plain},
    {"Sprites/Additive", ShaderKind::Additive},
    {"UI/SpriteGrayscale", ShaderKind::Grayscale, "_EffectAmount", 1},
    {"Sprites/Outline", ShaderKind::Outline, "_OutlineWidth", 0.05f, "_OutlineColor", {1, 1, 1, 1}},
    {"Sprites/Progress", ShaderKind::Progress, "_Progress", 1},
    {"Sprites/Flash", ShaderKind::Flash, nullptr, 0, "_Black", {1, 1, 1, 0}},
    {"Skeleton/TintBlack", ShaderKind::TintBlack, nullptr, 0, "_Black", {0, 0, 0, 0}},
    {"UI/Shine", ShaderKind::Shine, "_Period", 2.5f, "_ShineColor", {1, 1, 1, 0.6f}},
};

const ShaderRow& RowOf(ShaderKind kind) {
    return *std::ranges::find(ShaderRows, kind, &ShaderRow::Kind);
}

}  // namespace

Ref<Shader> Shader::Find(const std::string& name) {
    for (const ShaderRow& row : ShaderRows) {
        if (name == row.Name) return New<Shader>(name, row.Kind);
    }
    return nullptr;
}

int Shader::PropertyToID(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
    // Ids count from 1 in the order the names are first asked for, and a known name keeps its
    // number. They can differ between runs, so they must not be saved.
    return ids.try_emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

Material::Material(Ref<Shader> shader) {
    SetShader(std::move(shader));
}

Ref<Material> Material::Default() {
    static const Ref<Material> material = New<Material>();
    return material;
}

Ref<Material> Material::Clone() const {
    return New<Material>(*this);
}

// Keywords, the main texture and the stencil state stay as they were.
void Material::SetShader(Ref<Shader> shader) {
    _shader = shader ? std::move(shader) : Shader::Find(ShaderRows[0].Name);
    _floats.Clear();
    _colors.Clear();
    const ShaderRow& row = RowOf(_shader->Kind());
    SetColor(TintProperty, Color{1, 1, 1, 1});
    if (row.AmountProperty) SetFloat(row.AmountProperty, row.Amount);
    if (row.ColorProperty) SetColor(row.ColorProperty, row.EffectColor);
}

bool Material::HasProperty(const std::string& name) const {
    const int id = Shader::PropertyToID(name);
    // Also true for a value that was set from code and that the shader does not use.
    return _floats.ContainsKey(id) || _colors.ContainsKey(id);
}

float Material::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToID(name));
}
float Material::GetFloat(int id) const {
    // An unset property reads as 0 and is not added.
    return _floats.ContainsKey(id) ? _floats[id] : 0;
}
void Material::SetFloat(const std::string& name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void Material::SetFloat(int id, float value) {
    _floats.Set(id, value);
}

Color Material::GetColor(const std::string& name) const {
    return GetColor(Shader::PropertyToID(name));
}
Color Material::GetColor(int id) const {
    return _colors.ContainsKey(id) ? _colors[id] : Color{0, 0, 0, 0};
}
void Material::SetColor(const std::string& name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
void Material::SetColor(int id, Color value) {
    _colors.Set(id, value);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return _keywords.Contains(keyword);
}
void Material::DisableKeyword(const std::string& keyword) {
    _keywords.Remove(keyword);
}

void Material::EnableKeyword(const std::string& keyword) {
    // Keeps each keyword in the list once.
    if (!IsKeywordEnabled(keyword)) _keywords.Add(keyword);
}

MaterialEffect Material::Effect() const {
    const ShaderRow& row = RowOf(_shader->Kind());
    MaterialEffect effect{.Kind = row.Kind, .Tint = GetColor(TintProperty)};
    if (row.AmountProperty) effect.Amount = GetFloat(row.AmountProperty);
    if (row.ColorProperty) effect.EffectColor = GetColor(row.ColorProperty);
    // An outline shows only while its keyword is on. The tint still applies without it.
    if (row.Kind == ShaderKind::Outline && !IsKeywordEnabled(OutlineKeyword)) effect.Kind = ShaderKind::Plain;
    return effect;
}

}  // namespace Engine
