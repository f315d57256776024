// Finds room for rectangles on a square page.
#include "engine/render/ShelfPacker.h"

namespace Engine {

// Puts each rectangle on the lowest shelf that can hold it, and opens a new shelf when that one is
// missing or too tall.
std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Height >= height && shelf.Used + width <= _side;
        if (fits && (!best || shelf.Height < best->Height)) best = &shelf;
    }
    // For a height of 10, a shelf up to 15 is good enough. A taller one is still used when no new
    // shelf fits.
    const bool isWasteful = !best || best->Height > height * 3 / 2;
    if (isWasteful && width <= _side && _usedHeight + height <= _side) {
        best = &_shelves.emplace_back(Shelf{_usedHeight, height, 0});
        _usedHeight += height;
    }
    if (!best) return std::nullopt;
    best->Used += width;
    return Spot{best->Used - width, best->Y};
}

}  // namespace Engine
