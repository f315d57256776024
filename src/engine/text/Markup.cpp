// The markup parser.
#include "engine/text/Markup.h"

#include <charconv>

#include "base/Text.h"

namespace Engine {
namespace {

// Walks the source once and gives out one styled character for each code point, line break tag or
// known sprite. A running look is changed by tags and copied into every character added; colours,
// sizes and alignments keep stacks of the values to return to, while the switches fall back to the
// style's own look. A tag handler that returns false leaves the text as it was written. The result
// points at the style's sprites, so the style has to outlive it.
constexpr char32_t ObjectMark = 0xFFFC;

std::string_view Unquoted(std::string_view value) {
    const auto first = value.find_first_not_of(" \"'");
    return first == value.npos ? "" : value.substr(first, value.find_last_not_of(" \"'") - first + 1);
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style) {
        // The rows of the alignment have three entries, so the remainder is the column:
        // BottomRight is 8, 8 % 3 = 2, and 2 / 2 puts lines at the right edge.
        _plain = {.Tint = style.Color,
                  .Alignment = float(int(style.Alignment) % 3) / 2,
                  .Bold = style.Bold,
                  .Italic = style.Italic};
        _look = _plain;
    }

    Markup Read(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            // Set before the tag is read, so that a sprite or line break made by a tag points at
            // its '<'.
            _look.SourceIndex = static_cast<int>(at);
            const auto end = _style.RichText && text[at] == '<' ? text.find('>', at) : text.npos;
            // When the tag is refused, only the '<' is shown and reading goes on right behind it.
            // In "<x<b>" the "<x" is therefore text and the "<b>" still works.
            if (end != text.npos && ApplyTag(text.substr(at + 1, end - at - 1))) {
                at = end + 1;
                continue;
            }
            const std::size_t start = at;
            const char32_t character = Strings::NextCodePoint(text, at);
            // Dropped so that "\r\n" makes one line break.
            if (character != '\r') Add(character);
            // Takes the source bytes of plain characters only; sprites and line break tags raise
            // the link's count but add no text.
            if (_inLink) _result.Links.Last().Text += text.substr(start, at - start);
        }
        return std::move(_result);
    }

private:
    StyledCharacter& Add(char32_t character) {
        if (_inLink) ++_result.Links.Last().CharacterCount;
        _look.Character = character;
        return _result.Characters.emplace_back(_look);
    }

    /// False for what is no tag.
    bool ApplyTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        if (tag.starts_with('#')) return OpenColor(tag);
        const auto split = tag.find_first_of("= ");
        const std::string_view name = tag.substr(0, split);
        // For sprite name="x" the split is at the space, which leaves name="x here once the outer
        // quote is trimmed. AddSprite splits that again.
        const std::string_view value = split == tag.npos ? "" : Unquoted(tag.substr(split + 1));

        if (name == "color") return closes ? Pop(_colors, _look.Tint) : OpenColor(value);
        if (name == "size") return closes ? Pop(_scales, _look.Scale) : OpenSize(value);
        if (name == "align") return closes ? Pop(_alignments, _look.Alignment) : OpenAlign(value);
        if (name == "alpha") return SetAlpha(value);
        if (name == "sprite") return AddSprite(value);
        if (name == "br") {
            Add('\n');
            return true;
        }
        if (name == "link") {
            // Links do not nest: opening another starts a new entry, and the earlier one stops
            // growing.
            _inLink = !closes;
            if (_inLink)
                _result.Links.Add({.Id = std::string(value), .FirstCharacter = int(_result.Characters.size())});
            return true;
        }
        return value.empty() && Switch(name, !closes);
    }

    bool Switch(std::string_view name, bool on) {
        constexpr std::pair<std::string_view, bool StyledCharacter::*> Switches[] = {
            {"b", &StyledCharacter::Bold},
            {"i", &StyledCharacter::Italic},
            {"u", &StyledCharacter::Underline},
            {"s", &StyledCharacter::Strike},
            {"nobr", &StyledCharacter::NoBreak}};
        for (const auto& [tag, field] : Switches) {
            if (tag != name) continue;
            // Closing a tag cannot take away what the style itself asks for. Nothing is counted,
            // so one closing tag ends several opening ones.
            _look.*field = on || _plain.*field;
            return true;
        }
        return false;
    }

    template <class T>
    static bool Pop(List<T>& stack, T& current) {
        // A closing tag without a partner changes nothing, but is still hidden.
        if (!stack.IsEmpty()) current = stack.TakeLast();
        return true;
    }

    template <class T>
    static bool Push(List<T>& stack, T& current, T value) {
        stack.Add(std::exchange(current, value));
        return true;
    }

    bool OpenColor(std::string_view value) {
        const auto color = Color::TryParseHtml(value);
        // Multiplied so that a faded label fades its coloured parts too: an opaque tag colour in a
        // style of alpha 0.5 gets 0.5.
        return color && Push(_colors, _look.Tint, color->WithAlpha(color->a * _style.Color.a));
    }

    bool SetAlpha(std::string_view value) {
        const auto color =
            value.size() == 3 ? Color::TryParseHtml("#000000" + std::string(value.substr(1))) : std::nullopt;
        // Changes the current tint without a stack, so closing an enclosing colour tag also undoes
        // it.
        if (color) _look.Tint.a = color->a * _style.Color.a;
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool isRelative = value.starts_with('+') || value.starts_with('-');
        // from_chars accepts a minus but no plus.
        if (value.starts_with('+')) value.remove_prefix(1);
        float number = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) return false;
        // Sizes count from the style's font size, not from the enclosing tag. At size 36, "+12"
        // gives 12 / 36 + 1 = 1.33, "-50%" gives 0.5 and "2em" gives 2.
        const float scale = value.ends_with('%')    ? number / 100
                            : value.ends_with("em") ? number
                                                    : number / _style.FontSize;
        // A font size of 0 makes the quotient infinite or no number, and the tag is then shown as
        // text.
        return std::isfinite(scale) && Push(_scales, _look.Scale, std::max(scale + (isRelative ? 1 : 0), 0.0f));
    }

    bool OpenAlign(std::string_view value) {
        if (value != "left" && value != "center" && value != "right") return false;
        return Push(_alignments, _look.Alignment, value == "left" ? 0 : value == "center" ? 0.5f : 1);
    }

    /// A sprite that the style lacks shows as nothing.
    bool AddSprite(std::string_view value) {
        Ref<Sprite> sprite;
        if (value.starts_with("name=")) {
            const std::string_view name = Unquoted(value.substr(value.find('=') + 1));
            sprite = _style.Sprites.Find([&](const Ref<Sprite>& one) { return one && one->Name() == name; });
        } else {
            if (value.starts_with("index=")) value = Unquoted(value.substr(value.find('=') + 1));
            int index = 0;
            if (std::from_chars(value.data(), value.data() + value.size(), index).ec != std::errc()) return false;
            if (_style.Sprites.HasIndex(index)) sprite = _style.Sprites[index];
        }
        // The picture is set on the added character alone, so the running look never carries it on
        // to the next.
        if (sprite) Add(ObjectMark).Picture = sprite.Get();
        return true;
    }

    const TextStyle& _style;
    StyledCharacter _plain;
    StyledCharacter _look;
    List<Color> _colors;
    List<float> _scales;
    List<float> _alignments;
    bool _inLink = false;
    Markup _result;
};

}  // namespace

Markup Markup::Parse(std::string_view text, const TextStyle& style) {
    return Parser(style).Read(text);
}

}  // namespace Engine
