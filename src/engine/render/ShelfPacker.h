// Finds room for rectangles on a square page.
#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// Fills rows of similar height from the left. Room is given back only all at once, by making a new packer.
class ShelfPacker {
public:
    struct Spot {
        int X = 0;
        int Y = 0;
    };

    explicit ShelfPacker(int side) : _side(side) {}

    /// Empty when the page has no room.
    std::optional<Spot> Place(int width, int height);

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    int _side;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace Engine
