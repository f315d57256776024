// Reads the attributes of an SVG file's root element.
#include "engine/render/SvgHeader.h"

#include <cctype>
#include <charconv>
#include <string>

#include "base/Errors.h"

namespace Engine {
namespace {

// Looks attributes up in the plain text of the root element, without parsing the file as XML. A
// name counts only after white space, so a longer name that ends in the same letters does not
// match. The value runs to the next quote of the kind that opened it.
std::string_view AttributeText(std::string_view element, std::string_view name) {
    const std::string key = std::string(name) + "=";
    for (auto at = element.find(key); at != element.npos; at = element.find(key, at + 1)) {
        const std::string_view quoted = element.substr(at + key.size());
        if (!std::isspace(static_cast<unsigned char>(element[at - 1])) || quoted.empty()) continue;
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

}  // namespace

SvgHeader::SvgHeader(std::string_view bytes) {
    const auto start = bytes.find("<svg");
    // Packed picture data could hold these letters by chance, so a PNG keeps an empty root and
    // yields no numbers.
    if (start == bytes.npos || bytes.starts_with("\x89PNG")) return;
    _root = bytes.substr(start, bytes.find('>', start) - start);
}

std::vector<float> SvgHeader::Numbers(std::string_view attribute) const {
    std::string_view text = AttributeText(_root, attribute);
    if (text.ends_with("px")) text.remove_suffix(2);
    std::vector<float> numbers;
    for (auto at = text.find_first_not_of(" ,"); at != text.npos; at = text.find_first_not_of(" ,", at)) {
        // Parses straight into the new last element; "1, 2" gives 1 and 2.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) throw Base::FormatError("the attribute " + std::string(attribute) + " takes numbers");
        // A successful parse takes at least one character, so the loop moves on.
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

}  // namespace Engine
