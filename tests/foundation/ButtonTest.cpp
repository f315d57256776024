// The button, its conversions and press feedback.
#include "foundation/widgets/Button.h"

#include "engine/reflect/Value.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/Conversions.h"
#include "foundation/widgets/PressFeedback.h"
#include "tests/support/EngineTest.h"

using namespace Oxbow::UI;

namespace {

// Checks what a button announces and how the components around it react to taps and to being
// locked. The fixture holds one object with a button on it, and conversions are attached to
// children that watch this button. Tests call the pointer handlers directly, with no hit testing,
// and advance frames where a scale has to move.
class ButtonTest : public EngineTest {
protected:
    /// Wired to the button as a template would be.
    template <class Conversion>
    Ref<Conversion> Convert(const Ref<GameObject>& host, const Action<ValueRef>& setUp = {}) {
        const auto conversion = New<Conversion>();
        // The field is set by name through reflection, and the caller's changes follow, all before
        // the conversion is attached and comes to life with its settings complete.
        ValueRef::OfObject(*conversion).Member("button").SetObject(button);
        setUp.Invoke(ValueRef::OfObject(*conversion));
        host->Attach(conversion);
        return conversion;
    }
    Ref<GameObject> Child() { return GameObject::CreateUi("Child", object->GetTransform()); }
    float Scale() const { return object->GetTransform()->LocalScale().x; }

    Ref<GameObject> object = GameObject::CreateUi("Button");
    // Declared after `object`, because its initializer uses it and members are initialized in
    // order of declaration.
    Ref<Button> button = object->AddComponent<Button>();
};

TEST_F(ButtonTest, AnnouncesAcceptedTapsBeforeItsListeners) {
    std::string story;
    EventSubscriber subscriber;
    subscriber.Subscribe<ButtonClickedEvent>([&] { story += "event "; });
    button->AddClick([&] { story += "click "; });
    button->OnPointerClick({});
    button->SetInteractable(false);
    // A locked button without an "unclick" listener accepts no tap, so not even the event is sent.
    button->OnPointerClick({});
    button->AddUnClick([&] { story += "unclick"; });
    button->OnPointerClick({});
    // The second "event" belongs to the third tap: the listener added before it makes the locked
    // button accept taps again.
    EXPECT_EQ(story, "event click event unclick");
}

TEST_F(ButtonTest, EveryConversionFollowsTheFlag) {
    const auto graphic = Child()->AddComponent<Text>();
    const auto image = Child()->AddComponent<Image>();
    const auto own = New<Material>();
    const auto shown = Child(), inverted = Child(), on = Child(), off = Child();
    // The image gets a material of its own, so the test can tell a restored one from a fresh
    // default.
    image->SetMaterial(own);
    Convert<ConversionGraphicGray>(graphic->GetGameObject());
    // Two conversions share this text, and each must leave the other's property alone.
    Convert<ConversionTextColor>(graphic->GetGameObject());
    Convert<ConversionImageGray>(image->GetGameObject());
    Convert<ConversionImageSprite>(image->GetGameObject())->sprite =
        Sprite::FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    Convert<ConversionPosition>(shown)->position = {5, 0};
    Convert<ConversionShowOrHide>(shown);
    Convert<ConversionShowOrHide>(inverted, [](ValueRef fields) { fields.Member("inversion").SetBool(true); });
    Convert<ConversionTextContent>(Child(), [&](ValueRef fields) {
        fields.Member("objTextOn").SetObject(on);
        fields.Member("objTextOff").SetObject(off);
    });

    // Locking twice in a row shows that the second time doesn't take the converted state for the
    // original one, which unlocking must bring back.
    for (const bool normal : {false, false, true}) {
        button->SetInteractable(normal);
        EXPECT_EQ(graphic->GetMaterial()->Effect().Kind, normal ? ShaderKind::Plain : ShaderKind::Grayscale);
        EXPECT_EQ(graphic->GetColor(), normal ? Color::White : Color::Gray);
        EXPECT_EQ(image->GetMaterial() == own, normal);
        EXPECT_EQ(!image->GetSprite(), normal);
        // The position is set, not added: two locks give 5, not 10.
        EXPECT_EQ(shown->GetTransform()->LocalPosition().x, normal ? 0 : 5);
        EXPECT_EQ((List<int>{shown->ActiveSelf(), on->ActiveSelf()}), List<int>(2, normal));
        // The inverted object and the "off" object show exactly when the button is locked.
        EXPECT_EQ((List<int>{inverted->ActiveSelf(), off->ActiveSelf()}), List<int>(2, !normal));
    }
}

TEST_F(ButtonTest, APressShrinksOnlyAnInteractableButton) {
    object->AddComponent<TweenAni::ButtonClickBlendableScale>();
    button->OnPointerDown({});
    Step(7);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    // Deactivating the object in the middle of a press must undo the shrinking, or it would come
    // back small.
    object->SetActive(false);
    Step(7);
    EXPECT_FLOAT_EQ(Scale(), 1);

    object->SetActive(true);
    // With this listener the locked button still answers taps, but a press must not shrink it.
    button->AddUnClick([] {});
    button->SetInteractable(false);
    button->OnPointerDown({});
    Step(7);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonTest, ClickZoomShrinksOnceHoweverOftenItIsPressed) {
    const auto zoom = object->AddComponent<ClickZoom>();
    for (int press = 0; press < 2; ++press) {
        zoom->OnPointerDown({});
        Step(5);
    }
    // A second press aims at the same size. Scaling again from the current one would give 0.94 *
    // 0.94 = 0.8836.
    EXPECT_NEAR(Scale(), 0.94f, 1e-5f);
    zoom->OnPointerExit({});
    Step(5);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
