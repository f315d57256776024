// Decides where on the graphics card each texture lives.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Pictures join one shared page as they are first drawn; large ones and glyph pages get a page of their own.
/// Knows nothing of the card itself: it only lists the work for the device.
class TexturePages {
public:
    static constexpr int SharedPage = 1;
    static constexpr int SharedSide = 4096;
    static constexpr int MipLevels = 4;
    /// Repeats a picture's edge, one pixel wide at the smallest mip level; places are multiples of it.
    static constexpr int Padding = 1 << (MipLevels - 1);

    struct Place {
        int Page = 0;
        int PageWidth = 0;
        int PageHeight = 0;
        /// With the padding, from the top left.
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        /// Page coordinate = origin + texture coordinate * scale.
        float OriginU = 0;
        float OriginV = 0;
        float ScaleU = 0;
        float ScaleV = 0;
    };

    struct Upload {
        Ref<Texture> Source;
        Place Target;
    };

    /// Forgets what is no longer drawn.
    void BeginFrame();
    Place Locate(Texture& texture);

    /// The device frees these pages, then makes these uploads, and empties both lists.
    std::vector<int> DroppedPages;
    std::vector<Upload> Uploads;

private:
    struct Entry {
        Place Where;
        int LastFrame = 0;
        int Revision = -1;
    };

    Place Allocate(const Texture& texture);
    bool IsWorthRepacking() const;

    std::unordered_map<std::uint64_t, Entry> _entries;
    ShelfPacker _packer{SharedSide};
    bool _overflowed = false;
    int _lastPage = SharedPage;
    int _frame = 0;
};

}  // namespace Engine
