// Checks and masks blocked words.
#pragma once

#include "foundation/words/DFAMatcher.h"

namespace Oxbow::WordBlocker {

class TextFilter : public Object {
public:
    /// Words accumulate.
    void LoadKeyWords(const List<std::string>& keywords) { _matcher.AddWords(keywords); }

    /// True when the text contains a listed word.
    bool CheckWord(const std::string& word) { return _matcher.MatchWord(word); }
    /// Puts `replacement` in the place of each 16-bit character of a listed word, so that the text keeps its length
    /// in 16-bit units.
    /// A text with a combo code is left as it is.
    std::string AlterWord(const std::string& word, char16_t replacement);

    /// Whether a line of the text holds a chat code such as "[1:2]".
    static bool IsComboCode(const std::string& text);
    /// False only for a text made of Chinese characters and ASCII letters.
    static bool ContainInvalidSymbols(const std::string& text);

private:
    DFAMatcher _matcher;
    ListRef<DFAMatcher::Result> _resultReceiver = NewList<DFAMatcher::Result>();
};

class TextFilterCenter {
public:
    /// The filter that gets the game's word list at start-up.
    static Ref<TextFilter> Default();
    /// An unknown name gives a new, empty filter, which is kept.
    static Ref<TextFilter> GetFilter(const std::string& key);
};

}  // namespace Oxbow::WordBlocker
