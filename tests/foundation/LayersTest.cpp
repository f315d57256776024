// Layers, their controllers and popups.
#include "engine/host/Window.h"
#include "engine/reflect/Value.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "foundation/layers/LayerContentCloser.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/layers/PopupLayerContent.h"
#include "tests/support/EngineTest.h"

using namespace Oxbow::UI::Layer;

namespace {

// Records the life of layer contents as a short story and compares it with the expected order. A
// page adds "+" and its name when shown and "-" and its name when closed, and the fixture adds "!"
// for each closed event of the manager, so "+A-A!+B" means that A was shown, closed and reported
// before B appeared. Pages and the fixture write to the same string. The Screen layer is given a
// stack controller up front, while other layers come into being on first use. Popup tests advance
// frames by hand to look at animations halfway.
class Page : public LayerContent {
public:
    void OnShown() override {
        *Story += "+" + Name();
        LayerContent::OnShown();
    }
    void OnClose() override {
        *Story += "-" + Name();
        LayerContent::OnClose();
        // Runs after the base class has handled the close but before the manager reports it, so a
        // callback can open another content while this close is still under way.
        Closing.Invoke();
    }

    // Borrowed from the fixture. It must be set before the page is loaded, since OnShown writes
    // through it.
    std::string* Story = nullptr;
    Action<> Closing;
};

class LayersTest : public EngineTest {
protected:
    LayersTest() {
        const Ref<GameObject> host = GameObject::CreateUi("Ui");
        host->AddComponent<Canvas>();
        layers = host->AddComponent<LayerManager>();
        // Created explicitly to get stacking. The Dialog layer is left to be made on demand and
        // holds a single content at a time.
        stack = layers->CreateLayer(LayerId::Screen, New<StackLayerController>())->Controller;
        layers->ContentClosedEvent += [this](Ref<LayerControllerBase>) { story += "!"; };
        Step();
    }

    Ref<Page> Open(const std::string& name, int layer = LayerId::Screen) {
        const auto page = GameObject::CreateUi(name)->AddComponent<Page>();
        // Has to come before LoadContent, which shows the page and so reaches OnShown.
        page->Story = &story;
        layers->LoadContent(layer, page);
        return page;
    }

    // Builds a popup by hand: a stretched, see-through mask with a body below it. The two fields
    // are set by name through reflection, and before loading, because the opening animation works
    // on them.
    Ref<PopupLayerContent> OpenPopup(int layer = LayerId::Screen) {
        const Ref<GameObject> object = GameObject::CreateUi("Popup");
        object->GetRectTransform()->Stretch();
        const auto mask = object->AddComponent<Image>();
        // The alpha found at opening is the one the fade returns to, as the replay test checks
        // with 0.6.
        mask->SetAlpha(0.6f);
        const auto popup = object->AddComponent<PopupLayerContent>();
        const ValueRef fields = ValueRef::OfObject(*popup);
        fields.Member("imageMask").SetObject(mask);
        fields.Member("rootTrans").SetObject(GameObject::CreateUi("Body", object->GetTransform())->GetTransform());
        layers->LoadContent(layer, popup);
        return popup;
    }

    Ref<LayerManager> layers;
    Ref<LayerControllerBase> stack;
    std::string story;
};

TEST_F(LayersTest, ASingleLayerClosesTheOldContentFirst) {
    const auto first = Open("A", LayerId::Dialog);
    Open("B", LayerId::Dialog);
    // A was already closed when B was opened, so this second close adds nothing to the story and
    // leaves B in place.
    first->Close();
    EXPECT_EQ(story, "+A-A!+B");
    EXPECT_TRUE(layers->IsLayerVisible(LayerId::Dialog));
    EXPECT_FALSE(layers->IsLayerVisible(LayerId::Screen));
    EXPECT_TRUE(GameObject::Find("LayerManager/Layer:10(*)/B"));
}

TEST_F(LayersTest, AStackShowsOnlyItsTop) {
    const auto bottom = Open("A");
    const auto middle = Open("B");
    Open("C");
    // Closing a covered content shows nothing new, because C is still on top. Closing C then
    // brings A back, hence the final "+A".
    middle->Close();
    EXPECT_FALSE(bottom->GetGameObject()->ActiveSelf());
    stack->CloseCurrent();
    EXPECT_EQ(story, "+A+B+C-B!-C!+A");

    Open("D");
    Open("E");
    story.clear();
    // Contents close from the bottom up, with one event for the whole sweep. The second call finds
    // an empty stack and raises no event.
    stack->CloseAll();
    stack->CloseAll();
    EXPECT_EQ(story, "-A-D-E!");
}

TEST_F(LayersTest, ContentsMayOpenOthersWhileClosingOrBeDestroyed) {
    const auto bottom = Open("A");
    // The handlers are chained: closing B opens C, and closing C opens D.
    Open("B")->Closing = [this] { Open("C")->Closing = [this] { Open("D"); }; };
    stack->CloseCurrent();
    // C is shown twice: once when B's handler opens it, and again when the finished close shows
    // whatever is then on top.
    EXPECT_EQ(story, "+A+B-B+C!+C");
    // D is opened during the sweep and is not swept away with the others.
    stack->CloseAll();
    EXPECT_EQ(stack->CurrentContent()->Name(), "D");

    // A content destroyed elsewhere stays counted until it is closed, and closing it shows the one below.
    DestroyImmediate(Open("E")->GetGameObject());
    EXPECT_EQ(stack->ContentCount(), 2);
    EXPECT_FALSE(stack->CurrentContent());
    story.clear();
    stack->CloseCurrent();
    // There is no "-E", since the destroyed page can no longer run OnClose, but the event is still
    // raised and D is shown.
    EXPECT_EQ(story, "!+D");
    EXPECT_EQ(stack->ContentCount(), 1);
    // Leaves a destroyed content below a live one, so closing H and then the rest must cope with
    // the dead entry and still get down to zero.
    DestroyImmediate(stack->CurrentContent()->GetGameObject());
    Open("H");
    stack->CloseContent(stack->CurrentContent());
    stack->CloseAll();
    EXPECT_EQ(stack->ContentCount(), 0);

    Open("F", LayerId::Dialog)->Closing = [this] { Open("G", LayerId::Dialog); };
    layers->GetLayerController(LayerId::Dialog)->CloseCurrent();
    // G is opened while F is still closing, and the end of that close must not take G down with
    // it.
    EXPECT_EQ(layers->GetLayerController(LayerId::Dialog)->CurrentContent()->Name(), "G");
}

TEST_F(LayersTest, TheFirstLoaderThatKnowsAPathWins) {
    using Layer = Ref<LayerManager::ContentLayer>;
    // Answers null for other paths, which passes the question on to the next loader.
    layers->AddLayerLoader([](std::string path, Layer layer) {
        return path == "plain" ? GameObject::CreateUi(path, layer->Root) : nullptr;
    });
    // No loader knows this path yet, so nothing is loaded, but the layer itself is created all the
    // same.
    EXPECT_FALSE(layers->LoadContent(LayerId::Hud, "screen"));
    EXPECT_TRUE(layers->GetLayerController(LayerId::Hud));
    // This loader takes any path, yet "plain" still goes to the first one, because loaders are
    // asked in the order they were added.
    layers->AddLayerLoader([](std::string path, Layer layer) {
        return GameObject::CreateUi(path, layer->Root)->AddComponent<LayerContent>()->GetGameObject();
    });
    EXPECT_EQ(layers->LoadContent(LayerId::Hud, "screen")->Layer(), LayerId::Hud);
    // An object without a content is an error of its template, and stays in the layer uncontrolled.
    EXPECT_THROW(layers->LoadContent(LayerId::Hud, "plain"), NullReferenceError);
    EXPECT_TRUE(GameObject::Find("LayerManager/Layer:2(*)/plain"));
}

// The frame counts matter. After Close the top popup still exists at five steps with its mask
// faded out, and is gone by seven. By then the one below has grown past its full size, and at
// eleven steps it has settled at scale 1 and alpha 0.6.
TEST_F(LayersTest, ClosingTheTopPopupReplaysTheOneBelow) {
    const auto below = OpenPopup();
    const auto top = OpenPopup();
    Step(2);
    top->Close();
    // Switched off at once and not at the end of the fade, so a closing popup no longer catches
    // taps.
    EXPECT_FALSE(top->ImageMask()->RaycastTarget());
    EXPECT_EQ(below->ImageMask()->Alpha(), 0);
    EXPECT_EQ(below->RootTrans()->LocalScale().x, 0);
    Step(5);
    // A reference to a destroyed object tests as false, so this shows that the fade ends before
    // the object is removed.
    ASSERT_TRUE(top);
    EXPECT_EQ(top->ImageMask()->Alpha(), 0);
    Step(2);
    EXPECT_FALSE(top);
    EXPECT_GT(below->RootTrans()->LocalScale().x, 1);
    Step(4);
    EXPECT_FLOAT_EQ(below->ImageMask()->Alpha(), 0.6f);
    EXPECT_EQ(below->RootTrans()->LocalScale(), Vector3::One);
}

// The removal of a closing popup must not depend on its tween finishing: with all tweens killed,
// it is still gone one step later.
TEST_F(LayersTest, KillingAllTweensStrandsNoClosingPopup) {
    const auto popup = OpenPopup();
    popup->Close();
    Tweens::KillAll();
    Step();
    EXPECT_FALSE(popup);
}

TEST_F(LayersTest, TheHigherLayerIsDrawnOnTopAndTakesTheTap) {
    const auto upper = OpenPopup(LayerId::Popup);
    const auto lower = OpenPopup(LayerId::Screen);
    // Moves the upper layer to the front of the sibling order, where it would be drawn first and
    // covered. The checks below therefore hold only if the layer decides and not the order of
    // siblings.
    layers->GetLayer(LayerId::Popup)->Root->SetSiblingIndex(0);
    // Lets the opening animations end first, so that a running fade does not change the mask
    // colours set next.
    StepSeconds(0.3f);
    upper->ImageMask()->SetColor(Color::Red);
    lower->ImageMask()->SetColor(Color::Blue);
    Step();
    Window window(WindowMode::Offscreen);
    const Ref<Texture> shot = window.Screenshot();
    // The first three bytes are the red, green and blue of one corner pixel, which both stretched
    // masks cover.
    EXPECT_EQ(Color(Color32(shot->Pixels()[0], shot->Pixels()[1], shot->Pixels()[2])).ToHtmlRgb(), "FF0000");

    // Both popups can be closed by a tap, so the one that disappears shows which of them received
    // it.
    for (const auto& popup : {upper, lower}) {
        popup->GetGameObject()->AddComponent<StandardButton>();
        popup->GetGameObject()->AddComponent<LayerContentCloser>();
    }
    Step();
    Input::PointerDown({100, 100});
    Input::PointerUp({100, 100});
    // Gives the closing animation time to finish, as the popup is destroyed after it and not at
    // the tap.
    StepSeconds(0.3f);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
}

}  // namespace
