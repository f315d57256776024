// Operations on UTF-8 texts.
#include "base/Text.h"

#include <locale.h>
#include <wctype.h>

namespace Base::Strings {

namespace {

constexpr auto Missing = std::string_view::npos;
constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPair = 0x10000;
/// The lowest code point that takes this many continuation bytes.
constexpr char32_t LowestWithTail[] = {0, 0x80, 0x800, FirstPair};

// Leaves out 0xD800 to 0xDFFF, which are halves of UTF-16 pairs and no characters of their own.
bool IsScalarValue(char32_t letter) {
    return letter <= 0x10FFFF && (letter < HighSurrogates || letter >= LowSurrogates + SurrogateCount);
}

// The bytes of multi-byte characters lie outside A to Z, so working byte by byte leaves them
// whole.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// `find` gives a position within the text still left, or `Missing`. `separatorSize` must match
// what it finds and be at least 1, or the loop would not advance.
template <class Find>
List<std::string> SplitWith(std::string_view text, std::size_t separatorSize, Find find) {
    List<std::string> pieces;
    for (std::size_t end = find(text); end != Missing; end = find(text)) {
        pieces.Add(std::string(text.substr(0, end)));
        text.remove_prefix(end + separatorSize);
    }
    // The rest is added even when empty, so "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.Add(std::string(text));
    return pieces;
}

// Empty when the text already fills the width. A character beyond U+FFFF counts as two, so one
// alone in a width of 4 gets two fillers.
std::string Filler(std::string_view text, int width, char filler) {
    return std::string(std::max(width - Utf16Length(text), 0), filler);
}

}  // namespace

List<std::string> Split(std::string_view text, char separator) {
    // The view of the parameter suffices, because the pieces are copied before the call ends.
    return Split(text, std::string_view(&separator, 1));
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 forever. Giving the text back whole also makes
    // `Replace` with an empty `from` change nothing.
    if (separator.empty()) return {std::string(text)};
    return SplitWith(text, separator.size(), [&](std::string_view rest) { return rest.find(separator); });
}

List<std::string> SplitAny(std::string_view text, std::string_view separators) {
    return SplitWith(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

List<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    return SplitAny(text, separators).Where([](const std::string& piece) { return !piece.empty(); });
}

List<std::string> SplitLines(std::string_view text) {
    // Pairs are folded first; otherwise "a\r\nb" would give an empty line between "a" and "b".
    return SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t start = 0;
    // `NextCodePoint` moves `at` past the character before it is judged, so `start` follows one
    // step behind and stops in front of the first one to keep.
    for (std::size_t at = 0; at < text.size() && IsWhiteSpace(NextCodePoint(text, at));) start = at;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    // Characters are decoded forwards, so the whole text is read and `end` remembers the place
    // after the last one that is not blank. Malformed bytes read as U+FFFD and are therefore kept.
    for (std::size_t at = 0; at < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, at))) end = at;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is to go, the search gives `npos`; the limit turns it into the end of
    // the text, where `substr` does not throw.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // With nothing to keep, `npos` plus 1 wraps round to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    // The result points into the caller's text and must not outlive it.
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

bool IsWhiteSpace(char32_t letter) {
    constexpr std::u32string_view others = U"\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    if (letter < 0x80) return letter == ' ' || (letter >= '\t' && letter <= '\r');
    return (letter >= 0x2000 && letter <= 0x200A) || others.find(letter) != Missing;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = Lower(letter);
    return result;
}

std::string ToLowerInvariant(std::string_view text) {
    // The culture-free mapping of the C library's UTF-8 locale; without that locale only A to Z change.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!utf8) return ToLower(text);
    std::u32string letters = ToUtf32(text);
    // Maps one code point to one code point, though its length in bytes may change. Malformed
    // input has become U+FFFD by now, while the fallback above keeps such bytes.
    for (char32_t& letter : letters) letter = static_cast<char32_t>(towlower_l(static_cast<wint_t>(letter), utf8));
    return FromUtf32(letters);
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return result;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != Missing;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view part) {
    // `substr` stops at the end of the text, so a text shorter than `part` compares as unequal.
    return EqualsIgnoreCase(text.substr(0, part.size()), part);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view part) {
    // The length test comes first because the unsigned subtraction would wrap for a longer `part`.
    return text.size() >= part.size() && EqualsIgnoreCase(text.substr(text.size() - part.size()), part);
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    // `npos` becomes -1 in the cast. A start beyond the end gives -1 too, as does a negative one,
    // which converts to a huge position.
    return static_cast<int>(text.find(part, start));
}

int LastIndexOf(std::string_view text, std::string_view part) {
    return static_cast<int>(text.rfind(part));
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, static_cast<int>(text.size()) - start);
}

std::string Substring(std::string_view text, int start, int length) {
    const int size = static_cast<int>(text.size());
    // A start equal to the size is allowed and gives the empty text.
    if (start < 0 || start > size) ThrowBadIndex(start, size);
    if (length < 0 || length > size - start) ThrowBadIndex(start + length, size);
    return std::string(text.substr(start, length));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replaced text is not searched again, and matches are taken from the left: "aaa" with "aa"
    // replaced by "b" becomes "ba".
    return Join(to, Split(text, from));
}

std::string PadLeft(std::string_view text, int width, char filler) {
    return Filler(text, width, filler).append(text);
}

std::string PadRight(std::string_view text, int width, char filler) {
    return std::string(text) + Filler(text, width, filler);
}

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    // `at` throws `std::out_of_range` at the end of the text, so callers test the position first.
    const auto lead = static_cast<unsigned char>(text.at(position++));
    if (lead < 0x80) return lead;
    // A stray continuation byte or an impossible lead uses up one byte, so a caller's loop still
    // moves forward.
    if (lead < 0xC0 || lead >= 0xF8) return Replacement;
    const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload of the lead byte: five, four or three bits for a tail of one, two or
    // three.
    char32_t letter = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The byte that breaks the sequence is not consumed. An 0xE2 followed by "A" gives U+FFFD,
        // and then "A" on the next call.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return Replacement;
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 over 0x82 to 0x20AC.
        letter = letter << 6 | (text[position++] & 0x3F);
    }
    // Rejects values written with more bytes than they need, such as C0 80 for zero, along with
    // surrogates and values beyond U+10FFFF.
    return letter >= LowestWithTail[tail] && IsScalarValue(letter) ? letter : Replacement;
}

void AppendCodePoint(std::string& text, char32_t letter) {
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsScalarValue(letter)) letter = Replacement;
    // Searches downwards for the shortest form; the 0 that heads the table ends the search for
    // ASCII.
    int tail = 3;
    while (letter < LowestWithTail[tail]) --tail;
    // U+00E9 has a tail of one: 0xC0 with the top bits 3 gives C3, then the low six bits give A9.
    text += static_cast<char>(leads[tail] | letter >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (letter >> 6 * tail & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) result += NextCodePoint(text, at);
    return result;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (char32_t letter : text) AppendCodePoint(result, letter);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (char32_t letter : ToUtf32(text)) {
        if (letter >= FirstPair) {
            // U+1F600 becomes D83D DE00. The low half may skip subtracting `FirstPair`, which is a
            // multiple of `SurrogateCount`.
            result += static_cast<char16_t>(HighSurrogates + (letter - FirstPair) / SurrogateCount);
            letter = LowSurrogates + letter % SurrogateCount;
        }
        result += static_cast<char16_t>(letter);
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t letter = text[at];
        // The subtraction is unsigned, so letters below the range wrap to huge values and one
        // comparison checks both ends.
        if (letter - HighSurrogates < SurrogateCount && at + 1 < text.size() &&
            text[at + 1] - LowSurrogates < SurrogateCount) {
            // Also steps over the low half. A half without its partner skips this branch, and
            // `AppendCodePoint` makes it U+FFFD.
            letter = FirstPair + (letter - HighSurrogates) * SurrogateCount + (text[++at] - LowSurrogates);
        }
        AppendCodePoint(result, letter);
    }
    return result;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

}  // namespace Base::Strings
