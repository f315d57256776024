/*
 * Masks listed words, recognises chat codes, tests names and hands out shared filters. AlterWord
 * lets the matcher fill `_resultReceiver` and then masks a copy of the text, so calls on one
 * filter must not overlap.
 */
#include "foundation/words/TextFilter.h"

#include "base/Text.h"
#include "foundation/Static.h"

namespace Oxbow::WordBlocker {

namespace {

constexpr char32_t FirstIdeograph = 0x4E00;
constexpr char32_t LastIdeograph = 0x9FA5;

// `Default` is kept apart from `Filters`, so no key leads to it.
struct Registry {
    Ref<TextFilter> Default = New<TextFilter>();
    Map<std::string, Ref<TextFilter>> Filters;
};

Static<Registry> registry;

bool IsNameCharacter(char32_t character) {
    // Digits, spaces and punctuation fail, as do ideographs beyond the range, such as those of the
    // extension blocks.
    return (character >= FirstIdeograph && character <= LastIdeograph) || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

}  // namespace

std::string TextFilter::AlterWord(const std::string& word, char16_t replacement) {
    if (IsComboCode(word) || !_matcher.MatchWord(word, _resultReceiver)) return word;

    const char16_t mask = replacement;
    const std::u16string text = Strings::ToUtf16(word);
    std::u16string masked = text;
    for (const DFAMatcher::Result& match : *_resultReceiver) {
        // Match ends are inclusive, so {1, 2} has length 2. With "ab" listed, "xabx" becomes
        // "x**x"; the equal length keeps later match positions valid in `masked`.
        const std::size_t length = match.EndIndex - match.StartIndex + 1;
        const std::u16string matched = text.substr(match.StartIndex, length);
        for (auto at = masked.find(matched); at != std::u16string::npos; at = masked.find(matched, at + length)) {
            masked.replace(at, length, length, mask);
        }
        // Mends a blocked word left partly readable, which an earlier match's mask cut into so the search missed it.
        masked.replace(match.StartIndex, length, length, mask);
    }
    return Strings::FromUtf16(masked);
}

bool TextFilter::IsComboCode(const std::string& text) {
    constexpr std::string_view Marks = "[:]";
    std::size_t found = 0;
    for (const char character : text) {
        // The marks must come in order on one line, with anything between them. "[1:2]" counts 1,
        // 2, 3 and succeeds; a line break after "[1" resets the count, and ":2]" alone cannot
        // complete it.
        if (character == '\n') found = 0;
        if (character != Marks[found]) continue;
        ++found;
        if (found == Marks.size()) return true;
    }
    return false;
}

bool TextFilter::ContainInvalidSymbols(const std::string& text) {
    // The empty text needs its own test, because all_of is true for an empty range.
    return text.empty() || !std::ranges::all_of(Strings::ToUtf32(text), IsNameCharacter);
}

Ref<TextFilter> TextFilterCenter::Default() {
    return registry->Default;
}

Ref<TextFilter> TextFilterCenter::GetFilter(const std::string& key) {
    // The reference points into the map, so the assignment below stores the new filter and later
    // calls with the key share it.
    Ref<TextFilter>& filter = registry->Filters.GetOrAdd(key);
    if (!filter) filter = New<TextFilter>();
    return filter;
}

}  // namespace Oxbow::WordBlocker
