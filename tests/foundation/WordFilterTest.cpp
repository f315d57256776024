// Finding and masking blocked words.
#include "base/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/words/FilteredWidgets.h"
#include "tests/support/EngineTest.h"

using namespace Oxbow::WordBlocker;

namespace {

// Tries the word filter that masks or reports blocked words, and the widgets built on it. The
// fixture loads its words into the default filter, which the widgets use as well, so they need no
// setup of their own. Empty and blank words are part of the list to show that they block nothing.
class WordFilterTest : public EngineTest {
protected:
    WordFilterTest() { filter->LoadKeyWords({"ab", "abc", "xyz", "", "  ", "no ", "笨蛋"}); }

    Ref<TextFilter> filter = TextFilterCenter::Default();
};

TEST_F(WordFilterTest, MasksTheLongestWordAtEachPlace) {
    // The longest word wins, so "abc" is masked whole and not just its "ab". After "xy" fails to
    // become "xyz", the search resumes at the next place. "no " includes its space, so the final
    // "no" stays. Case matters.
    const Map<std::string, std::string> cases{
        {"xabcx", "x***x"},       {"ab abc", "** ***"},         {"xyxyz", "xy***"},
        {"AB  xy", "AB  xy"},     {"no no", "***no"},           {"你是笨蛋吗", "你是**吗"},
        {"ab [1:2]", "ab [1:2]"}, {"ab [1\n:2]", "** [1\n:2]"}, {"", ""},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(filter->AlterWord(text, u'*'), masked);
    // Masking leaves this text alone because of the bracketed part, but the check still reports
    // the word in it.
    EXPECT_TRUE(filter->CheckWord("ab [1:2]"));
    EXPECT_FALSE(TextFilterCenter::GetFilter("chat")->CheckWord("ab"));
}

TEST_F(WordFilterTest, MasksEachSixteenBitUnitSoTheLengthStays) {
    // A character outside the Basic Multilingual Plane is two units, so it takes two masks.
    filter->LoadKeyWords({"\U0001F4A9", "x\U0001F600y"});
    // U+1F600 and U+1F601 share their first unit and differ in the second, so half a match must
    // not mask anything. The third case masks 1 + 2 + 1 = 4 units.
    const Map<std::string, std::string> cases{
        {"a\U0001F4A9b", "a**b"},
        {"\U0001F4A9\U0001F4A9", "****"},
        {"x\U0001F600y!", "****!"},
        {"x\U0001F601y", "x\U0001F601y"},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(filter->AlterWord(text, u'*'), masked) << text;
        EXPECT_EQ(Strings::Utf16Length(filter->AlterWord(text, u'*')), Strings::Utf16Length(text));
    }
}

TEST_F(WordFilterTest, NamesHoldOnlyLettersAndIdeographs) {
    EXPECT_FALSE(TextFilter::ContainInvalidSymbols("Ada勇者"));
    // An empty name counts as invalid, as do digits, spaces and accented letters.
    for (const char* name : {"", "Ada1", "A a", "é"}) EXPECT_TRUE(TextFilter::ContainInvalidSymbols(name)) << name;
}

TEST_F(WordFilterTest, WidgetsUseTheFilter) {
    const auto object = GameObject::CreateUi("Name");
    const auto label = object->AddComponent<RichText>();
    // The text goes through the filter to the RichText on the same object, which is therefore
    // added first.
    object->AddComponent<FilteredRichText>()->SetText("xabx");
    EXPECT_EQ(label->GetText(), "x**x");

    List<int> verdicts;
    const auto field = object->AddComponent<InputField>();
    object->AddComponent<BlockedTextInput>()->OnValidation().AddListener([&](bool valid) { verdicts.Add(valid); });
    field->OnEndEdit.Invoke("fine");
    // "crab" ends in the blocked "ab", so the second verdict is false, stored as 0.
    field->OnEndEdit.Invoke("crab");
    EXPECT_EQ(verdicts, (List{1, 0}));
}

}  // namespace
