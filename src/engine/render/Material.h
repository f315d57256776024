// Shaders by name, and materials: a shader with values for its properties.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Color.h"
#include "base/List.h"
#include "base/Map.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Texture;

enum class StencilCompare { Always, Equal, NotEqual };
enum class StencilOperation { Keep, Replace, Zero };

/// A draw that changes the stencil buffer leaves out its fully transparent pixels.
struct StencilState {
    int Reference = 0;
    StencilOperation Operation = StencilOperation::Keep;
    StencilCompare Compare = StencilCompare::Always;
    int ReadMask = 255;
    int WriteMask = 255;
    bool WritesColor = true;

    bool operator==(const StencilState&) const = default;
};

enum class ShaderKind { Plain, Additive, Grayscale, Outline, Progress, Flash, TintBlack, Shine };

/// One of the engine's looks; docs/drawing.md lists their names and properties.
class Shader : public Object {
public:
    Shader(std::string name, ShaderKind kind) : _name(std::move(name)), _kind(kind) {}

    /// Empty when there is none of that name.
    static Ref<Shader> Find(const std::string& name);
    static int PropertyToID(const std::string& name);

    const std::string& Name() const { return _name; }
    ShaderKind Kind() const { return _kind; }

private:
    std::string _name;
    ShaderKind _kind;
};

/// What a material does to a draw, with every property looked up.
struct MaterialEffect {
    ShaderKind Kind = ShaderKind::Plain;
    Color Tint{1, 1, 1, 1};
    /// The outline, flash or shine colour.
    Color EffectColor{0, 0, 0, 0};
    /// Greyness, progress, outline width or shine period.
    float Amount = 0;
};

class Material : public Asset {
public:
    explicit Material(Ref<Shader> shader = nullptr);

    /// The plain look; shared, so never change it.
    static Ref<Material> Default();
    Ref<Material> Clone() const;

    Ref<Shader> GetShader() const { return _shader; }
    /// Also resets the properties to the shader's defaults.
    void SetShader(Ref<Shader> shader);

    bool HasProperty(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    Color GetColor(const std::string& name) const;
    Color GetColor(int id) const;
    void SetColor(const std::string& name, Color value);
    void SetColor(int id, Color value);

    bool IsKeywordEnabled(const std::string& keyword) const;
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);

    MaterialEffect Effect() const;

    /// For mesh renderers; the others bring their own texture.
    Ref<Texture> MainTexture;
    /// When set, takes the place of the draw list's stencil state.
    std::optional<StencilState> Stencil;

private:
    Ref<Shader> _shader;
    Map<int, float> _floats;
    Map<int, Color> _colors;
    List<std::string> _keywords;
};

}  // namespace Engine
