// The two ways in which a cell holds a colour.
#include "config/ColorConfig.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "foundation/extend/ValueExtend.h"

// Turns cell text into colours, giving a default colour instead of an error for text that cannot
// be read.
ColorConfig ColorConfig::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, '|');
    if (parts.Count() != 3 && parts.Count() != 4) return {};
    try {
        const List<float> channels = parts.Select(ParseFloat);
        // Three parts get an alpha of 1: "1|0.5|0" becomes (1, 0.5, 0, 1).
        return {Color(channels[0], channels[1], channels[2], channels.HasIndex(3) ? channels[3] : 1)};
    } catch (const Error& error) {
        Log::Error("Parsing color config failed with exception:{0}", error.what());
        return {};
    }
}

ColorHexConfig ColorHexConfig::Parse(std::string_view text) {
    // Puts the optional hash back, so "FF0000" is parsed as "#FF0000".
    const std::string html = (text.starts_with('#') ? "" : "#") + std::string(text);
    return {ColorExtend::HtmlString2Color(html)};
}
