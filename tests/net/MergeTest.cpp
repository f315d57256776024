/*
 * Feeds replies to CommonResponseDataHandle and checks the DB models, the events raised and the
 * gains left for a reward dialog. UpdateDataResponse applies a reply and returns a record of what
 * changed; GetRewards turns that record into items with their old and new counts. The fixture logs
 * in first, so a merge starts from the player the server sent.
 */
#include "data/DB.h"
#include "data/HeroUpdateEvent.h"
#include "data/store/DataManager.h"
#include "engine/host/Preferences.h"
#include "foundation/events/EventSubscriber.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroSkinUpdate.h"
#include "meta/progression/PlayerManager.h"
#include "net/CommonResponseDataHandle.h"
#include "tests/support/ServerTest.h"

using namespace UserData;
using namespace App::Bag;

namespace {

class UpdateMergeTest : public ServerTest {
public:
    UpdateMergeTest() { LogIn(); }
    // The handlers write to Events, so they are removed before the fixture's members are
    // destroyed.
    ~UpdateMergeTest() override { _subscriber.Dispose(); }

    template <class E>
    void Note(const std::string& word) {
        // The word is copied into the handler, as the reference need not outlive this call while
        // the events come later.
        _subscriber.Subscribe<E>(Action<>([this, word] { Events += word + " "; }));
    }

    /// The gains that a reward dialog would show, by item.
    static Map<int, int> Merge(const Json& data) {
        // A gain is the rise, not the count in the reply: 500 going to 650 counts as 150.
        Map<int, int> gains;
        for (const ItemModel& item :
             CommonResponseDataHandle::GetRewards(CommonResponseDataHandle::UpdateDataResponse(data)))
            gains.Add(item.id, item.count - item.oldCount);
        return gains;
    }

    std::string Events;

private:
    EventSubscriber _subscriber;
};

TEST_F(UpdateMergeTest, EveryPartIsMergedInOrderAndAllButBonusAndPowerAreSaved) {
    Note<HeroUpdateEvent>("hero");
    Note<ChapterUpdateEvent>("chapter");
    Note<ActivateNewLord>("lord");
    Note<ItemUpdatedEvent>("item");
    Note<App::Hero::HeroSkinUpdate>("skin");
    // The parts stand in the reply in another order than the one they are merged in: skin comes
    // first here, yet its event comes last.
    const auto record = CommonResponseDataHandle::UpdateDataResponse(Json::Parse(R"({
        "User": {"chapters": {"2": 0}},
        "UpdateData": {
            "skin": {"bought": [10102], "used": {}}, "dailyReset": {"mopAdCount": 2}, "UserInfo": {"frames": {"3": 9}},
            "Power": {"rune": 6}, "bonusBox": {"bonus": {"4": 5}},
            "Lords": {"lords": {"1": {"lv": 1, "star": 1}}, "equips": {"8": {"confId": 70, "lv": 1}}},
            "hero": [{"id": 105, "level": 1, "isNew": true}], "bag": [{"id": 0, "count": 650}]}})"));
    EXPECT_EQ(Events, "hero chapter lord item skin ");
    EXPECT_EQ((*record->bag)[0].oldCount, 500);
    const auto lords = record->lords;
    const auto boxes = record->bonusBox;
    const auto skins = record->skin;
    if (!lords || !boxes || !skins) FAIL() << "the record lacks a part";
    EXPECT_EQ(lords->newEquips, std::optional(List<int>{70}));
    EXPECT_EQ(boxes->newBonus[4], 5);
    EXPECT_EQ(skins->newSkinList, std::optional(List<int>{10102}));
    EXPECT_EQ(DB::BonusBox->Bonus[4], 5);
    EXPECT_EQ(DB::Power->Rune(), 6);
    EXPECT_EQ(Engine::Preferences::GetString("UserInfo.frames"), R"({"3":9})") << "the whole map is saved too";

    // Drops the models held in memory and reads back what was saved. The box's 5 and the rune's 6
    // checked above are gone after this; the rest must return.
    Oxbow::DataCenter::DataManager::I()->InitLocalDataAll();
    Oxbow::DataCenter::DataManager::I()->LoadLocalData();
    EXPECT_EQ(DB::Bag->Contents[0], 650);
    EXPECT_EQ(DB::Hero->Contents[105], 1);
    EXPECT_EQ(DB::User->MaxChapter(), 2);
    EXPECT_TRUE(DB::Lords->GetLordById(1) && DB::Lords->GetEquipByGuid(8));
    EXPECT_EQ(DB::UserInfo->Frames[3], 9);
    EXPECT_EQ(DB::DailyReset->MopAdCount(), 2);
    EXPECT_TRUE(DB::Skin->HeroSkinBought(10102));
    EXPECT_FALSE(DB::BonusBox->Bonus.ContainsKey(4));
    EXPECT_EQ(DB::Power->Rune(), 0);
}

TEST_F(UpdateMergeTest, ALevelUpIsLeftOutOfItsOwnReplysGainsOnly) {
    const auto settle = [&](int battle, int days) {
        const Json body = JsonObject{{"chapterId", 1},     {"day", days},          {"success", false},
                                     {"isEnhance", false}, {"cost", JsonObject()}, {"gameId", battle}};
        return Merge(Post("settleChapter", body.Write())["data"]);
    };
    Map<int, int> gains = settle(1, 4);
    EXPECT_EQ(gains[0], 220);
    // Item 5 comes at 10 a day, so 4 days give 40 and the single day below gives 10.
    EXPECT_EQ(gains.GetOrDefault(5), 40);
    EXPECT_FALSE(gains.ContainsKey(1));
    gains = settle(2, 1);
    EXPECT_EQ(gains[0], 40);
    EXPECT_EQ(gains[5], 10);
    EXPECT_EQ(App::Player::PlayerManager::Instance()->LevelUpNumber(), 1);
    // Only the gains leave out the level's awards; the bag has to match the server's, awards
    // included.
    EXPECT_EQ(Json(DB::Bag->Contents.AsDict()), OnServer("Bag.contents"));
}

TEST_F(UpdateMergeTest, EachRiseOfTheLevelReplacesTheLevelsStillToShowAndTakesOutItsOwnAwards) {
    const auto player = App::Player::PlayerManager::Instance();
    const auto reply = [](int level, int gold) {
        return CommonResponseDataHandle::UpdateDataResponse(
            JsonObject{{"UpdateData", JsonObject{{"bag", JsonArray{JsonObject{{"id", 0}, {"count", gold}}}}}},
                       {"User", JsonObject{{"playerLv", level}}}});
    };
    ASSERT_EQ(DB::User->PlayerLv(), 1);
    // The sample's levels 1, 2 and 3 award 100, 200 and 300 gold.
    EXPECT_EQ((*reply(3, 5000)->bag)[0].count, 5000 - 100 - 200);
    // Going from 1 to 3 passes levels 1 and 2, so 300 is taken out and 2 levels wait to be shown.
    // The next rise sets the number to 1 instead of adding to it, and a reply without a rise
    // leaves both gold and number alone.
    EXPECT_EQ(player->LevelUpNumber(), 2);
    EXPECT_EQ((*reply(4, 6000)->bag)[0].count, 6000 - 300);
    EXPECT_EQ(player->LevelUpNumber(), 1);
    EXPECT_EQ((*reply(4, 7000)->bag)[0].count, 7000);
    EXPECT_EQ(player->LevelUpNumber(), 1);
}

TEST_F(UpdateMergeTest, AnUnknownItemIsStoredAndUserAloneIsIgnored) {
    Merge(Json::Parse(R"({"UpdateData": {"bag": [{"id": 98765, "count": 2}, {"id": 1, "count": 3}]}})"));
    TakeErrors();
    EXPECT_EQ(DB::Bag->Contents[98765], 2);
    EXPECT_EQ(DB::Bag->Contents[1], 3);
    // There is no UpdateData beside User here, unlike in the test above, so the level stays 1.
    Merge(Json::Parse(R"({"User": {"playerLv": 9}})"));
    EXPECT_EQ(DB::User->PlayerLv(), 1);
}

}  // namespace
