#include "foundation/extend/ValueExtend.h"

#include "base/Parse.h"
#include "foundation/Static.h"

using namespace Base;

namespace {

Oxbow::Static<std::string> stringBuilder;

}  // namespace

std::string& StringExtend::Builder() {
    stringBuilder->clear();
    return *stringBuilder;
}

std::string& StringExtend::Append(std::string text, std::string second) {
    return Builder().append(text).append(second);
}

std::string& StringExtend::Append(std::string text, int number) {
    return Append(std::move(text), std::to_string(number));
}

float StringExtend::ToFloat(const std::optional<std::string>& text) {
    return text ? ParseFloat(*text) : 0;
}

int StringExtend::ToInt(const std::optional<std::string>& text) {
    return text ? ParseInt(*text) : 0;
}

Color ColorExtend::HtmlString2Color(const std::string& text) {
    // Only digit pairs: a short form such as "#F00" cannot be read here.
    if (text.starts_with('#') && text.size() != 7 && text.size() != 9) return Color::White;
    return Color::TryParseHtml(text).value_or(Color::White);
}

Vector2 Vector2Extend::Rotate(Vector2 vector, float degrees) {
    const float sine = Math::Sin(degrees * Math::Deg2Rad);
    const float cosine = Math::Cos(degrees * Math::Deg2Rad);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}
