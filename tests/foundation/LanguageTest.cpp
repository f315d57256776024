// Looking texts up and switching languages.
#include "engine/host/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageComponents.h"
#include "foundation/time/TimeUtil.h"
#include "tests/support/Content.h"

namespace {

// Runs the language system on a small set of sample texts, pictures and prefabs, with English as
// the stored choice. Each test spawns objects from inline templates, switches the language through
// the shared manager and checks what the objects then show. A text key leads to one entry per
// language, English first and ChineseSimplified second; for pictures and prefabs that entry is the
// name of the asset to load. The stored preference has to be in place before the manager reads it.
class LanguageTest : public ContentTest {
protected:
    LanguageTest() {
        UseSampleContent({
            {"texts/test.yaml", R"(
test_hello: [Hello, 你好]
test_level: ["Level {0}", "等级 {0}"]
test_flag: [narrow, wide]
)"},
            {"builtin/Language/Prefab/narrow.yaml", "/Narrow: {}"},
            {"builtin/Language/Prefab/wide.yaml", "/Wide: {}"},
            {"builtin/Language/Picture/narrow.svg", Picture(10)},
            {"builtin/Language/Picture/wide.svg", Picture(30)},
        });
        // Fixes the starting language, so the first expectations do not hang on a choice stored
        // earlier.
        Preferences::SetString(LanguageManager::LanguageIdentify, "English");
    }

    // The width is the mark that tells the two pictures apart once an image takes its picture's
    // size.
    static std::string Picture(int width) {
        return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="10"/>)", width);
    }
    static void Speak(const std::string& language) { LanguageManager::Instance()->SetLanguage(language); }
};

// Condition 2 leaves the late label empty at spawn, and choosing English again changes nothing
// since it is already the language. The first real switch fills it.
TEST_F(LanguageTest, LabelsFollowTheLanguageAlsoWhileInactive) {
    const auto label = Spawn("{rect: 9 9, RichText: {}, LanguageRichText: test_hello}")->GetComponent<Text>();
    const auto late =
        Spawn("{rect: 9 9, Text: {}, LanguageText: {key: test_hello, condition: 2}}")->GetComponent<Text>();
    // Destroyed before any switch, so the switches below must cope with a label that no longer
    // exists.
    DestroyImmediate(Spawn("{rect: 9 9, Text: {}, LanguageText: test_hello}"));
    EXPECT_EQ(label->GetText(), "Hello");
    Speak("English");
    EXPECT_EQ(late->GetText(), "");

    label->GetGameObject()->SetActive(false);
    Speak("ChineseSimplified");
    EXPECT_EQ(label->GetText(), "你好");
    EXPECT_EQ(late->GetText(), "你好");
    // 93600 seconds are 26 hours, so one day and two hours. The 59 seconds below do not fill a
    // minute and show as 0 minutes; both texts follow the current language.
    EXPECT_EQ(TimeFormat::FormatSecToDay(93600), "1天 2小时");
    EXPECT_EQ(TimeFormat::FormatSecToSingle(59), "0分钟");

    Speak("Klingon");
    EXPECT_EQ(TakeErrors(), List<std::string>{"不支持该语言 Klingon"});
    // An unsupported name does not keep the previous language: besides the error, the label goes
    // from Chinese back to English.
    EXPECT_EQ(label->GetText(), "Hello");
}

TEST_F(LanguageTest, CodeSetsLabelsFromKeysAndArguments) {
    const auto label = Spawn("{rect: 9 9, RichText: {}, LanguageRichText: test_level}")->GetComponent<RichText>();
    EXPECT_EQ(label->GetText(), "Level {0}");
    LanguageExtendRichText::SetLang(label, "no_such_key", 1);
    // An unknown key is shown as the text itself, and the argument has no effect.
    EXPECT_EQ(label->GetText(), "no_such_key");
    // SetLangBy passes arguments without a key. The result is built from test_level, so the
    // unknown key set above did not replace the component's own. The callback's text also has to
    // win over the plain refresh, which would show the bare placeholder.
    LanguageExtendRichText::OnLangEvent(label, [&] { LanguageExtendRichText::SetLangBy(label, 7); });
    Speak("ChineseSimplified");
    EXPECT_EQ(label->GetText(), "等级 7");
}

TEST_F(LanguageTest, PicturesAndObjectsFollowTheLanguage) {
    const auto picture = Spawn("{rect: 9 9, Image: {}, LanguageImage: test_flag}")->GetRectTransform();
    const auto holder = Spawn("LanguagePrefab: {key: test_flag, targetTransform: Shown}\n/Shown: {}")->GetTransform();
    EXPECT_EQ(picture->Size().x, 10);
    Speak("ChineseSimplified");
    EXPECT_EQ(picture->Size().x, 30);
    // The prefab is placed below Shown and not beside it, so the holder still has one child.
    // Stopping here on a mismatch protects the GetChild call that follows.
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_TRUE(holder->GetChild(0)->Find("Wide"));
}

TEST_F(LanguageTest, ClearReadsTheStoredChoiceAgain) {
    EXPECT_EQ(LanguageManager::Instance()->GetLanguageName(1), "ChineseSimplified");
    Preferences::SetString(LanguageManager::LanguageIdentify, "ChineseSimplified");
    // Storing a preference alone does not switch the manager; Clear makes the next lookup start
    // from the stored value.
    LanguageManager::Instance()->Clear();
    EXPECT_EQ(LanguageManager::Instance()->GetLanguage("test_hello"), "你好");
}

}  // namespace
