// Reads the attributes of an SVG file's root element without parsing the picture.
#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class SvgHeader {
public:
    /// Keeps a view of the bytes.
    explicit SvgHeader(std::string_view bytes);

    bool IsSvg() const { return !_root.empty(); }
    /// Empty when the attribute is absent. Throws `FormatError` when it holds anything but numbers.
    std::vector<float> Numbers(std::string_view attribute) const;

private:
    std::string_view _root;
};

}  // namespace Engine
