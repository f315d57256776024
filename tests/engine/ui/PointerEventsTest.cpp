// Hit testing, the order of pointer events, and the controls that they work.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

// Simulates taps, pulls and keys and checks which object receives them, in what order, and how
// controls respond. Logging components append a word for each callback to a string, so a single
// comparison covers both the events and their order. Positions are relative to the middle of the
// canvas, where boxes lie unless they are given a place. The input field tests use a fixture of
// their own that taps the field first, so each of them begins in the middle of an edit.
class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::string Seen;

    void OnPointerDown(const PointerEvent&) override { Seen += "down "; }
    void OnPointerUp(const PointerEvent&) override { Seen += "up "; }
    void OnPointerClick(const PointerEvent&) override { Seen += "click "; }
};

// Shares the inherited string with the press callbacks, so the order between presses and drags
// shows too.
class DragLog : public PressLog, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { Seen += "begin "; }
    void OnEndDrag(const PointerEvent&) override { Seen += "end "; }
};

using PointerTest = UiTest;

TEST_F(PointerTest, APressBubblesUpAndClicksOnlyWhereItBegan) {
    const auto parent = Node({200, 200});
    // The box is what the pointer hits, but it has no handlers, so the events go up to its parent.
    Box({100, 100}, {}, parent);
    const auto log = parent->AddComponent<PressLog>();
    Tap({});
    // Taking the text out and leaving an empty string lets the next stage start afresh.
    EXPECT_EQ(std::exchange(log->Seen, ""), "down up click ");

    // Releasing at 300 is outside the box, so the press ends without a click.
    Pull({}, {300, 0});
    Release();
    EXPECT_EQ(std::exchange(log->Seen, ""), "down up ");

    Pull({}, {});
    // A cancel ends the press with an "up" and no click, and the later release must add nothing.
    Input::PointerCancel();
    Step();
    Release();
    EXPECT_EQ(log->Seen, "down up ");
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdAndTakesThePressFromAChild) {
    const auto outer = Box({600, 600});
    const auto drags = outer->AddComponent<DragLog>();
    const auto presses = Box({200, 200}, {}, outer)->AddComponent<PressLog>();

    // One unit short of the threshold is still a press, so the child gets its click.
    Pull({}, {PointerSystem::DragThreshold() - 1, 0});
    Release();
    EXPECT_EQ(std::exchange(presses->Seen, ""), "down up click ");

    Pull({}, {50, 0});
    // Once the drag begins, the child hears its "up" while the pointer is still held. It gets
    // neither a second one nor a click on release.
    EXPECT_EQ(presses->Seen, "down up ");
    Release();
    EXPECT_EQ(presses->Seen, "down up ");
    EXPECT_EQ(std::exchange(drags->Seen, ""), "begin end ");

    // This pull starts beside the child, whose edge is at 100, so the outer object is both pressed
    // and dragged. It keeps its click, and "end" comes last.
    Pull({200, 0}, {250, 0});
    Release();
    EXPECT_EQ(drags->Seen, "down begin up click end ");
}

TEST_F(PointerTest, HandlersMayThrowOrDestroyTheirObject) {
    const auto object = Box({100, 100});
    const auto button = object->AddComponent<StandardButton>();
    // The handler holds its own reference to the object, destroys it in the middle of the click
    // and then throws. One error must be reported, and the next tap must find nothing.
    button->OnClick.AddListener([object] {
        DestroyImmediate(object);
        throw Error("broken handler");
    });
    Tap({});
    EXPECT_EQ(TakeErrors().Count(), 1);
    Tap({});
    EXPECT_FALSE(HitAt({}));
}

TEST_F(PointerTest, HitsFollowOrderMasksGroupsAndPadding) {
    const auto back = Box({400, 400});
    const auto holder = Node({100, 100});
    const auto front = Box({300, 300}, {}, holder);
    front->GetComponent<Image>()->SetAlpha(0);
    // A fully transparent image still takes hits; 120 lies within its half width of 150.
    EXPECT_EQ(HitAt({120, 0}), front);

    holder->AddComponent<RectMask>();
    // The mask of 100 x 100 cuts the front box off at 50, so the same point now reaches the one
    // behind.
    EXPECT_EQ(HitAt({120, 0}), back);
    EXPECT_EQ(HitAt({}), front);

    const auto group = holder->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({}), back);
    group->SetBlocksRaycasts(true);
    // A holder scaled to zero has no area left to hit, even at its middle.
    holder->GetTransform()->SetLocalScale({0, 0, 1});
    EXPECT_EQ(HitAt({}), back);

    EXPECT_FALSE(HitAt({210, 0}));
    // The negative padding widens the hit area on the right from 200 to 220, so 210 now counts.
    back->GetComponent<Image>()->SetRaycastPadding({0, 0, -20, 0});
    EXPECT_EQ(HitAt({210, 0}), back);
}

TEST_F(PointerTest, ANestedCanvasSortsByItselfOnlyWhenItOverrides) {
    const auto first = Box({100, 100});
    const auto second = Box({100, 100});
    const auto nested = first->AddComponent<Canvas>();
    // The order alone changes nothing: the later sibling stays in front until the canvas overrides
    // sorting.
    nested->SetSortingOrder(5);
    EXPECT_EQ(HitAt({}), second);
    EXPECT_EQ(Draw().Count(), 2);

    nested->SetOverrideSorting(true);
    EXPECT_EQ(HitAt({}), first);
    EXPECT_EQ(Draw().Count(), 1);
}

TEST_F(PointerTest, AScaledCanvasFillsItsCameraWhereverThatHangs) {
    Root->GetGameObject()->AddComponent<CanvasScaler>();
    const auto corner = Box({100, 100});
    corner->GetRectTransform()->SetAnchorMin({1, 1});
    corner->GetRectTransform()->SetAnchorMax({1, 1});
    // In the second round the camera hangs under the very canvas that is fitted to it, and the
    // result must be the same.
    for (const bool isChild : {false, true}) {
        Root->WorldCamera =
            GameObject::Create("Camera", isChild ? Root->GetTransform() : nullptr)->AddComponent<Camera>();
        Screen::SetSize(720, 1280);
        Step(3);
        // The canvas has 2340 / 1280 = 1.828125 units per pixel, so 720 pixels make 1316.25 units.
        EXPECT_NEAR(Root->GetRectTransform()->Size().x, 1316.25f, 0.01f);
        EXPECT_NEAR(Root->GetRectTransform()->Size().y, 2340, 0.01f);
        // The box is centred on the corner and reaches 50 units, about 27 pixels, inwards. That is
        // to x = 692.6, so 700 hits and 680 misses.
        EXPECT_EQ(PointerSystem::HitTest({700, 1260}).Target, corner);
        EXPECT_FALSE(PointerSystem::HitTest({680, 1260}).Target);
    }
}

TEST_F(PointerTest, AGroupLocksItsButtons) {
    const auto panel = Node({200, 200});
    const auto group = panel->AddComponent<CanvasGroup>();
    const auto button = Box({100, 100}, {}, panel)->AddComponent<StandardButton>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    Tap({});
    group->SetInteractable(false);
    Tap({});
    EXPECT_EQ(clicks, 1);
    // The button shows its disabled colour although only the group above it was locked.
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->DisabledColor);
}

TEST_F(PointerTest, ToggleGroupsKeepOneOnAndTellTheOldOneFirst) {
    const auto tabs = Node({400, 100});
    const auto group = tabs->AddComponent<ToggleGroup>();
    std::string seen;
    for (const int i : {0, 1}) {
        const auto toggle = Box({100, 100}, {200.0f * i, 0}, tabs)->AddComponent<Toggle>();
        // `i` is captured by value because the listener outlives its round of the loop.
        toggle->OnValueChanged.AddListener([&seen, i](bool on) { seen += std::to_string(i) + (on ? "+" : "-"); });
    }
    Tap({200, 0});
    Tap({200, 0});
    // The "0+" comes without a tap on the first toggle, as the group wants one on. The tap then
    // turns the old one off before the new one on, and repeating it changes nothing.
    EXPECT_EQ(seen, "0+0-1+");

    // With this set, tapping the active toggle turns it off and leaves the group with none.
    group->AllowSwitchOff = true;
    Tap({200, 0});
    EXPECT_FALSE(group->ActiveToggle());
}

TEST_F(PointerTest, ASliderFollowsThePointerAndSurvivesAnEmptyRange) {
    const auto track = Box({400, 40});
    const auto slider = track->AddComponent<Slider>();
    const auto fill = Node({}, {}, track)->GetRectTransform();
    slider->SetFillRect(fill);
    slider->SetMaxValue(8);
    Tap({-100, 0});
    // The tap lies 100 from the left end of a track of 400, a quarter of the range of 8.
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(fill->Size().x, 100);

    // The pointer goes past the track's end at 200, so the value stops at the maximum.
    Pull({}, {450, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    // The range shrinks to nothing while the pointer is still down; value and fill must come out
    // as 0.
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(fill->Size().x, 0);
}

class InputFieldTest : public UiTest {
public:
    InputFieldTest() {
        const auto object = Box({300, 80});
        Field = object->AddComponent<InputField>();
        Field->SetTextComponent(Node({300, 80}, {}, object)->AddComponent<Text>());
        Field->OnEndEdit.AddListener([this](const std::string& text) { Ended.Add(text); });
        // Comes last, so the text component and the listener are in place when the edit begins.
        Tap({});
    }
    // The field ends its edit when the world goes, which is after these members.
    ~InputFieldTest() override { Field->OnEndEdit.RemoveAllListeners(); }

    Ref<InputField> Field;
    List<std::string> Ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersAndEndsOnce) {
    // The line break neither enters the text nor ends the edit. Left steps over the last character
    // and Backspace removes the whole one before it, although each takes several bytes. The tag is
    // then inserted between the two that remain and stays plain text.
    Input::TypeText("a勇士\n");
    Input::PressKey(Key::Left);
    Input::PressKey(Key::Backspace);
    Input::TypeText("<b>");
    Step();
    EXPECT_TRUE(Input::WantsText());
    Tap({400, 400});
    EXPECT_EQ(Ended, List<std::string>{"a<b>士"});
    EXPECT_FALSE(Input::WantsText());

    Tap({});
    Input::TypeText("more");
    // Escape drops what this edit typed and brings back the text from before it.
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_EQ(Field->GetText(), "a<b>士");
}

TEST_F(InputFieldTest, KeepsToItsLimitItsContentAndItsWidth) {
    Field->SetCharacterLimit(3);
    Field->SetText("a😀b");
    // The limit counts the emoji as two: 1 + 2 = 3, so "b" no longer fits.
    EXPECT_EQ(Field->GetText(), "a😀");

    Field->SetContentType(InputContentType::IntegerNumber);
    Field->SetText("-1-x23");
    // The limit of 3 still holds. The second minus and the "x" are dropped, and "3" would be the
    // fourth character.
    EXPECT_EQ(Field->GetText(), "-12");

    // Zero means no limit. The field keeps the long number, while the text component shows the end
    // of it that fits the width.
    Field->SetCharacterLimit(0);
    Field->SetText(std::string(60, '1') + "9");
    EXPECT_TRUE(Field->TextComponent()->GetText().ends_with('9'));
    EXPECT_LE(Field->TextComponent()->PreferredWidth(), 300);
}

}  // namespace
