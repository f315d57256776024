/*
 * Stores the listed words as a tree of characters and searches texts with it. AddWord grows one
 * path per word; MatchWord calls FindMatch repeatedly, which finds a starting character and lets
 * FindTail follow the tree. The last search's bounds live in members, so searches on one matcher
 * must not overlap.
 */
#include "foundation/words/DFAMatcher.h"

#include "base/Text.h"

namespace Oxbow::WordBlocker {

void DFAMatcher::AddWords(const List<std::string>& words) {
    for (const std::string& word : words) {
        if (word.find_first_not_of(' ') != std::string::npos) AddWord(word, _charSet);
    }
}

void DFAMatcher::AddWord(const std::string& word, CharSet& set) {
    Record* last = nullptr;
    for (const char16_t character : Strings::ToUtf16(word)) {
        // Words with a common beginning share records: after "ab" and "abc", the records of both
        // "b" and "c" have IsEnd set.
        Ref<Record>& record = (last ? last->SubCharacters : set).GetOrAdd(character);
        if (!record) record = New<Record>();
        last = record.Get();
    }
    if (last) last->IsEnd = true;
}

bool DFAMatcher::MatchWord(const std::string& word, const ListRef<Result>& resultReceiver) {
    if (resultReceiver) resultReceiver->Clear();
    const std::u16string text = Strings::ToUtf16(word);
    for (int start = 0; start < std::ssize(text);) {
        if (FindMatch(text, start)) {
            if (!resultReceiver) return true;
            resultReceiver->Add({_matchStartIndex, _matchEndIndex});
        }
        if (_matchStartIndex == None) break;
        // Without a match the end is -1, so the search resumes one past the failed start. With
        // "ab" listed, "aab" fails at 0, resumes at 1 and gives {1, 2}.
        start = std::max(_matchStartIndex, _matchEndIndex) + 1;
    }
    return resultReceiver && !resultReceiver->IsEmpty();
}

bool DFAMatcher::FindMatch(const std::u16string& word, int startIndex) {
    _matchStartIndex = _matchEndIndex = None;
    for (int index = startIndex; index < std::ssize(word); ++index) {
        if (const Ref<Record>* first = _charSet.Find(word[index])) {
            _matchStartIndex = index;
            FindTail(word, index, first->Get());
            break;
        }
    }
    return _matchEndIndex != None;
}

void DFAMatcher::FindTail(const std::u16string& word, int index, const Record* record) {
    while (record) {
        // The walk goes on past a word's end, so a longer word overwrites the shorter one's end.
        if (record->IsEnd) _matchEndIndex = index;
        const Ref<Record>* next = ++index < std::ssize(word) ? record->SubCharacters.Find(word[index]) : nullptr;
        record = next ? next->Get() : nullptr;
    }
}

}  // namespace Oxbow::WordBlocker
