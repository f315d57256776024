#include "config/tables/ChapterTables.h"
#include "data/DB.h"
#include "data/models/User.h"
#include "engine/host/Log.h"
#include "engine/ui/Controls.h"
#include "foundation/layers/LayerManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/common/rewards/CommonItem.h"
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

// A box reward stands for what its draw shows; one that no draw knows is shown as it is, with a warning.
TEST_F(ChapterBoxes, ShowWhatABoxRewardHolds) {
    List<std::string> warnings;
    const int listener = Log::AddListener([&](LogType type, const std::string& line) {
        if (type == LogType::Warning) warnings.Add(line);
    });
    const auto detail =
        LayerManager::Instance()->LoadContent<ChapterBoxDetail>(LayerId::Screen, ChapterBoxDetail::Path);
    detail->Initialize("box:201:1|item:0:50|box:999:1", true);
    Log::RemoveListener(listener);

    const auto icons = detail->GetComponentsInChildren<App::UI::Common::CommonItem>();
    EXPECT_EQ(icons.Count(), 3 + 1 + 1);
    EXPECT_EQ(warnings, List<std::string>({"Can't get data by key:999"}));
}

}  // namespace
}  // namespace App::UI::Home
