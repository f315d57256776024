// The general helpers, tween shortcuts and script logging.
#include "base/Random.h"
#include "base/Text.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MDebug.h"
#include "foundation/extend/DictionaryExtend.h"
#include "foundation/extend/EffectComponents.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/extend/EnumExtend.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/extend/ValueExtend.h"
#include "foundation/language/LanguageManager.h"
#include "net/http/CodeErrorEnum.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReflectionSamples.h"

namespace {

// Pins down the general helpers by their exact results, edge cases included. Two pieces of
// process-wide state are put under the fixture's control: the random source, which a test can fix
// to one fraction, and the log, whose output a listener copies into a list. Tests of drawing
// helpers fix the fraction first and can then name the exact item drawn. Tests of logging run the
// helper and compare the captured lines word for word. Tween tests advance time by hand with
// StepSeconds, so what has run by a given moment is known.
class ExtendTest : public EngineTest {
protected:
    // The source, the switch and the listener are set through static calls and would carry over
    // into the next test. The listener also holds this fixture's address, so it has to go before
    // the list it writes to is destroyed; a destructor body runs ahead of the members' own
    // destruction.
    ~ExtendTest() override {
        Random::SetSource({});
        Log::SetEnabled(true);
        Log::RemoveListener(_listener);
    }

    // Each later draw gets the same fraction until another call or the destructor replaces the
    // source. The fraction is captured by value because the lambda outlives this call.
    static void AlwaysDraw(double fraction) {
        Random::SetSource([fraction] { return fraction; });
    }

    // Declared ahead of _listener, so the list is already constructed when the listener is
    // registered and can receive a line.
    List<std::string> lines;

private:
    // Registered by the member initialiser, so capture begins before the test body runs. The
    // number kept here is what RemoveListener needs later.
    int _listener = Log::AddListener([this](LogType, const std::string& line) { lines.Add(line); });
};

// The two Weight helpers differ at the boundaries. For weights 0,1,2,0,1 the running sums are
// 0,1,3,3,4, and the results fit whole draws of 0,1,2,3 for the four fractions. The array takes
// the first sum above the draw, giving 1,2,2,4. The list takes the first sum equal to or above it,
// giving 0,1,2,2, so a leading item of weight 0 can be drawn from a list.
TEST_F(ExtendTest, ArraysDrawEachWeightItsShareAndListsTakeTheFirstSumThatReachesTheDraw) {
    struct Case {
        List<int> weights;
        List<int> array, list;  // the index drawn for each of the fractions below
    };
    // The last two rows have a total of zero, once with items and once without. Both helpers
    // answer 0 there, so for an empty list the result is not a usable index.
    const List<Case> cases = {
        {{0, 1, 2, 0, 1}, {1, 2, 2, 4}, {0, 1, 2, 2}},
        {{1, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}},
        {{0, 5}, {1, 1, 1, 1}, {0, 1, 1, 1}},
        {{0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        List<int> array, list;
        for (const double fraction : {0.0, 0.3, 0.6, 0.9}) {
            // Set again before each pair of draws, so both helpers work from the same fraction.
            AlwaysDraw(fraction);
            array.Add(ArrayExtend::Weight(each.weights));
            list.Add(ListExtend::Weight(each.weights));
        }
        EXPECT_EQ(array, each.array) << Strings::Join(",", each.weights);
        EXPECT_EQ(list, each.list) << Strings::Join(",", each.weights);
    }
    // The callback supplies the weights here: false counts as 0 and true as 1, so the weights are
    // 0,1. A draw of 0 again separates the two rules, with index 1 for the array and 0 for the
    // list.
    AlwaysDraw(0);
    EXPECT_EQ(ArrayExtend::Weight(List<std::string>{"a", ""}, [](const auto& text) { return text.empty(); }), 1);
    EXPECT_EQ(ListExtend::Weight(List<std::string>{"a", ""}, [](const auto& text) { return text.empty(); }), 0);
}

// One list is carried through all the steps, so each expectation depends on the ones before it.
TEST_F(ExtendTest, ListsArePoppedShuffledAndWalked) {
    AlwaysDraw(0);
    List list{1, 2, 3, 4, 5};
    ListExtend::Shuffle(list);
    // With a draw of 0 this is the order left by swapping the last slot, then each slot before it,
    // with slot 0: 5,2,3,4,1, then 4,2,3,5,1, then 3,2,4,5,1, then 2,3,4,5,1.
    EXPECT_EQ(list, (List{2, 3, 4, 5, 1}));
    // Slot 0 is drawn and the last item fills the gap, leaving 1,3,4,5. Order is not kept, which
    // is why the next Pop gives 5 and not 1.
    EXPECT_EQ(ListExtend::PopRandomFast(list), 2);
    EXPECT_EQ(ListExtend::Pop(list), 5);
    // Leaves 1,4. The 9 is not in the list and is passed over.
    ListExtend::RemoveContains(list, NewList<int>({3, 9}));
    // The callback grows the list it is walking. The walk covers just the two items present at the
    // start, adding 10 and 40; if it followed the additions it would not end.
    ListExtend::ForEach(list, [&](int item) { list.Add(item * 10); });
    // The first call removes 40 during the walk, so the walk must cope with a list that shrinks
    // beneath it. Later calls find no 40 and answer by the index.
    ListExtend::ForEach(list, [&](int index, int) { return list.Remove(40) || index > 0; });
    EXPECT_EQ(list, (List{1, 4, 10}));
    // The keys of 1,4,10 are 1,0,0. On a tie the earlier item wins, hence 4 and not 10.
    EXPECT_EQ(EnumerableExtend::MinObject(list, [](int item) { return item % 2; }), 4);
    EXPECT_EQ(ArrayExtend::ToStr({{1, 2}, {3, 4}}), "1,2|3,4");
}

// Covers reads that miss. Some answer with a default and some throw, and the difference between
// such neighbours is what callers rely on.
TEST_F(ExtendTest, ForgivingReadsGiveDefaults) {
    Map<int, Ref<Object>> map;
    EXPECT_EQ(ArrayExtend::Get(List{1}, 5, 7), 7);
    EXPECT_EQ(ListExtend::Get(List{1}, 5, 7), 7);
    EXPECT_FALSE(DictionaryExtend::Get(map, 3));
    // Three reads missed but two lines were logged: the array read gives its default silently,
    // while the list and the map report theirs.
    EXPECT_EQ(lines, (List<std::string>{"list out of bound!!! count:1 index:5", "Can't get data by key:3"}));
    // The created object must also be stored in the map, or FindKey could not lead from it back to
    // 3.
    const Ref<Object> made = DictionaryExtend::GetOrCreate(map, 3);
    EXPECT_TRUE(made && DictionaryExtend::FindKey(map, made) == 3);

    using Kind = Language::LanguageDataType;
    // The value passed first serves to pick the enum type and is not the fallback: Prefab goes in
    // with an unmatched name, and Word comes out. Names are case-sensitive, so "picture" does not
    // match Picture.
    EXPECT_EQ(EnumExtend::AsType(Kind::Prefab, "picture"), Kind::Word);
    EXPECT_EQ(EnumExtend::AsType(Kind::Word, "2"), Kind::Prefab);
    EXPECT_EQ(EnumExtend::_values(Kind()), (List{0, 1, 2}));
    EXPECT_EQ(EnumExtend::ToEnum<Kind>("Picture"), Kind::Picture);
    // ToEnum takes names, so the number text that AsType accepts is an error here. _type likewise
    // throws for a name that AsType would forgive.
    EXPECT_THROW(EnumExtend::ToEnum<Kind>("2"), FormatError);
    EXPECT_THROW(EnumExtend::_type(Kind::Word, "picture"), FormatError);
    // Declared out of order: the lists still ascend.
    const List<int> codes = EnumExtend::_values(HttpLibrary::CodeErrorEnum());
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // Both lists must have the same length and order, so that an index into one fits the other.
    EXPECT_EQ(EnumExtend::_types(HttpLibrary::CodeErrorEnum()).Count(), codes.Count());
    EXPECT_EQ(EnumExtend::_types(HttpLibrary::CodeErrorEnum())[0], static_cast<HttpLibrary::CodeErrorEnum>(codes[0]));
    // In turn: a character that is not hexadecimal, three digits, four digits, and six digits
    // without the leading #. Each gives white instead of an error.
    for (const char* text : {"#12345z", "#F00", "#F00F", "F00000"})
        EXPECT_EQ(ColorExtend::ToColor(text), Color::White) << text;
    EXPECT_EQ(ColorExtend::ToColor("#FF0000"), Color(1, 0, 0));

    const auto object = GameObject::Create("Gone");
    // Bind ties the callback to the object's life. Once the object is destroyed, InvokeSafe gives
    // the default 0 in place of 42.
    const Callback<int()> answer = Bind(object, [] { return 42; });
    EXPECT_EQ(ActionExtend::InvokeSafe(answer), 42);
    DestroyImmediate(object);
    EXPECT_EQ(ActionExtend::InvokeSafe(answer), 0);
}

TEST_F(ExtendTest, SceneHelpersNameAndMeasureObjects) {
    const auto panel = GameObject::Create("Panel", GameObject::Create("Canvas (Environment)")->GetTransform());
    const Ref<Transform> node = GameObject::Create("Button", panel->GetTransform())->GetTransform();
    // The canvas named "Canvas (Environment)" is the root of this chain but is left out of the
    // full name.
    EXPECT_EQ(EngineExtend::GetFullName(node), "Panel.Button");
    // The 250 set here corresponds to 2.5 in the points given to ToAngle. The first point is
    // therefore straight above the node, which reads as 180 degrees, and the origin is straight to
    // its left, which reads as 270.
    EngineExtend::Set3DLocPosX(node, 250);
    EXPECT_NEAR(EngineExtend::ToAngle(node, {2.5f, 1}), 180, 1e-3f);
    EXPECT_NEAR(EngineExtend::ToAngle(node, {0, 0}), 270, 1e-3f);
    // The node was made with Create and not CreateUi, and setting a width on it throws instead of
    // being ignored.
    EXPECT_ANY_THROW(EngineExtend::SetWidth(node, 1));
    EXPECT_FALSE(EngineExtend::GetC<Text>(node));
    // A missing component gives an empty reference and also reports an error, which TakeErrors
    // collects here.
    EXPECT_EQ(TakeErrors(), List<std::string>{"NAME:Button no has component Text"});
    // An empty value keeps its key and is written as null.
    EXPECT_EQ(EngineExtend::SerializeObject({{"n", Value::From(1)}, {"none", {}}}), R"({"n":1,"none":null})");
}

TEST_F(ExtendTest, ColoursAndLayersReachOnlyWhatIsActiveInTheScene) {
    // Panel > Shown > Deep, and Panel > Hidden > Under: Hidden is switched off, so Under is not active in the scene.
    const Ref<GameObject> panel = GameObject::CreateUi("Panel");
    const auto child = [](const char* name, const Ref<GameObject>& parent) {
        const Ref<GameObject> object = GameObject::CreateUi(name, parent->GetTransform());
        object->AddComponent<Image>();
        return object;
    };
    panel->AddComponent<Image>();
    const Ref<GameObject> shown = child("Shown", panel);
    const Ref<GameObject> deep = child("Deep", shown);
    const Ref<GameObject> hidden = child("Hidden", panel);
    const Ref<GameObject> under = child("Under", hidden);
    hidden->SetActive(false);
    // Read before any layer is changed, so the expectations hold whatever layer new UI objects
    // start on.
    const int start = under->Layer();
    const auto colours = [&] {
        List<bool> red;
        // The order of this list is the order of the flags in the expectations, and layers below
        // uses the same one.
        for (const auto& object : {panel, shown, deep, hidden, under}) {
            red.Add(object->GetComponent<Image>()->GetColor() == Color::Red);
        }
        return red;
    };
    const auto layers = [&] {
        List<int> numbers;
        for (const auto& object : {panel, shown, deep, hidden, under}) numbers.Add(object->Layer());
        return numbers;
    };

    EngineExtend::SetColors(panel->GetTransform(), Color::Red);
    EngineExtend::SetLayers(panel, 3);
    EXPECT_EQ(colours(), (List{true, true, true, false, false}));
    EXPECT_EQ(layers(), (List{3, 3, 3, start, start}));

    // Under an object that is switched off, only the object itself is reached.
    EngineExtend::SetColors(hidden->GetTransform(), Color::Red);
    EngineExtend::SetLayers(hidden->GetTransform(), 4);
    EXPECT_EQ(colours(), (List{true, true, true, true, false}));
    EXPECT_EQ(layers(), (List{3, 3, 3, 4, start}));
}

TEST_F(ExtendTest, ATrailIsGoneWhenItsObjectComesBack) {
    const auto object = GameObject::Create("Arrow");
    const auto trail = object->AddComponent<TrailRenderer>();
    object->AddComponent<App::Utility::TrailMonitor>();
    object->SetActive(false);
    // Both must be off: a trail still emitting or enabled would fail the check.
    EXPECT_FALSE(trail->Emitting || trail->Enabled());
    object->SetActive(true);
    EXPECT_TRUE(trail->Emitting && trail->IsActiveAndEnabled());
}

// The kill names the transform, which is the target the delayed call was given, so -1 is not added
// even though its delay is 0. The label's counter has the RichText as its target, survives the
// kill and ends at x9.
TEST_F(ExtendTest, CountersDeliverEachIntegerOnceAndDieWithTheirTarget) {
    List<int> counted;
    const auto label = GameObject::CreateUi("Score")->AddComponent<RichText>();
    TweenShortcuts::Counter(0, 3, 0.5f, [&](int value) { counted.Add(value); });
    TweenShortcuts::Counter(label, 0, 9, 0.5f, [](int value) { return Format("x{0}", value); });
    TweenShortcuts::DelayCall(label->GetTransform(), 0, [&] { counted.Add(-1); });
    Tweens::Kill(label->GetTransform());
    StepSeconds(1);
    EXPECT_EQ(counted, (List{0, 1, 2, 3}));
    EXPECT_EQ(label->GetText(), "x9");
}

TEST_F(ExtendTest, ADelayIsAnEmptyTweenThatStartsLate) {
    int started = 0;
    int completed = 0;
    const TweenRef delay = TweenShortcuts::DelayCall(0.5f, [&] { ++completed; });
    delay->OnStart([&] { ++started; });
    // The half second is a start delay and not part of the duration, so start and completion both
    // fall after it: neither by 0.3 seconds, both by 0.6.
    EXPECT_EQ(delay->Duration(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(started + completed, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(ExtendTest, ScriptLoggingIgnoresTheSwitch) {
    Log::SetEnabled(false);
    MDebug::Log("net", Value::From(std::string("hi")));
    // An empty list writes no line, and neither does the failed Assert, so two lines are expected
    // in all.
    MDebug::LogArray(Value::From(List<int>()));
    MDebug::LogLine(Value::From(List{1, 2}), "T", std::nullopt);
    EXPECT_THROW(MDebug::Assert(false), Error);
    const std::string rule(16, '=');
    const auto title = [&](const char* name) { return "<color=green>" + rule + name + rule + "</color>"; };
    EXPECT_EQ(lines,
              (List<std::string>{"#net#<color=cyan>hi</color>\n", title("T") + "\n1,2,\n" + title("End") + "\n"}));
    EXPECT_EQ(MDebug::ObjectMessage(Value::From(Language::LanguageData{"x"})),
              "    <b><color=green>value : </color></b>x\n");
}

TEST_F(ExtendTest, DumpsShowReadOnlyPropertiesAndListsAsJson) {
    // Builds the expected text of one dumped member, four spaces of indent included.
    const auto line = [](const char* name, const char* value) {
        return Format("    <b><color=green>{0} : </color></b>{1}\n", name, value);
    };
    const auto badge = New<Samples::Badge>();
    // Booleans are dumped as True here, while LogList below writes true. An empty text leaves
    // nothing after the label, and an empty list shows as [].
    EXPECT_EQ(MDebug::ObjectMessage(Value::From(badge)),
              line("Level", "2") + line("Shiny", "True") + line("Weight", "0") + line("Motto", "") +
                  line("Marks", "[]") + line("Stars", "3") + line("Label", "gold"));
    EXPECT_EQ(badge->Stars(), 3);

    // Without a title the heading is made from the item type, here "bool List".
    MDebug::LogList(Value::From(List<bool>{true, false}), std::nullopt, std::nullopt);
    MDebug::LogList(Value::From(List<std::string>{"a b", "\"q\""}), "T", std::nullopt);
    MDebug::LogList(Value::From(List<float>{0.5f}), "F", std::nullopt);
    // Stops the test if a line is missing, since the checks below index into the list. The dump
    // above returned its text and logged nothing.
    ASSERT_EQ(lines.Count(), 3);
    const std::string rule(16, '=');
    const auto title = [&](const std::string& name) { return "<color=green>" + rule + name + rule + "</color>"; };
    EXPECT_EQ(lines[0], title("bool List") + "\n\n0==>true\n1==>false\n" + title("End") + "\n");
    // Texts are written as they are: no quotes are put around a b, and the quotes in the second
    // item are its own.
    EXPECT_EQ(lines[1], title("T") + "\n\n0==>a b\n1==>\"q\"\n" + title("End") + "\n");
    EXPECT_EQ(lines[2], title("F") + "\n\n0==>0.5\n" + title("End") + "\n");
}

}  // namespace
