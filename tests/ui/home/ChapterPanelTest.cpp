#include "config/tables/ChapterTables.h"
#include "data/DB.h"
#include "data/models/User.h"
#include "engine/ui/Controls.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/home/chapter/ChapterBox.h"

namespace App::UI::Home {
namespace {

using ChapterBoxes = GameTest;

constexpr const char* Row = R"(
rect: 600 200
HorizontalLayoutGroup: {}
ChapterBox: {}
/Slider: {rect: 585 40, Slider: {interactable: false}, LayoutElement: {ignoreLayout: true}}
/ChapterBoxItem:
  active: false
  rect: 193 200
  ChapterBoxItem: {}
  /SkeletonGraphic: {SkeletonGraphic: {skeletonDataAsset: ui/home_levelpanel/Chest, startingAnimation: close}}
  /Text: {Text: {}}
  /ObjRedDot: {}
)";

// Each box owns an equal stretch of the bar, however many days lead up to it.
TEST_F(ChapterBoxes, ShareTheBarEquallyWhateverTheirDays) {
    InstallTable<ChapterBoxConfigTable>(
        {"Id=1 ChapterId=7 Day=6", "Id=2 ChapterId=7 Day=3", "Id=3 ChapterId=7 Day=10"});
    DB::User->Chapters.Set(7, 8);
    const auto row = Spawn(Row)->GetComponent<ChapterBox>();
    row->UpdateChapterBox(7);
    const auto bar = row->GetComponentInChildren<Slider>();
    EXPECT_EQ(bar->Value(), 30);
    EXPECT_EQ(bar->MaxValue(), 36);
    EXPECT_EQ(bar->GetRectTransform()->SizeDelta().x, 585);

    const auto boxes = row->GetComponentsInChildren<ChapterBoxItem>();
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes[0]->State(), ChapterBoxState::CanOpen);
    EXPECT_EQ(boxes[2]->State(), ChapterBoxState::CannotOpen);

    row->UpdateChapterBox(8);
    EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace App::UI::Home
