// Draws batches with OpenGL ES 3.
#pragma once

#include <unordered_map>

#include "engine/render/Batcher.h"

namespace Engine {

/// Needs a current context for its whole life; its objects on the card go when that context does.
class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;

    /// Into the bound frame buffer.
    void Draw(Batcher& frame);
    Ref<Texture> DrawToTexture(Batcher& frame);

private:
    void SyncPages(TexturePages& pages);
    void BindPageFor(const TexturePages::Upload& upload);
    void DrawBatch(const Batch& batch);

    int _alphaCutoff = 0;
    std::unordered_map<int, unsigned> _pages;
};

}  // namespace Engine
