// Label filters, groups and the rule file.
#include "engine/reflect/JsonMapping.h"
#include "foundation/labels/UserLabelConfigLoader.h"
#include "foundation/labels/UserLabelManager.h"
#include "tests/support/EngineTest.h"

using namespace Oxbow::UserLabel;

namespace {

// Tests the chain from label values through filters and groups to a rule that replaces content
// paths. Filters are first tried alone against a set of labels. The other tests register a whole
// JSON config with the shared manager, which picks a rule only when it is told to refresh. Loading
// alone therefore changes no replacement.
class UserLabelTest : public EngineTest {
protected:
    void Load(const char* json) {
        manager->Clear();
        UserLabelConfigLoader::Register(FromJson<UserLabelConfigLoader::JsonConfig>(Json::Parse(json)));
    }

    Ref<UserLabelManager> manager = UserLabelManager::Instance();
    UserLabels labels;
};

TEST_F(UserLabelTest, IntegerFiltersSeeOnly64BitLabels) {
    // The targets are 10 and 20. Equal accepts either one, Between leaves out both ends, and Less
    // fails at 15, so being below 20 is not enough. Names are case-sensitive: "between" falls back
    // to Equal, which refuses 11. A number can select a method too, and 9 selects one that refuses
    // even 10.
    const struct {
        const char* Method;
        int64_t Label;
        bool Passes;
    } cases[] = {{"Equal", 20, true},
                 {"Between", 11, true},
                 {"Between", 10, false},
                 {"Between", 20, false},
                 {"between", 11, false},
                 {"2", 11, true},
                 {"Less", 15, false},
                 {"Less", 9, true},
                 {"9", 10, false},
                 // Neither a padded name nor a number beyond the method's byte selects a method: both mean Equal.
                 {" Between ", 11, false},
                 {" Between ", 10, true},
                 {"258", 15, false},
                 {"258", 20, true}};
    for (const auto& [method, label, passes] : cases) {
        labels.SetValue("level", Value::From(label));
        EXPECT_EQ(IntegerLabelFilter("f", "level", {10, 20}, method).CheckPass(labels), passes) << method << label;
    }
    // A plain int is refused even though 10 is a target, so whoever sets a level must store an
    // int64_t.
    labels.SetValue("level", Value::From(10));
    EXPECT_FALSE(IntegerLabelFilter("f", "level", {10}, "Equal").CheckPass(labels));
}

TEST_F(UserLabelTest, TextFiltersIgnoreCaseAndRefuseEmptyLabels) {
    // The targets are "other" and "Spring", and passing one of them is enough. The empty label
    // must fail although any text contains an empty one.
    const struct {
        const char* Method;
        std::string Passing;
        std::string Failing;
    } cases[] = {{"Full", "SPRING", "springs"},
                 {"LabelContainTarget", "a spring", "spr"},
                 {"TargetContainLabel", "RIN", ""},
                 {"LabelStartWithTarget", "springs", "a spring"},
                 {"TargetStartWithLabel", "spr", "rin"}};
    for (const auto& [method, passing, failing] : cases) {
        const StringLabelFilter filter("f", "campaign", {"other", "Spring"}, method);
        labels.SetValue("campaign", Value::From(passing));
        EXPECT_TRUE(filter.CheckPass(labels)) << method;
        labels.SetValue("campaign", Value::From(failing));
        EXPECT_FALSE(filter.CheckPass(labels)) << method;
    }
    // Ignoring case reaches beyond ASCII letters.
    labels.SetValue("campaign", Value::From(std::string("Ärger")));
    EXPECT_TRUE(StringLabelFilter("f", "campaign", {"äRGER"}, "Full").CheckPass(labels));
}

TEST_F(UserLabelTest, TheMatchingGroupWithTheHighestPriorityWins) {
    Load(R"({"filters": [{"name": "veteran", "field": "level", "method": "Greater", "targets": [" 42"]}],
             "rules": [{"name": "low", "replacements": {"a": "low"}},
                       {"name": "high", "replacements": {"a": "high", "b": null}}],
             "groups": [{"filters-required": [], "filters-excluded": [], "priority": 5, "rule": "low"},
                        {"filters-required": ["veteran"], "filters-excluded": [], "priority": 9, "rule": "high"},
                        {"filters-required": [], "filters-excluded": ["typo"], "priority": 99, "rule": "none"}]})");
    manager->RefreshMatchedRule();
    // Without a level the veteran filter fails, which rules out priority 9. Priority 99 is out as
    // well, because its excluded filter does not exist, so the group with priority 5 is left.
    EXPECT_EQ(manager->GetReplacement("a"), "low");
    // The target " 42" is read as 42 despite its space, and 43 is greater, so priority 9 now
    // matches.
    manager->SetLabel("level", Value::From(int64_t{43}));
    manager->RefreshMatchedRule();
    // Clearing does not drop the rule already matched; its replacements hold until the next
    // refresh.
    manager->Clear();
    EXPECT_EQ(manager->GetReplacement("a"), "high");
    // A null replacement counts as none, and the path itself comes back.
    EXPECT_EQ(manager->GetReplacement("b"), "b");
    manager->RefreshMatchedRule();
    EXPECT_EQ(manager->GetReplacement("a"), "a");
}

TEST_F(UserLabelTest, AFaultyEntryEndsTheRegistration) {
    // The second entry repeats a name, has a target that is no whole number, lacks its targets, or
    // lacks its name.
    for (const char* second : {R"({"name": "a", "targets": []})", R"({"name": "b", "targets": ["4.2"]})",
                               R"({"name": "b"})", R"({"targets": []})"}) {
        const std::string start = R"({"groups": [], "rules": [{"name": "r", "replacements": {}}], "filters": [)";
        Load((start + R"({"name": "a", "targets": []}, )" + second + "]}").c_str());
        // The entry before the faulty one stays registered; nothing is rolled back. The rules stay
        // empty even though they precede the filters in the text, because filters are registered
        // first.
        EXPECT_EQ(manager->Filters().Count(), 1) << second;
        EXPECT_TRUE(manager->Rules().IsEmpty());
        EXPECT_EQ(TakeErrors().Count(), 1);
    }
}

}  // namespace
