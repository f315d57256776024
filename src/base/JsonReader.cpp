// Reads JSON text.
#include <charconv>

#include "base/Json.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Base {

namespace {

/// Keeps hostile input from overflowing the stack.
constexpr int DeepestNesting = 128;

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : _text(text), _rest(Strings::WithoutByteOrderMark(text)) {}

    Json ReadDocument() {
        Json value = ReadValue(0);
        SkipBlanks();
        if (!_rest.empty()) Fail("the end of the text");
        return value;
    }

private:
    Json ReadValue(int depth) {
        if (depth > DeepestNesting) Fail("less nesting");
        if (Take("{")) return ReadObject(depth);
        if (Take("[")) return ReadArray(depth);
        if (Take("\"")) return ReadString();
        if (Take("true")) return true;
        if (Take("false")) return false;
        if (Take("null")) return nullptr;
        return ReadNumber();
    }

    JsonObject ReadObject(int depth) {
        JsonObject members;
        if (Take("}")) return members;
        do {
            Expect("\"");
            const std::string key = ReadString();
            Expect(":");
            members.Set(key, ReadValue(depth + 1));
        } while (Take(","));
        Expect("}");
        return members;
    }

    JsonArray ReadArray(int depth) {
        JsonArray items;
        if (Take("]")) return items;
        do {
            items.Add(ReadValue(depth + 1));
        } while (Take(","));
        Expect("]");
        return items;
    }

    Json ReadNumber() {
        const std::string_view word = _rest.substr(0, _rest.find_first_not_of("0123456789+-.eE"));
        Json number = TryParseInt64(word);
        if (number.IsNull()) number = TryParseDouble(word);
        if (number.IsNull()) Fail("a value");
        _rest.remove_prefix(word.size());
        return number;
    }

    std::string ReadString() {
        std::string value;
        while (true) {
            const std::size_t end = _rest.find_first_of("\"\\");
            if (end == std::string_view::npos) Fail("the closing quote");
            value += _rest.substr(0, end);
            _rest.remove_prefix(end);
            if (Take("\"")) return value;
            value += _rest.starts_with("\\u") ? ReadCodeUnits() : std::string(1, ReadEscape());
        }
    }

    char ReadEscape() {
        constexpr std::string_view escapes = "\"\\/bfnrt";
        const std::size_t index = _rest.size() > 1 ? escapes.find(_rest[1]) : escapes.npos;
        if (index == escapes.npos) Fail("an escape");
        _rest.remove_prefix(2);
        return "\"\\/\b\f\n\r\t"[index];
    }

    /// A whole run at once, since one character may take two.
    std::string ReadCodeUnits() {
        constexpr std::size_t escapeSize = 6;
        std::u16string units;
        for (; _rest.starts_with("\\u"); _rest.remove_prefix(escapeSize)) {
            std::uint16_t unit = 0;
            const char* last = _rest.data() + std::min(escapeSize, _rest.size());
            if (_rest.size() < escapeSize || std::from_chars(_rest.data() + 2, last, unit, 16).ptr != last)
                Fail("four hexadecimal digits");
            units += static_cast<char16_t>(unit);
        }
        return Strings::FromUtf16(units);
    }

    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size())); }

    bool Take(std::string_view token) {
        SkipBlanks();
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(Format("'{0}'", token));
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        const std::string_view read = _text.substr(0, _text.size() - _rest.size());
        throw FormatError(Format("JSON line {0}, column {1}: expected {2}", std::ranges::count(read, '\n') + 1,
                                 read.size() - read.rfind('\n'), expected));
    }

    std::string_view _text;
    std::string_view _rest;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    return JsonReader(text).ReadDocument();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace Base
