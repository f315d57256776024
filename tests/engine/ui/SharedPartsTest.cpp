// The shared templates of content/parts fit the components that screens put on them.
#include "engine/scene/Instantiate.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "tests/support/Content.h"

namespace {

using SharedPartsTest = ContentTest;

// Spawns shared templates from text and checks that they work with the components placed on them.
// The sample content has to be installed before anything is spawned. One test follows children
// into the places a dialog gives them; the other copies a tab that is already in use and looks at
// what the copy keeps.
TEST_F(SharedPartsTest, ADialogGivesAPopupItsPartsAndTakesItsChildren) {
    UseSampleContent();
    const auto dialog = Spawn(R"(
use: Dialog
PopupLayerContent: {}
/Goods: {use: ScrollGrid, /Sample: {use: ItemCell}}
/Buy: {use: CostButton, text: "5", /Dot: {use: Dot}}
)");
    const auto popup = dialog->GetComponent<PopupLayerContent>();
    EXPECT_TRUE(popup->ImageMask());
    // The sample is written under `/Goods` but found deeper: the dialog moves its children into
    // `Body`, and the scroll grid moves its own into `Viewport/Content`.
    EXPECT_TRUE(popup->RootTrans()->Find("Body/Goods/Viewport/Content/Sample"));

    const auto buy = popup->RootTrans()->Find("Body/Buy");
    buy->GetComponent<Oxbow::UI::Button>()->SetInteractable(false);
    // Locking the button must also grey its image, through the material's effect.
    EXPECT_EQ(buy->GetComponent<Image>()->GetMaterial()->Effect().Kind, ShaderKind::Grayscale);
}

TEST_F(SharedPartsTest, ACopyOfALiveTabKeepsItsTextAndJoinsItsNewGroup) {
    UseSampleContent();
    const auto screen = Spawn(R"(
rect: 800 400
/Old: {ToggleGroup: {}, /Tab: {use: Tab}}
/New: {ToggleGroup: {}}
)");
    const auto original = screen->GetComponentInChildren<Toggle>();
    // The text is changed after spawning, so the copy can have it only from the live object, not
    // from the template.
    original->GetComponentInChildren<Text>()->SetText("Heroes");
    const auto holder = screen->GetTransform()->Find("New");
    const auto copy = Instantiate(original, holder);
    Step();
    EXPECT_EQ(copy->GetComponentInChildren<Text>()->GetText(), "Heroes");
    // The copy must register with the group it is placed under, not with the one its original
    // belongs to.
    EXPECT_EQ(holder->GetComponent<ToggleGroup>()->ActiveToggle(), copy);
    EXPECT_TRUE(copy->GetTransform()->Find("WhenOn")->GetGameObject()->ActiveSelf());
}

}  // namespace
