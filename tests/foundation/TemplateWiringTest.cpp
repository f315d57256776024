// The foundation's components as templates set them up.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Controls.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"
#include "tests/support/Content.h"

namespace {

using TemplateWiringTest = ContentTest;

// Builds objects from text templates and checks that their components find one another. In the
// popup test, clicks reach the handlers named in the template, and the closer ends the popup
// through the layer manager that loaded it. The skeleton test lets a player component run its list
// of animations. Both depend on stepping frames, since closing and playing take time.
TEST_F(TemplateWiringTest, ButtonsReachTheirHandlersAndCloseThePopup) {
    UseSampleContent();
    const auto popup = Spawn(R"(
rect: fill
PopupLayerContent: {}
/RootTrans:
  /Dim: {Button: {interactable: false, onUnClick: Dim.SetActive(false)}}
  /Sound: {Button: {}, ButtonClickPlayAudio: {}, ButtonClickBlendableScale: {}}
  /Close: {StandardButton: {}, LayerContentCloser: {}}
)");
    LayerManager::Instance()->LoadContent(LayerId::Dialog, popup->GetComponent<LayerContent>());
    const auto buttons = popup->GetComponentsInChildren<Oxbow::UI::Button>();
    // The first button is Dim, which is not interactable, so its click goes to onUnClick and hides
    // it.
    for (const auto& button : buttons) button->OnPointerClick({});
    popup->GetComponentInChildren<StandardButton>()->OnPointerClick({});
    EXPECT_FALSE(buttons[0]->GetGameObject()->ActiveSelf());
    // Closing is not immediate: the popup outlives three frames and is gone after five more.
    Step(3);
    EXPECT_TRUE(popup);
    Step(5);
    EXPECT_FALSE(popup);
}

TEST_F(TemplateWiringTest, ASkeletonPlaysItsListFromTheStartEachTimeItIsEnabled) {
    UseSampleContent({{"test/Flag.skeleton.yaml",
                       "{bones: {pole: {}}, animations: {rise: {duration: 0.2}, wave: {duration: 0.2}}}"}});
    const auto flag = Spawn(R"(
SkeletonAnimationPlayer: {animations: [rise, wave]}
SkeletonAnimation: {skeletonDataAsset: test/Flag}
)");
    const auto skeleton = flag->GetComponent<SkeletonAnimation>();
    for (int showing = 0; showing < 2; ++showing) {
        flag->SetActive(true);
        Step();
        EXPECT_EQ(skeleton->AnimationName(), "rise");
        StepSeconds(1);
        // One second is longer than both animations together, 0.2 + 0.2, so the last one stays
        // current instead of the list starting over.
        EXPECT_EQ(skeleton->AnimationName(), "wave");
        flag->SetActive(false);
    }
}

}  // namespace
