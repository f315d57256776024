// Joins the meshes of a frame into as few draw calls as their states allow.
#pragma once

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/TexturePages.h"

namespace Engine {

/// Every look is a value on the vertex, so neither materials nor cameras nor text split a batch.
struct BatchVertex {
    std::array<float, 4> ClipPosition;
    std::array<float, 2> Uv;
    Color32 Tint;
    /// The colour is blended towards this one by its alpha...
    Color32 Flash{0, 0, 0, 0};
    /// ...less and less as this goes from 0 to 1 or -1.
    float FlashBand = 0;
    float Gray = 0;
    float Additive = 0;
    /// Nothing is drawn where this is below 0.
    float Cut = 1;
    /// For glyphs, the distance value at which the shape ends; 0 for pictures.
    float GlyphEdge = 0;
};

struct Batch {
    /// x, y, width and height in pixels from the lower left.
    using Scissor = std::array<int, 4>;

    /// 0 while no mesh of the batch needs one.
    int PicturePage = 0;
    int GlyphPage = 0;
    Scissor Clip{};
    StencilState Stencil;
    int FirstIndex = 0;
    int IndexCount = 0;
};

/// Touches no graphics card; a `GlDevice` draws the result.
class Batcher : public DrawList {
public:
    /// Starts afresh and gathers what all cameras and the overlay show.
    void BuildFrame();

    void Draw(const MeshData& mesh, const Matrix4& localToWorld, Texture* texture, const Material* material,
              const TextOutline& outline) override;

    Color Background;
    std::vector<BatchVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
    TexturePages Pages;

private:
    struct Pass;

    void SubmitView(const Camera* camera, const Matrix4& worldToClip);
    Batch::Scissor CurrentScissor() const;
    void OpenBatch(const Batch& wanted);
    void AppendEdges(const MeshData& mesh, const Pass& face, const TextOutline& outline);
    void AppendSilhouettes(const MeshData& mesh, const Pass& face);
    void Append(const MeshData& mesh, const Pass& pass);

    Matrix4 _worldToClip;
};

}  // namespace Engine
