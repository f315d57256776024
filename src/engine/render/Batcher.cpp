// Turns meshes and materials into vertices and batches.
#include "engine/render/Batcher.h"

#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Gathers a frame into shared vertex and index lists plus a list of batches, with the cameras
// first and the overlay last. SubmitView sets the matrix, resets the draw state and passes the
// ordered renderers this object as their draw list. Draw must open or extend a batch before Append
// adds geometry, because Append counts its indices into the last batch. Edges and silhouettes are
// appended before the face so that they lie behind it.
constexpr int SilhouetteCopies = 12;
constexpr float OverlayDepth = 10000;

/// A slanted band crosses the picture in the first part of each period.
float ShineBand(Vector2 uv, float period) {
    constexpr float Slant = 0.5f, HalfWidth = 0.18f, Travel = 4;
    const float phase = period > 0 ? std::fmod(Time::UnscaledSeconds() / period, 1.0f) : 0;
    // Gives 0 in the middle of the band and 1 or -1 at its borders. At phase 0 the whole picture
    // is at 1 or more, so nothing shows; the last corner, (1, 0), reaches -1 at phase 1.86 / 4 =
    // 0.465, and the rest of the period is a pause.
    return (uv.x + (1 - uv.y) * Slant + HalfWidth - phase * Travel) / HalfWidth;
}

BatchVertex LookOf(const MaterialEffect& effect) {
    BatchVertex look{};
    const Color color = effect.EffectColor;
    if (effect.Kind == ShaderKind::Additive) look.Additive = 1;
    if (effect.Kind == ShaderKind::Grayscale) look.Gray = Math::Clamp01(effect.Amount);
    if (effect.Kind == ShaderKind::Flash || effect.Kind == ShaderKind::Shine) look.Flash = color;
    if (effect.Kind == ShaderKind::TintBlack) {
        const float strength = std::max({color.r, color.g, color.b});
        // Splits the colour into a full-bright hue and a strength: (0.2, 0.1, 0) becomes (1, 0.5,
        // 0) with alpha 0.2. Black is left out, as it would divide by zero.
        if (strength > 0) look.Flash = (color / strength).WithAlpha(strength);
    }
    return look;
}

// Page 0 means none is needed yet, so it goes with any other: 0 and 3 can share, 2 and 3 cannot.
bool CanShare(int page, int other) {
    return page == 0 || other == 0 || page == other;
}

}  // namespace

/// One copy of a mesh: outlines are further copies behind it.
struct Batcher::Pass {
    Matrix4 LocalToClip;
    TexturePages::Place Place;
    MaterialEffect Effect;
    BatchVertex Look;
    Color Tint;
    Vector2 Offset;
};

void Batcher::BuildFrame() {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    Pages.BeginFrame();
    Background = Color::Black;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->ClearsColor) {
            Background = camera->BackgroundColor;
            // Whatever earlier cameras queued would be painted over. Their vertices and indices
            // may stay, since later batches start at the current end of the index list.
            Batches.clear();
        }
        SubmitView(camera.Get(), camera->ProjectionMatrix() * camera->WorldToCameraMatrix());
    }
    SubmitView(nullptr,
               Matrix4::Ortho(0, float(Screen::Width()), 0, float(Screen::Height()), -OverlayDepth, OverlayDepth));
}

void Batcher::SubmitView(const Camera* camera, const Matrix4& worldToClip) {
    _worldToClip = worldToClip;
    // Keeps a clip, stencil or tint left by one view from leaking into the next.
    State = {};
    SubmitInOrder(TopLevelRenderers(camera), *this);
}

void Batcher::Draw(const MeshData& mesh, const Matrix4& localToWorld, Texture* texture, const Material* material,
                   const TextOutline& outline) {
    const Batch::Scissor clip = CurrentScissor();
    // Leaving here keeps unseen meshes from claiming a texture page or splitting a batch.
    if (mesh.IsEmpty() || clip[2] <= 0 || clip[3] <= 0) return;
    if (!texture) texture = Texture::White().Get();
    const MaterialEffect effect = material ? material->Effect() : MaterialEffect();
    Pass face{_worldToClip * localToWorld, Pages.Locate(*texture), effect, LookOf(effect), State.Tint * effect.Tint};

    const bool isText = texture->PixelFormat() == TextureFormat::DistanceField;
    // Glyphs and pictures use separate page slots, so text and images can share one batch.
    OpenBatch({.PicturePage = isText ? 0 : face.Place.Page,
               .GlyphPage = isText ? face.Place.Page : 0,
               .Clip = clip,
               .Stencil = material && material->Stencil ? *material->Stencil : State.Stencil});
    if (isText) {
        AppendEdges(mesh, face, outline);
        face.Look.GlyphEdge = GlyphAtlas::ValueAt(0);
    } else if (effect.Kind == ShaderKind::Outline) {
        AppendSilhouettes(mesh, face);
    }
    Append(mesh, face);
}

Batch::Scissor Batcher::CurrentScissor() const {
    if (!State.Clip) return {0, 0, Screen::Width(), Screen::Height()};
    const auto toPixels = [&](Vector2 world) {
        // Clip space runs from -1 to 1, the viewport from 0 to 1. Clamping keeps the rectangle on
        // the screen; one wholly to the side gets no width, and Draw skips it.
        const Vector2 viewport = (_worldToClip.MultiplyPoint(world).XY() + Vector2::One) / 2;
        return Vector2Int::RoundToInt(
            {Math::Clamp01(viewport.x) * float(Screen::Width()), Math::Clamp01(viewport.y) * float(Screen::Height())});
    };
    const Vector2Int min = toPixels(State.Clip->Min()), max = toPixels(State.Clip->Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Batcher::OpenBatch(const Batch& wanted) {
    // Only the last batch may grow, because joining an earlier one would change the drawing order.
    Batch* last = Batches.empty() ? nullptr : &Batches.back();
    if (last && last->Clip == wanted.Clip && last->Stencil == wanted.Stencil &&
        CanShare(last->PicturePage, wanted.PicturePage) && CanShare(last->GlyphPage, wanted.GlyphPage)) {
        // The pages are equal or one of them is 0, so the larger is the one in use.
        last->PicturePage = std::max(last->PicturePage, wanted.PicturePage);
        last->GlyphPage = std::max(last->GlyphPage, wanted.GlyphPage);
        return;
    }
    Batches.emplace_back(wanted).FirstIndex = static_cast<int>(Indices.size());
}

void Batcher::AppendEdges(const MeshData& mesh, const Pass& face, const TextOutline& outline) {
    Pass edge = face;
    edge.Look.GlyphEdge = GlyphAtlas::ValueAt(std::clamp(outline.Width, 0.0f, TextOutline::MaxWidth));
    edge.Look.Flash = outline.Color.WithAlpha(1);
    edge.Tint.a *= outline.Color.a;
    if (outline.Width > 0) Append(mesh, edge);
    // The drop copy keeps the outline's width and colour and moves down in the mesh's own space.
    // With width 0 and a drop of 2, it is the only copy added.
    edge.Offset = {0, -outline.Drop};
    if (outline.Drop != 0) Append(mesh, edge);
}

void Batcher::AppendSilhouettes(const MeshData& mesh, const Pass& face) {
    Pass silhouette = face;
    silhouette.Look.Flash = face.Effect.EffectColor.WithAlpha(1);
    silhouette.Tint.a *= face.Effect.EffectColor.a;
    for (int copy = 0; copy < SilhouetteCopies; ++copy) {
        // Twelve copies stand 30 degrees apart on a circle of radius Amount: copy 3 is at 90
        // degrees, straight up.
        const float angle = 2 * Math::Pi * float(copy) / SilhouetteCopies;
        silhouette.Offset = Vector2(std::cos(angle), std::sin(angle)) * face.Effect.Amount;
        Append(mesh, silhouette);
    }
}

void Batcher::Append(const MeshData& mesh, const Pass& pass) {
    // Checked before any vertex or index is added, so a faulty mesh cannot make the list point at
    // another mesh's vertices.
    if (const std::uint32_t highest = std::ranges::max(mesh.Indices); highest >= mesh.Vertices.size()) {
        ThrowBadIndex(static_cast<int>(highest), mesh.VertexCount());
    }
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    // Mesh indices count from 0, so they are shifted past the vertices already there: with 100
    // present, index 2 becomes 102.
    for (const std::uint32_t index : mesh.Indices) Indices.push_back(first + index);
    Batches.back().IndexCount += static_cast<int>(mesh.Indices.size());

    const TexturePages::Place& place = pass.Place;
    for (const Vertex& vertex : mesh.Vertices) {
        BatchVertex& added = Vertices.emplace_back(pass.Look);
        const Vector4 position = pass.LocalToClip * Vector4(vertex.Position + pass.Offset, 1);
        // w is kept undivided, as perspective-correct interpolation needs it.
        added.ClipPosition = {position.x, position.y, position.z, position.w};
        added.Uv = {place.OriginU + vertex.Uv.x * place.ScaleU, place.OriginV + vertex.Uv.y * place.ScaleV};
        added.Tint = pass.Tint * vertex.Color;
        // Uses the mesh's own u, not its place on the page: with Amount 0.3, u = 0.5 gives -0.2
        // and is not drawn.
        if (pass.Effect.Kind == ShaderKind::Progress) added.Cut = pass.Effect.Amount - vertex.Uv.x;
        if (pass.Effect.Kind == ShaderKind::Shine) added.FlashBand = ShineBand(vertex.Uv, pass.Effect.Amount);
    }
}

}  // namespace Engine
