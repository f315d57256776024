// Colours and gradients.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Math.h"

namespace Base {

/// Channels from 0 to 1; alpha is not multiplied in.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the common colour names.
    static std::optional<Color> TryParseHtml(std::string_view text);
    /// Throws `FormatError`.
    static Color ParseHtml(std::string_view text);
    /// "RRGGBB" and "RRGGBBAA", without "#".
    std::string ToHtmlRgb() const;
    std::string ToHtmlRgba() const;
    std::string ToString() const;

    /// All three from 0 to 1.
    static Color HsvToRgb(float hue, float saturation, float value);
    static void RgbToHsv(Color color, float& hue, float& saturation, float& value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

/// One byte a channel. Converts to and from `Color` by itself.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) { return Color::Lerp(from, to, t); }
    /// Rounds to the nearest byte, a half upwards; out of range clamps.
    static constexpr std::uint8_t ToByte(float channel) {
        if (!(channel > 0)) return 0;
        if (channel >= 1) return 255;
        float scaled = channel * 255;
        auto whole = static_cast<std::uint8_t>(scaled);
        return scaled - whole >= 0.5f ? static_cast<std::uint8_t>(whole + 1) : whole;
    }
};

struct GradientColorKey {
    Base::Color Color = Base::Color::White;
    float Time = 0;
};

struct GradientAlphaKey {
    float Alpha = 1;
    float Time = 0;
};

enum class GradientMode { Blend, Fixed };

/// Keys are in order of time. White without colour keys; without alpha keys, the colour keys give the alpha.
struct Gradient {
    List<GradientColorKey> ColorKeys;
    List<GradientAlphaKey> AlphaKeys;
    /// `Fixed` takes the first key at or after the time.
    GradientMode Mode = GradientMode::Blend;

    Color Evaluate(float time) const;
};

}  // namespace Base
