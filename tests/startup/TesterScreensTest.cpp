/*
 * Builds small pieces of the tester screens from layout text and works them through their
 * components, checking the value a label row yields and how a dropdown closes.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeOf.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "startup/screens/TesterScreens.h"
#include "tests/support/GameTest.h"

using namespace App::Loading;

namespace {

using TesterScreensTest = GameTest;

TEST_F(TesterScreensTest, ALabelRowGivesATextOrANumber) {
    const auto row = Spawn(R"(
rect: 900 100
TestUserLabelSetterItem: {}
/Label: {use: Label}
/Type: {use: Label}
/Value: {use: Input})")
                         ->GetComponent<TestUserLabelSetterItem>();
    // The flag says whether the value is a text. Without it the value has to be a whole number,
    // and "4x" is refused instead of being read as 4.
    row->SetLabel("level", false, "42");
    EXPECT_EQ(row->GetValue().second.As<std::int64_t>(), 42);
    row->SetLabel("level", true, "42");
    EXPECT_EQ(row->GetValue().second.As<std::string>(), "42");
    row->SetLabel("level", false, "4x");
    EXPECT_THROW(row->GetValue(), FormatError);
}

TEST_F(TesterScreensTest, TheServerListFoldsOnAChoice) {
    const auto dropdown = Spawn(R"(
rect: 600 100
Dropdown: {options: [near, far]}
/Caption: {use: Label}
/List:
  /Item: {active: false, StandardButton: {}, /Name: {use: Label}})")
                              ->GetComponent<Dropdown>();
    Step();
    dropdown->ToggleList();
    // Buttons follow the order of the options, so index 1 is "far".
    dropdown->GetComponentsInChildren<StandardButton>()[1]->OnClick.Invoke();
    EXPECT_EQ(dropdown->GetComponentInChildren<Text>()->GetText(), "far");
    EXPECT_TRUE(dropdown->GetComponentsInChildren<StandardButton>().IsEmpty());
}

}  // namespace
