// Templates from content, their copies, and scenes.
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/Button.h"
#include "tests/support/Content.h"
#include "tests/support/TemplateSamples.h"

using namespace TemplateSamples;
using Oxbow::AssetBundles::AssetBundleManager;

namespace {

// Checks the path from YAML content to living objects. A test hands in file texts by path, gets a
// template or an instance through Load, Template or Spawn, and compares components, references and
// child order with what the text says. Copies made with Instantiate are held against their
// original to show which references move with the copy and which stay. Later tests turn to the
// packer's error list, the merged text tables and scene loading, whose effects show after Step.
// Content has to be set before anything is loaded from it.
class TemplateTest : public ContentTest {
protected:
    // The bundle is fixed to "ui", so a test keeps its templates in that folder and names the file
    // without extension; the case of letters may differ, as "view" finds ui/View.yaml.
    static Ref<GameObject> Load(const std::string& name) {
        return AssetBundleManager::Instance()->LoadAsset<GameObject>("ui", name);
    }

    /// "Name(Child Child(Grandchild))"
    static std::string Outline(const Ref<Transform>& node) {
        // Goes depth first and puts a space only between siblings. A leaf gives its bare name, so
        // A with children B and C, where C holds D, reads "A(B C(D))".
        std::string children;
        for (const Ref<Transform>& child : node->Children()) children += (children.empty() ? "" : " ") + Outline(child);
        return children.empty() ? node->Name() : node->Name() + "(" + children + ")";
    }
};

TEST_F(TemplateTest, SetsValuesOfEveryFormBeforeTheCopyWakes) {
    UseContent({{"palette.yaml", "gold: '#ff8000'"},
                {"shared/Rules.asset.yaml", "{class: SampleSettings, level: 7}"},
                {"fx/hit/hit.txt", ""},
                {"ui/View.yaml", R"yaml(
SampleView:
  secret: 5
  doubled: 8
  temper: Angry
  tint: $(gold)00
  offset: [1.5, -2]
  fall: [[0, 1], [2, 0]]
  numbers: 3
  names: {Angry: Grr}
  settings: shared/Rules
  effect: fx/hit*
)yaml"}});
    // Kept beside the copy so that the two can be compared: the template must stay asleep and
    // share its assets.
    const Ref<GameObject> original = Load("view");
    const auto view = Instantiate(original)->GetComponent<SampleView>();

    EXPECT_EQ(original->GetComponent<SampleView>()->Wakings(), 0);
    // The view records this field while waking, so 5 here means that the values were in place
    // before the copy woke.
    EXPECT_EQ(view->SecretAtWaking, 5);
    EXPECT_EQ(view->Doubled(), 8);
    EXPECT_EQ(view->Temper, Mood::Angry);
    // The palette value is joined as text: "#ff8000" followed by "00" gives "#ff800000".
    EXPECT_EQ(view->Tint, Color::ParseHtml("#ff800000"));
    EXPECT_EQ(view->Offset, Vector2(1.5f, -2));
    EXPECT_EQ(view->Fall.Duration(), 2);
    // A single value written for a list field becomes a list of one.
    EXPECT_EQ(view->Numbers, List<int>{3});
    EXPECT_EQ(view->Names[Mood::Angry], "Grr");
    EXPECT_EQ(view->Settings->Level, 7);
    // An asset from outside the template is shared, not copied: both views hold the same settings
    // object.
    EXPECT_TRUE(view->Settings == original->GetComponent<SampleView>()->Settings);
    EXPECT_TRUE(view->Effect == AssetRef::Parse("fx/hit*"));
}

TEST_F(TemplateTest, CopiesPointIntoThemselvesAndCallTheirOwnHandlers) {
    const Ref<GameObject> original = Template(R"yaml(
SampleView:
  stars: Row/Star*
  rows: [[first, Star1], {label: self, node: .}]
  record: {amount: 2, anchor: Row}
/Row:
  /Star$n: {repeat: 3}
  /CloseTrigger:
    SampleTrigger: {onFire: [Close, Pick(3), Star2.SetActive(false)], onSwitch: Switch}
)yaml");
    const auto first = Instantiate(original)->GetComponent<SampleView>();
    first->Trigger()->OnFire.AddListener([first] { first->Calls += "added "; });
    // A copy of a copy. References into the tree have to be moved again, from first's children to
    // second's, and second is copied from an object that is already awake.
    const auto second = Instantiate(first);

    for (const auto& view : {first, second}) {
        const Ref<Transform> row = view->GetTransform()->Find("Row");
        // The pattern Row/Star* takes in the children made by the repeat, Star1 to Star3, in
        // order, so index 2 is Star3.
        ASSERT_EQ(view->Stars.Count(), 3);
        EXPECT_TRUE(view->Stars[2] == row->Find("Star3"));
        EXPECT_TRUE(view->Rows[0].Node == row->Find("Star1")->GetGameObject());
        // The second row is written as a map instead of a list, and "." stands for the object that
        // holds the view.
        EXPECT_TRUE(view->Rows[1].Node == view->GetGameObject());
        EXPECT_TRUE(view->Record->Anchor == row);
        EXPECT_EQ(view->Record->Amount, 2);
        // Waking is counted per copy: second comes from a view that has woken once, and still ends
        // at 1 and not 2.
        EXPECT_EQ(view->Wakings(), 1);
    }
    EXPECT_FALSE(first->Scratch == second->Scratch);

    // This drops listeners added in code. The handlers written in the template stay, which is why
    // Close and Pick(3) still run below.
    second->Trigger()->OnFire.RemoveAllListeners();
    second->Trigger()->OnFire.Invoke();
    second->Trigger()->OnSwitch.Invoke(true);
    // The fire event gives "close pick3 " and the switch event passes its true on to Switch, which
    // adds "on ". An empty trace on first shows that neither its view nor its added listener was
    // reached.
    EXPECT_EQ(second->Calls, "close pick3 on ");
    EXPECT_EQ(first->Calls, "");
    // Index 1 is Star2, which the third fire handler switches off in the invoked copy alone.
    EXPECT_FALSE(second->Stars[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(first->Stars[1]->GetGameObject()->ActiveSelf());
}

TEST_F(TemplateTest, ACopyOfAPartKeepsItsReferencesToTheRest) {
    const Ref<GameObject> screen = Spawn(R"yaml(
SampleView: {}
/Title: {}
/Cell: {SampleView: {target: Title}, /Inner: {SampleTrigger: {onFire: ../...Close}}}
)yaml");
    const Ref<Transform> top = screen->GetTransform();
    // Just the Cell is copied and put beside the original. Title and the screen's own view lie
    // outside the copied part, so references to them must keep their old targets.
    const Ref<GameObject> cell = Instantiate(top->Find("Cell")->GetGameObject(), top);

    EXPECT_TRUE(cell->GetComponent<SampleView>()->Target == top->Find("Title")->GetGameObject());
    // The handler path reads as "../.." and then ".Close": two levels up from Inner, past Cell and
    // its own view, to the screen.
    cell->GetComponentInChildren<SampleTrigger>()->OnFire.Invoke();
    EXPECT_EQ(screen->GetComponent<SampleView>()->Calls, "close ");
}

TEST_F(TemplateTest, RectShortForms) {
    // Expected values are left, bottom, right and top, with the 400 by 200 parent centred on zero,
    // so its edges are -200, -100, 200 and 100. For "top-left 10 -20 100 50" the corner (-200,
    // 100) moves to (-190, 80), and the size then gives right -90 and bottom 30. The four numbers
    // of "fill" are insets for left, top, right and bottom. "fill-top -10 30 5 15" takes an
    // offset, a height and the left and right insets: top 90, bottom 60, from -195 to 185.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {"rect: 100 50", {-50, -25, 50, 25}},
        {"rect: top-left 10 -20 100 50", {-190, 30, -90, 80}},
        {"rect: bottom 100 50", {-50, -100, 50, -50}},
        {"", {-200, -100, 200, 100}},
        {"rect: fill 1 2 3 4, pivot: [0, 1]", {-199, -96, 197, 98}},
        {"rect: fill-top -10 30 5 15", {-195, 60, 185, 90}},
        {"rect: fill-right 0 30 5 15", {170, -85, 200, 95}},
    };
    for (const auto& [keys, expected] : cases) {
        // Format turns doubled braces into single ones. The empty case thus makes a child without
        // keys, which fills its parent.
        const auto top = Spawn(Format("{{rect: 400 200, /Child: {{ {0} }} }}", keys))->GetTransform();
        const auto corners = top->GetChild(0)->GetRectTransform()->WorldCorners();
        // Corners 0 and 2 are the lower left and the upper right, enough to fix an upright
        // rectangle.
        EXPECT_EQ((std::array{corners[0].x, corners[0].y, corners[2].x, corners[2].y}), expected) << keys;
    }
}

TEST_F(TemplateTest, UsesPartsWithParametersSlotsAndOverrides) {
    UseContent({{"parts/Dialog.yaml", R"yaml(
params: {secret: 1, key: ~, closable: true}
SampleView: {secret: $(secret*2), key: $key, temper: Angry}
/Shadow: {}
/Body: {slot: true, /Title: {SampleTrigger: {}}}
/Cross: {if: $closable}
)yaml"},
                {"ui/Shop.yaml", R"yaml(
defs:
  Cell: {params: {x: 0}, pos: [$x, 0], /Frame: {slot: true}}
use: Dialog
secret: 4
closable: false
SampleView: {numbers: [1]}
/Shadow: remove
//Title: {SampleTrigger: remove, /Glow: {}}
/$name: {repeat: [{name: A}, {name: B}], use: Cell, x: $(i*10), /Icon: {}}
/./Back: {index: 0}
)yaml"},
                {"ui/Sale.yaml", "{use: Shop, /Banner: {}}"}});

    const Ref<GameObject> sale = Load("Sale");
    // Children added by a user of Dialog land in Body, its slot, and this holds through two
    // levels: Shop adds A and B, Sale adds Banner. In the same way Icon lands in the Frame of
    // Cell. "/./Back" goes past the slot to the root, where index 0 puts it before Body. Shadow is
    // removed by name, and Cross falls away because closable is false.
    EXPECT_EQ(Outline(sale->GetTransform()), "Sale(Back Body(Title(Glow) A(Frame(Icon)) B(Frame(Icon)) Banner))");
    // The repeat counts i from 0, so A sits at 0 and B at 1 * 10.
    EXPECT_EQ(sale->GetTransform()->Find("Body/B")->LocalPosition().x, 10);
    // "//Title" finds the title inside Body without its path, and takes away the trigger that
    // Dialog gave it.
    EXPECT_FALSE(sale->GetComponentInChildren<SampleTrigger>(true));
    const auto view = sale->GetComponent<SampleView>();
    // Shop's 4 replaces the default 1 before the part computes secret*2. Temper from Dialog and
    // numbers from Shop then meet in one component.
    EXPECT_EQ(view->Secret(), 8);
    EXPECT_EQ(view->Temper, Mood::Angry);
    EXPECT_EQ(view->Numbers.Count(), 1);
}

TEST_F(TemplateTest, AssetsAndBundlesMayReferToEachOtherInACircle) {
    UseContent({{"ui/A.yaml", "SampleView: {prototype: zone/B}"}, {"zone/B.yaml", "SampleView: {prototype: ui/A}"}});
    const auto a = Load("A")->GetComponent<SampleView>();
    // Following the circle once leads back to the same view, not to a second load of A.
    EXPECT_TRUE(a->Prototype->Prototype == a);

    // The manager holds no bundle on its own: "ui" goes with its last holder, and its assets with it.
    const Ref<SampleView> b = AssetBundleManager::Instance()->LoadAsset<SampleView>("zone", "B");
    AssetBundleManager::Instance()->UnloadAssetBundle("ui");
    // B itself lives on, but its reference into the unloaded bundle now tests false.
    EXPECT_FALSE(b->Prototype);
}

TEST_F(TemplateTest, BuildsAScreenOfTheGamesWidgetsFromTheSampleContent) {
    UseSampleContent({{"texts/test.yaml", "test_title: Title"}});
    const Ref<GameObject> screen = Spawn(R"yaml(
rect: 600 800
SampleView: {}
Image: {sprite: ui/look/panel, color: $cream}
/Title: {rect: top 400 60, RichText: {fontSize: 40}, LanguageRichText: test_title}
/Close: {rect: top-right 80 80, Image: ui/look/icon_close, Button: Close}
)yaml");
    EXPECT_EQ(screen->GetComponent<Image>()->GetSprite()->Name(), "panel");
    EXPECT_EQ(screen->GetComponentInChildren<Text>()->GetText(), "Title");
    // The handler Close is written on a child and without a path, and still reaches the view on
    // the root.
    screen->GetComponentInChildren<Oxbow::UI::Button>()->ClickSelf();
    EXPECT_EQ(screen->GetComponent<SampleView>()->Calls, "close ");
}

TEST_F(TemplateTest, AComponentBringsWhatItRequiresOnceAndAnObjectTakesOneOfAUniqueClass) {
    UseSampleContent({{"texts/test.yaml", "test_title: Title"}});
    const Ref<GameObject> screen = Spawn(R"yaml(
rect: 600 800
/Listed: {LanguageText: test_title, Text: {fontSize: 40}}
/Left: {LanguageText: test_title}
)yaml");
    // The copy is checked as well as the original, since copying must not bring in a second Text
    // beside the one already there.
    for (const Ref<GameObject>& node : {Instantiate(screen), screen}) {
        for (const std::string name : {"Listed", "Left"}) {
            const Ref<GameObject> label = node->GetTransform()->Find(name)->GetGameObject();
            ASSERT_EQ(label->GetComponents<Text>().Count(), 1) << name;
            EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Title") << name;
        }
        // LanguageText is listed before Text and brings one with it; the Text entry must then set
        // up that same component instead of adding another.
        EXPECT_EQ(node->GetTransform()->Find("Listed")->GetComponent<Text>()->FontSize(), 40);
    }

    // Code and scripts add in the same way: what is required comes first, and wakes before the one that needs it.
    const Ref<GameObject> object = GameObject::CreateUi("Lever", screen->GetTransform());
    const auto lever = object->AddComponent<SampleLever>();
    EXPECT_TRUE(lever->SawTrigger);
    // The three are the one that CreateUi gave, the trigger brought in by the lever, and the lever
    // itself.
    EXPECT_EQ(object->Components().Count(), 3);
    EXPECT_TRUE(Is<SampleTrigger>(object->Components()[1]));
    EXPECT_THROW(object->AddComponent<SampleSwitch>(), ArgumentError);
    EXPECT_THROW(object->AddComponent<SampleLever>(), ArgumentError);
    object->AddComponent<Oxbow::UI::Button>();
    EXPECT_THROW(object->AddComponent<Oxbow::UI::Button>(), ArgumentError);
    // Refused adds leave nothing behind: after three throws the count has grown by the one
    // accepted button.
    EXPECT_EQ(object->Components().Count(), 4);

    // Every requirement that a class declares names one component class.
    for (const Type* type : AllTypes()) {
        // Requirements are stored as names, so each is looked up among the component classes; a
        // misspelt one would find no type.
        for (const std::string& name : type->MarkArguments("RequiresComponent")) {
            EXPECT_TRUE(FindType(name, &TypeOf<Component>())) << type->FullName() << " requires " << name;
        }
    }
}

TEST_F(TemplateTest, ThePackerReportsEveryMistakeWithItsPlace) {
    const List<std::string> errors = PackErrors({
        {"pack.yaml", "{version: 1, languages: [A, B], textBundle: t, textKeys: [SampleView.key]}"},
        {"texts/a.yaml", "known: [a, b]\nshort: [a]"},
        {"texts/b.yaml", "known: [a, c]"},
        {"ui/Bad.yaml", R"yaml(Nonsense: {}
SampleView:
  colour: 1
  temper: Happy
  secret: 1.5
  target: Nowhere
  settings: no/Such
  effect: no/Effect
  key: unknown
SampleTrigger: {onFire: Missing}
/Child: {rect: middle 1 2}
size: 3
)yaml"},
        {"ui/Broken.yaml", "a: 1\nb: [\n"},
        {"ui/Loop.yaml", "defs: {A: {use: A}}\nuse: A"},
        {"ui/Name.yaml", "\nscale: $big"},
        {"ui/picture.gif", ""},
        {"ui/Twice.yaml", "Button: {}\nButton#2: {}"},
    });
    // Cuts at the first colon followed by a space. The colon before the line number has none after
    // it, so "ui/Bad.yaml:3" stays whole.
    const auto places = errors.Select([](const std::string& error) { return error.substr(0, error.find(": ")); });
    // The order of reports is left open, but their number is not: a missing, extra or repeated
    // place fails the test.
    EXPECT_THAT(std::vector(places.begin(), places.end()),
                testing::UnorderedElementsAre("texts/a.yaml:2", "texts/b.yaml:1", "ui/Bad.yaml:1", "ui/Bad.yaml:3",
                                              "ui/Bad.yaml:4", "ui/Bad.yaml:5", "ui/Bad.yaml:6", "ui/Bad.yaml:7",
                                              "ui/Bad.yaml:8", "ui/Bad.yaml:9", "ui/Bad.yaml:10", "ui/Bad.yaml:11",
                                              "ui/Bad.yaml:12", "ui/Broken.yaml:3", "ui/Loop.yaml:1", "ui/Name.yaml:2",
                                              "ui/picture.gif:1", "ui/Twice.yaml:2"));
}

TEST_F(TemplateTest, TextsOfSeveralFilesBecomeOneTablePerLanguage) {
    UseContent({{"pack.yaml", "{version: 1, languages: [English, Other], textBundle: json}"},
                {"texts/a.yaml", "hello: [Hello, 你好]"},
                {"texts/b.yaml", "price: $$5"}});
    // Other takes the second text of a pair. The price has a single text, which serves this
    // language too, and "$$" stands for one dollar sign.
    EXPECT_EQ(AssetBundleManager::Instance()->LoadAsset<TextAsset>("json", "Other")->Text(),
              R"({"hello":"你好","price":"$5"})");
}

TEST_F(TemplateTest, AScenesObjectsReplaceTheOthersAtTheEndOfTheFrame) {
    UseContent({{"builtin/Main.scene.yaml", "{/First: {SampleView: {target: Second}}, /Second: {}}"},
                {"builtin/Language/Note.txt", "hi"}});
    const Ref<GameObject> old = GameObject::Create("Old");
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();

    SceneManager::LoadScene("Main");
    // Loading is only requested at this point; the old objects live until the step below ends the
    // frame.
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    const Ref<GameObject> first = GameObject::Find("First");
    EXPECT_TRUE(first->GetComponent<SampleView>()->Target == GameObject::Find("Second"));
    EXPECT_FALSE(first->GetTransform()->Parent());

    // A scene that does not exist still completes its operation. It logs one error and leaves the
    // present objects alone.
    const auto missing = SceneManager::LoadSceneAsync("Nowhere");
    Step();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(first);
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(Resources::Load<TextAsset>("Language/Note")->Text(), "hi");
    EXPECT_FALSE(Resources::Load<TextAsset>("Other/Note"));
}

TEST_F(TemplateTest, ASceneMeetsItsFixedStepsOnTheSameFramesWheneverItIsLoaded) {
    static int fixedSteps = 0;
    // Being static, this registers the step once per process even if the test is repeated. The
    // counter is static too, so the callback needs no capture and outlives the test body.
    [[maybe_unused]] static const bool counting = World::AddStep(FramePhase::Physics, [] { ++fixedSteps; });
    UseContent({{"builtin/Main.scene.yaml", "{/First: {}}"}});
    // At 60 frames a second, five frames in six have a fixed step.
    const auto stepsAfterLoad = [](int framesBefore) {
        Step(framesBefore);
        SceneManager::LoadScene("Main");
        Step();
        List<int> perFrame;
        for (int frame = 0; frame < 6; ++frame) {
            const int before = fixedSteps;
            Step();
            perFrame.Add(fixedSteps - before);
        }
        return perFrame;
    };
    const List<int> first = stepsAfterLoad(0);
    // Loads at other points of the pattern must give the same list as the first, so a load has to
    // restart the fixed step's timing; otherwise the frame without a step would shift.
    for (int later = 1; later < 6; ++later) EXPECT_EQ(stepsAfterLoad(later), first) << later << " frames later";
}

}  // namespace
