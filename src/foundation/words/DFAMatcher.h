// Finds listed words in a text, longest first and from left to right.
#pragma once

#include <string>

#include "foundation/Prelude.h"

namespace Oxbow::WordBlocker {

/// Compares exact 16-bit characters; positions count 16-bit units, not bytes: a character outside the Basic
/// Multilingual Plane takes two.
class DFAMatcher : public Object {
public:
    class Record;
    using CharSet = Map<char16_t, Ref<Record>>;

    class Record : public Object {
    public:
        CharSet SubCharacters;
        /// A listed word ends here.
        bool IsEnd = false;
    };

    /// Both ends are inclusive.
    struct Result {
        int StartIndex = 0;
        int EndIndex = 0;
    };

    /// Leaves out words that are empty or only spaces.
    void AddWords(const List<std::string>& words);
    static void AddWord(const std::string& word, CharSet& set);

    /// With a receiver, also collects every match; they never overlap.
    bool MatchWord(const std::string& word, const ListRef<Result>& resultReceiver = nullptr);

private:
    static constexpr int None = -1;

    bool FindMatch(const std::u16string& word, int startIndex);
    void FindTail(const std::u16string& word, int index, const Record* record);

    CharSet _charSet;
    int _matchStartIndex = None;
    int _matchEndIndex = None;
};

}  // namespace Oxbow::WordBlocker
