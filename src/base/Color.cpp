// Colours and gradients.
#include "base/Color.h"

#include <charconv>

#include "base/Format.h"
#include "base/Text.h"

namespace Base {

namespace {

// Turns colours into text and back, converts between RGB and HSV, and samples gradients. Hex text
// goes through `Color32`, so its channels are whole bytes, while HSV and gradients work on the
// floats. `Sample` serves the colour and the alpha keys of a gradient alike. The names have values
// of their own: "green" is (0, 128, 0) here, but `Color::Green` has full green.
constexpr std::pair<std::string_view, Color32> NamedColors[] = {
    {"white", {255, 255, 255}}, {"black", {0, 0, 0}},      {"red", {255, 0, 0}},        {"green", {0, 128, 0}},
    {"lime", {0, 255, 0}},      {"blue", {0, 0, 255}},     {"yellow", {255, 255, 0}},   {"cyan", {0, 255, 255}},
    {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}}, {"purple", {128, 0, 128}},   {"brown", {165, 42, 42}},
    {"grey", {128, 128, 128}},  {"gray", {128, 128, 128}}, {"silver", {192, 192, 192}},
};

// Up to four digits mean one digit a channel, more mean two. Five digits fail because they give
// two channels, seven because one is left over.
std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / width;
    if (count < 3 || count > 4 || digits.size() % width != 0) return std::nullopt;
    // Three channels leave alpha at 255, opaque.
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        // Comparing the end pointer also refuses a pair such as "F?", of which the parser would
        // accept the first digit.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles the digit: 8 becomes 0x88, and F becomes 0xFF.
        if (width == 1) channels[i] *= 0x11;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

// Needs at least one key. The key before `next` is earlier than `time`, so the two blended times
// differ. Of two keys at 0.5, the first gives the value at 0.5 and the second starts the blend
// after it, which makes a hard edge.
template <class Key, class Value>
Value Sample(const List<Key>& keys, Value Key::* value, GradientMode mode, float time) {
    const int next = keys.FindIndex([&](const Key& key) { return key.Time >= time; });
    if (next < 0) return keys.Last().*value;
    if (next == 0 || mode == GradientMode::Fixed) return keys[next].*value;
    const Key& from = keys[next - 1];
    return from.*value + (keys[next].*value - from.*value) * Math::InverseLerp(from.Time, keys[next].Time, time);
}

}  // namespace

std::optional<Color> Color::TryParseHtml(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : NamedColors) {
        if (Strings::EqualsIgnoreCase(name, text)) return color;
    }
    return std::nullopt;
}

Color Color::ParseHtml(std::string_view text) {
    if (const auto color = TryParseHtml(text)) return *color;
    throw FormatError(Format("\"{0}\" is not a colour", text));
}

std::string Color::ToHtmlRgb() const {
    return ToHtmlRgba().substr(0, 6);
}

// The conversion to bytes clamps and rounds: 0.5 becomes 127.5, then 128, written "80".
std::string Color::ToHtmlRgba() const {
    const Color32 bytes = *this;
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

// Each channel is `value` minus a dip that depends on its place on the hue circle. At hue 0, red
// gets sector 5 and no dip, while green (3) and blue (1) get the full one.
Color Color::HsvToRgb(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        const float sector = Math::Repeat(shift + hue * 6, 6);
        return value - value * saturation * Math::Clamp01(Math::Min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

void Color::RgbToHsv(Color color, float& hue, float& saturation, float& value) {
    value = Math::Max(color.r, Math::Max(color.g, color.b));
    const float range = value - Math::Min(color.r, Math::Min(color.g, color.b));
    saturation = value > 0 ? range / value : 0;
    float sector = 0;
    // Greys have no hue; they keep 0 and avoid dividing by zero.
    if (range > 0) {
        sector = value == color.r   ? (color.g - color.b) / range
                 : value == color.g ? 2 + (color.b - color.r) / range
                                    : 4 + (color.r - color.g) / range;
    }
    // Brings negative sectors back into the circle: magenta gives -1, hence 5/6.
    hue = Math::Repeat(sector / 6, 1);
}

Color Gradient::Evaluate(float time) const {
    Color color = ColorKeys.IsEmpty() ? Color::White : Sample(ColorKeys, &GradientColorKey::Color, Mode, time);
    // Replaces the alpha that the colour keys gave.
    if (!AlphaKeys.IsEmpty()) color.a = Sample(AlphaKeys, &GradientAlphaKey::Alpha, Mode, time);
    return color;
}

}  // namespace Base
