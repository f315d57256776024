// Small components that change how a widget is drawn.
#pragma once

#include "engine/ui/Image.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

/// Drawn only where the masks above it are not: a layer with a hole in the shape of its mask.
class HoleImage : public Image {
public:
    Ref<Material> GetModifiedMaterial(Ref<Material> base) override;
};

/// Catches touches and draws nothing.
class UIRaycastTarget : public Graphic {
protected:
    void UpdateMaterial() override {}
};

/// A rectangle filled with a gradient.
class UIGradient : public Graphic {
public:
    enum class GradientDir { Horizontal, Vertical };

    const std::optional<Base::Gradient>& Gradient() const { return _gradient; }
    void SetGradient(std::optional<Base::Gradient> gradient);

protected:
    void OnPopulateMesh(MeshData& mesh) override;

private:
    void AddVertexPair(MeshData& mesh, float positionTime, float colorTime, Rect rect) const;
    static void AddQuad(MeshData& mesh, int start);

    std::optional<Base::Gradient> _gradient;
    GradientDir _gradientDir = GradientDir::Horizontal;
};

/// Squeezes the mesh into the left or lower half and mirrors it into the other.
class UIMirror : public MeshEffect {
public:
    void ModifyMesh(MeshData& mesh) override;

private:
    void Mirror(MeshData& mesh, float Vector3::* axis, float min, float length);

    bool _horizontal = false;
    bool _vertical = false;
    std::array<Vertex, 4> _quad{};
    int _quadIndex = 0;
};

/// Flips the mesh about the centre of its rectangle.
class UIFlip : public MeshEffect {
public:
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool flip);
    bool Vertical() const { return _veritical; }
    void SetVertical(bool flip);

    void ModifyMesh(MeshData& mesh) override;

private:
    bool _horizontal = false;
    bool _veritical = false;
};

}  // namespace App::UI::Utility

/// Lets a script put together the gradient of the `UIGradient` beside it. The gradient is always opaque.
class GradientController : public Component {
public:
    void InitGradient(int count);
    /// Ignored beyond the count.
    void AddGradient(float r, float g, float b, float a, float time);
    void CreateGradient();

private:
    List<GradientColorKey> _colorKeys;
    List<GradientAlphaKey> _alphaKeys;
    int _index = 0;
    Base::Gradient _gradient;
    /// Looked up on first need.
    Ref<App::UI::Utility::UIGradient> _uiGradient;
};
