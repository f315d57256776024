/*
 * Spawns small objects from text templates and checks the fitted camera, the paired wheels, the
 * digit input, the chat bubble and the basic list. Each test builds its own object and changes a
 * setting or calls a method on it. Where the result comes later, frames or seconds are stepped
 * through before the numbers are compared.
 */
#include "engine/render/Screen.h"
#include "tests/support/Content.h"
#include "ui/common/adaptation/CameraFit.h"
#include "ui/common/lists/BasicAdapters.h"
#include "ui/common/widgets/Rotators.h"
#include "ui/common/widgets/SerialNumberInputBox.h"
#include "ui/common/widgets/SmallWidgets.h"

namespace {

using CameraFitting = ContentTest;
using SmallWidgets = ContentTest;

TEST_F(CameraFitting, ANarrowScreenOpensTheViewAndSnapsTheAreaToItsEdge) {
    Screen::SetSize(600, 600);
    const auto object = Spawn("Camera: {}\nCameraFit: {adjustMode: Dynamic, mainAreaWidth: 2, verticalSnapMode: Top}");
    const auto camera = object->GetComponent<Camera>();
    object->GetComponent<CameraFit>()->SetVerticalSize(10);
    // The screen's aspect is 1 and the main area asks for twice that, so the half height doubles
    // from 10 to 20. Snapped to the top, the area keeps its upper edge, y = 10, at viewport height
    // 1.
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 20);
    EXPECT_NEAR(camera->WorldToViewportPoint({0, 10, 1}).y, 1, 1e-5);

    object->GetComponent<CameraFit>()->SetVerticalFOV(178.5f);
    // A vertical 178.5 would need more than 179 across, so the horizontal angle stops at 179 and
    // the vertical one follows from it: 2 * atan(tan(89.5°) / 2) is about 178.
    EXPECT_EQ(object->GetComponent<CameraFit>()->HorizontalFOV(), 179);
    EXPECT_NEAR(object->GetComponent<CameraFit>()->VerticalFOV(), 178, 0.01);
}

TEST_F(CameraFitting, ASizeWrittenIntoTheCameraBecomesTheSetting) {
    const auto object = Spawn("Camera: {}\nCameraFit: {verticalSize: 8}");
    Step();
    object->GetComponent<Camera>()->OrthographicSize = 12;
    Step();
    EXPECT_EQ(object->GetComponent<CameraFit>()->VerticalSize(), 12);
}

TEST_F(SmallWidgets, BothWheelsSettleOnAnyAngle) {
    const auto object = Spawn("DoubleWheelRotate: {clockWiseTarget: A, antiClockWiseTarget: B}\n/A: {}\n/B: {}");
    for (const float target : {0.0f, 5.0f, 123.0f, 355.0f}) {
        bool ended = false;
        object->GetComponent<App::UI::Utility::DoubleWheelRotate>()->StartRoll(target, [&] { ended = true; });
        ASSERT_TRUE(StepUntil([&] { return ended; })) << target;
        // DeltaAngle compares around the circle, so a wheel that reads -5 passes for 355.
        for (const auto& wheel : object->GetTransform()->Children())
            EXPECT_NEAR(Math::DeltaAngle(wheel->LocalEulerAngles().z, target), 0, 0.05) << target;
    }
}

TEST_F(SmallWidgets, TheCodeInputCentresItsCellsAndCutsItsValue) {
    const auto box = Spawn("rect: 900 100\nSerialNumberInputBox: {digitCount: 20}\n/Cells: {}")
                         ->GetComponent<App::UI::SerialNumberInputBox>();
    EXPECT_EQ(box->DigitCount(), 16);
    box->SetDigitCount(4);
    // Four evenly spaced cells centred on 0 put the first 1.5 steps to the left: -132 means a step
    // of 88.
    EXPECT_EQ(box->GetTransform()->Find("Cells/Cell_0")->LocalPosition().x, -132);
    box->SetValue("1234567");
    EXPECT_EQ(box->Value(), "1234");
}

TEST_F(SmallWidgets, AnEmptyChatBubbleKeepsItsLeastSize) {
    const auto bubble = Spawn("rect: 1 1\n/Label: {rect: 1 1, Text: x, SyncTextSize: {bgRectTransform: ..}}");
    bubble->GetComponentInChildren<Text>()->SetText("");
    bubble->GetComponentInChildren<App::UI::Chat::SyncTextSize>()->AdjustTextWidth(10, 6);
    EXPECT_EQ(bubble->GetRectTransform()->Size(), Vector2(60, 36));
}

TEST_F(SmallWidgets, DragsInQuickSuccessionFindTheCentreOnce) {
    const auto list = Spawn(R"(rect: 100 300
BasicListAdapter: {itemTemplate: Cell}
/Viewport: {/Content: {}}
/Cell: {rect: 100 100, BasicListItemView: {}})")
                          ->GetComponent<BasicListAdapter>();
    list->InitAdapter();
    list->SetItems({nullptr, nullptr, nullptr});
    List<float> centres;
    list->endDragCallback = [&](Ref<Transform> cell) { centres.Add(cell->Position().y); };
    list->EndDrag();
    StepSeconds(0.3f);
    list->EndDrag();
    StepSeconds(0.4f);
    // Nothing is reported 0.7 seconds after the first release and 0.4 after the second. The next
    // second brings one entry, the middle cell at y = 0, not two.
    EXPECT_TRUE(centres.IsEmpty());
    StepSeconds(1);
    EXPECT_EQ(centres, List<float>{0});
}

}  // namespace
