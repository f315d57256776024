/*
 * Drives the shared reward and message UI and checks what ends up on screen. Player data goes into
 * DB and the managers, config rows go in through InstallTable, and the tests then call the widgets
 * directly or click their buttons. Dialogs, message boxes and the transition act over time, so
 * their checks come after Step or StepSeconds has let the game run. Several reward tests keep
 * using one icon or one list on purpose, because what an earlier reward leaves behind is part of
 * what they look for.
 */
#include "config/tables/HeroTables.h"
#include "config/tables/ProfileTables.h"
#include "data/DB.h"
#include "data/models/Hero.h"
#include "data/models/User.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/PlayerManager.h"
#include "meta/store/StoreSwitchTargetEvent.h"
#include "net/CommonResponseDataHandle.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/common/StringUtils.h"
#include "ui/common/TransitionLayer.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/common/rewards/HeroCardItems.h"
#include "ui/common/rewards/RewardDialogs.h"

using namespace App::UI::Common;
using App::UI::Home::StoreSwitchTargetEvent;

namespace {

// The list is built from a text description: commonItem names the prefab its icons are made from,
// and rewardContent points at the Content child, where tests look for them.
struct Rewards : GameTest {
    Ref<CommonRewardList> SpawnRewardList() {
        return Spawn("CommonRewardList: {rewardContent: Content, commonItem: ui/common/CommonItem}\n/Content: {}")
            ->GetComponent<CommonRewardList>();
    }
};
using Messages = GameTest;

// The path is relative to the owner and has to exist, since the result of Find is used at once.
// Inactive parts can be looked up too, which the checks for hidden markers depend on.
Ref<GameObject> Part(const Component& owner, const std::string& path) {
    return owner.GetTransform()->Find(path)->GetGameObject();
}

// The path must lead to the node that carries the Button itself; children are not searched.
void Click(const Component& owner, const std::string& path) {
    Part(owner, path)->GetComponent<Oxbow::UI::Button>()->ClickSelf();
}

TEST(Currency, IsCutOffRatherThanRounded) {
    EXPECT_EQ(StringUtils::FormatCurrency(9999), "9999");
    EXPECT_EQ(StringUtils::FormatCurrency(12345), "12.3K");
    // This is the value that tells cutting from rounding: 9999999 / 1000 is 9999.999, which would
    // round up to 10000.0K. 12345 gives 12.3K either way.
    EXPECT_EQ(StringUtils::FormatCurrency(9999999), "9999.9K");
}

TEST_F(Rewards, AppearOneAfterAnotherAndThenTheButton) {
    const auto dialog = RewardDialog::Create();
    // Rewards are written as type:id:count and joined with '|', so this string holds three.
    dialog->ShowRewardStr("item:0:100|item:1:5|item:101:2");
    // Adds up the icons that are out and the close button, which counts as one when active. Three
    // icons and then the button make the 4 that the loop ends on; a button that came early would
    // push the sum ahead of the expected number.
    const auto shown = [&] {
        return dialog->ContentNode()->GetComponentsInChildren<CommonItem>().Count() +
               Part(*dialog, "ButtonClose")->ActiveSelf();
    };
    // After these two steps just the first icon may be out. Each further 9 steps must bring
    // exactly one more part, so a change of the reveal delay in the dialog has to be matched here.
    Step(2);
    for (int expected = 1; expected <= 4; ++expected) {
        EXPECT_EQ(shown(), expected);
        Step(9);
    }
}

TEST_F(Rewards, AReplyWithoutGainsLeavesNoDialog) {
    const auto dialog = CommonResponseDataHandle::ReceiveAwardWithDialog(Json::Parse("{}"));
    Step(2);
    // The handle also turns false once its object is gone, so this holds whether no dialog was
    // made or one was made and removed within the two steps.
    EXPECT_FALSE(dialog);
}

TEST_F(Rewards, PendingLevelUpsAreShownInOrderBeforeTheDialogCloses) {
    // Two pending level-ups at level 7 mean that 6 and 7 were reached, so the first level to show
    // is 7 - 2 + 1 = 6.
    DB::User->SetPlayerLv(7);
    PlayerManager::Instance()->SetLevelUpNumber(2);
    const auto dialog = RewardDialog::Create();
    dialog->ShowRewardStr("item:0:100");
    StepSeconds(0.5f);
    // This click does not close the reward dialog yet: it brings up the first pending level-up,
    // and the dialog goes after the last one is dismissed.
    Click(*dialog, "ButtonClose");
    for (const char* level : {"6", "7"}) {
        StepSeconds(0.5f);
        ASSERT_TRUE(dialog);
        // Last picks the newest level-up dialog, in case the one before it is still under the
        // canvas.
        const auto top =
            LayerManager::Instance()->RootCanvas()->GetComponentsInChildren<UserLevelUpRewardDialog>().Last();
        EXPECT_EQ(Part(*top, "RootTrans/Star/TextLevel")->GetComponent<Text>()->GetText(), level);
        Click(*top, "ButtonClose");
    }
    StepSeconds(0.5f);
    EXPECT_FALSE(dialog);
}

TEST_F(Rewards, AReusedIconKeepsNothingOfTheLastReward) {
    const auto icon = Spawn("use: ui/common/CommonItem")->GetComponent<CommonItem>();
    icon->FreshItemUI(101, 3);
    EXPECT_TRUE(Part(*icon, "Fragment")->ActiveSelf());
    // A third argument makes the count a range, written as "10~20". Item 0 is no fragment, so the
    // marker that item 101 switched on has to go.
    icon->FreshItemUI(0, 10, 20);
    EXPECT_FALSE(Part(*icon, "Fragment")->ActiveSelf());
    EXPECT_EQ(Part(*icon, "TextCount")->GetComponent<Text>()->GetText(), "10~20");
}

TEST_F(Rewards, ATypedRefreshChangesOnlyWhatItDraws) {
    // Giving row 7 an Anim makes it an animated frame, so FreshFrameUI puts an instance of that
    // prefab into AnimHolder instead of setting a sprite.
    InstallTable<AvatarFrameConfigTable>({"Id=7 Anim=ui/common/NewLabelTextPrefab"});
    const auto icon = Spawn("use: ui/common/CommonItem")->GetComponent<CommonItem>();
    const auto image = Part(*icon, "ImageIcon")->GetComponent<Image>();
    const auto holder = Part(*icon, "AnimHolder");
    const auto shown = [&](const char* part) { return Part(*icon, part)->ActiveSelf(); };

    // Without its row a reward is only recorded: the card keeps its picture, marker and count.
    icon->FreshItemUI(101, 3);
    // No skin row has this id. The preceding refresh with item 101 supplies the picture, marker
    // and count that must survive.
    icon->FreshSkinUI(99999, 1);
    EXPECT_EQ(icon->RewardData->Type, RewardType::Skin);
    EXPECT_EQ(icon->RewardData->Id, 99999);
    EXPECT_EQ(image->GetSprite()->Name(), "wren_1");
    EXPECT_TRUE(shown("Fragment"));
    EXPECT_EQ(Part(*icon, "TextCount")->GetComponent<Text>()->GetText(), "3");

    // A skin's tag stays through a typed refresh, and goes with the reset of the general one.
    icon->FreshSkinUI(10102, 1);
    icon->FreshAvatarUI(2, 1);
    EXPECT_TRUE(shown("SkinTag"));
    EXPECT_EQ(image->GetSprite()->Name(), "avatar_ember");
    icon->FreshRewardUI(RewardType::Avatar, 2, 1);
    EXPECT_FALSE(shown("SkinTag"));

    // An animated frame plays in the holder, one at a time, in place of the icon; an avatar hides the holder.
    const auto playing = [&] {
        return holder->GetTransform()->Children().CountIf(
            [](const Ref<Transform>& child) { return child->GetGameObject()->ActiveSelf(); });
    };
    icon->FreshFrameUI(7, 1);
    // The same frame is shown twice so that an instance left over from the first call would raise
    // the count of active children to 2.
    icon->FreshFrameUI(7, 1);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(playing(), 1);
    icon->FreshAvatarUI(2, 1);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(image->GetGameObject()->ActiveSelf());

    // A second box takes the place of the first one's art.
    icon->FreshBoxUI(201, 1);
    EXPECT_FALSE(shown("TextCount"));
    icon->FreshBoxUI(201, 2);
    EXPECT_EQ(image->GetComponentsInChildren<CommonItemBox>().Count(), 1);
    // Only the Image component is turned off, not its node: the box's art is a child of that node
    // and would vanish with it.
    EXPECT_FALSE(image->Enabled());
}

TEST_F(Rewards, AListOfGainsShowsItsItemsAlone) {
    const auto list = SpawnRewardList();
    const auto content = list->GetTransform()->Find("Content");
    const auto onlyAnAvatar = New<UpdateDataResponseData>();
    onlyAnAvatar->UserInfo = HttpLibrary::Response::UserInfoModel{.avatars = Map<int, int64_t>{{2, 1}}};
    list->RefreshRewardData(onlyAnAvatar);
    ASSERT_EQ(content->ChildCount(), 1);
    // The avatar still gets an icon in the list, but an inactive one, so counting children alone
    // would not tell what the player sees.
    EXPECT_FALSE(content->GetChild(0)->GetGameObject()->ActiveSelf());

    const auto gains = New<UpdateDataResponseData>();
    *gains->bag = {{.id = 0, .count = 150, .oldCount = 100}, {.id = 1, .count = 5, .oldCount = 5}};
    gains->UserInfo = HttpLibrary::Response::UserInfoModel{.frames = Map<int, int64_t>{{1, 1}}};
    gains->skin = HttpLibrary::Response::SkinModel{.newSkinList = List<int>{10102}};
    gains->lords = HttpLibrary::Response::LordsModel{.newEquips = List<int>{1002}};
    // The list adds to what it already holds. A bag entry counts by its difference: coins give 150
    // - 100 = 50, while the gems give 5 - 5 = 0 and get no icon. Frame, skin and equipment each
    // get an icon that stays inactive.
    list->RefreshRewardData(gains);
    List<std::string> shownIcons;
    for (const auto& child : content->Children()) {
        const auto reward = child->GetComponent<CommonItem>()->RewardData;
        if (child->GetGameObject()->ActiveSelf()) shownIcons.Add(Format("{0}:{1}", reward->Id, reward->Count));
    }
    EXPECT_EQ(content->ChildCount(), 5);  // the avatar of the first reply, and one for each gain but the unchanged gems
    EXPECT_EQ(shownIcons, List<std::string>{"0:50"});
}

TEST_F(Rewards, AListOfGainsShowsTheTicketsGainAlone) {
    const auto list = SpawnRewardList();
    const auto content = list->GetTransform()->Find("Content");
    const auto gains = New<UpdateDataResponseData>();
    *gains->bag = {{.id = ItemModel::GuildExpeditionTicketId, .count = 5, .oldCount = 3}};
    list->RefreshRewardData(gains);
    *gains->bag = {{.id = ItemModel::GuildExpeditionTicketId, .count = 5, .oldCount = 7}};
    // The first reply gained 5 - 3 = 2 tickets. This one lost two, 5 - 7 = -2, and must add no
    // icon, so the single child still reads 2.
    list->RefreshRewardData(gains);
    ASSERT_EQ(content->ChildCount(), 1);
    EXPECT_EQ(content->GetChild(0)->GetComponent<CommonItem>()->RewardData->Count, 2);
}

// The first hero's card, with two levels: above the last one it shows neither the way on nor the end.
TEST_F(Rewards, AHeroCardShowsTheWayToItsNextLevelOrItsEnd) {
    InstallTable<HeroLevelConfigTable>({"Id=1 HeroId=101 Level=1 Costs=101:5", "Id=2 HeroId=101 Level=2"});
    // The hero level index is derived from the tables, so it has to be built again after the two
    // rows are installed and before the card asks for a next level.
    ConfigManager::Instance()->BuildRefs();
    // Seven are owned and level 1 costs five, which is where the label "7/5" comes from.
    BagManager::Instance()->SetItemCount(101, 7);
    const auto card = Spawn("use: ui/common/CommonItemHero")->GetComponent<CommonItemHero>();
    const auto shown = [&](const char* part) { return Part(*card, part)->ActiveSelf(); };
    struct Case {
        int level;
        bool progress, max;
        const char* label;
    };
    // Level 1 has a next level, level 2 is the last, level 3 lies above the table, and 0 stands
    // for a hero that is not owned. A null label means there is no progress text to compare.
    const Case cases[] = {
        {1, true, false, "7/5"}, {2, false, true, nullptr}, {3, false, false, nullptr}, {0, false, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.level > 0)
            DB::Hero->Contents.Set(101, c.level);
        else
            DB::Hero->Contents.Remove(101);
        card->FreshRewardUI(NewRewardItem(RewardType::Item, 101, 1));
        EXPECT_EQ(shown("ObjProgress"), c.progress);
        EXPECT_EQ(shown("MaxNode"), c.max);
        EXPECT_EQ(shown("ObjNew"), c.level == 0);
        if (c.label) EXPECT_EQ(Part(*card, "ObjProgress/Label")->GetComponent<Text>()->GetText(), c.label);
    }
}

TEST_F(Rewards, OneIconShowsEveryKindInTurn) {
    struct Case {
        RewardType type;
        int id, count;
        const char* sprite;
        const char* marker;  // the one marker shown, or none
        bool countShown;
    };
    // The order is part of the test, as one icon goes through all rows. The equipment's inset and
    // tag must be gone for the fragment, and the box's art must be gone when the frame needs its
    // sprite back.
    const Case cases[] = {
        {RewardType::Equip, 1002, 1, "equip_iron_helm", "EquipAttrTag", true},
        {RewardType::Item, 101, 3, "wren_1", "Fragment", true},
        {RewardType::Box, 201, 2, nullptr, nullptr, true},
        {RewardType::Frame, 1, 1, "frame_oak", nullptr, false},
        {RewardType::Skin, 10102, 1, "wren_frost_1", "SkinTag", false},
        {RewardType::Bonus, 1, 2, "icon_chest", nullptr, true},
        {RewardType::Avatar, 2, 1, "avatar_ember", nullptr, false},
        {RewardType::Bubble, 1, 1, "bubble_leaf", nullptr, false},
        {RewardType::Item, 0, 12345, "icon_coin", nullptr, true},
    };
    const auto icon = Spawn("use: ui/common/CommonItem")->GetComponent<CommonItem>();
    const auto image = Part(*icon, "ImageIcon")->GetComponent<Image>();
    // Read before the first refresh, so that it is the prefab's own offset.
    const Vector2 inset = image->GetRectTransform()->OffsetMin();
    for (const Case& shown : cases) {
        SCOPED_TRACE(static_cast<int>(shown.type));
        icon->FreshRewardUI(shown.type, shown.id, shown.count, 0);
        // A bubble is drawn like the others but recorded with type None.
        EXPECT_EQ(icon->RewardData->Type, shown.type == RewardType::Bubble ? RewardType::None : shown.type);
        EXPECT_TRUE(image->GetGameObject()->ActiveSelf());
        // A box draws its own art in place of the icon.
        EXPECT_EQ(image->Enabled(), shown.sprite != nullptr);
        EXPECT_EQ(bool(image->GetComponentInChildren<CommonItemBox>()), shown.sprite == nullptr);
        if (shown.sprite) {
            ASSERT_TRUE(image->GetSprite());
            EXPECT_EQ(image->GetSprite()->Name(), shown.sprite);
        }
        // Checks all four markers in each round, so one left on by the row before is caught as
        // well.
        for (const char* marker : {"Fragment", "SkinTag", "EquipAttrTag", "Exclaimation"})
            EXPECT_EQ(Part(*icon, marker)->ActiveSelf(), shown.marker && std::string(shown.marker) == marker) << marker;
        EXPECT_EQ(Part(*icon, "TextCount")->ActiveSelf(), shown.countShown);
        // Equipment is inset into its frame.
        if (shown.type == RewardType::Equip) EXPECT_NE(image->GetRectTransform()->OffsetMin(), inset);
    }
    // The icon writes the count in full, unlike FormatCurrency, which would give 12.3K.
    EXPECT_EQ(Part(*icon, "TextCount")->GetComponent<Text>()->GetText(), "12345");

    // The lowest of an equipment's quality group has no rank; the next one shows 1.
    icon->FreshEquipUI(1002, 1);
    EXPECT_TRUE(Part(*icon, "EquipQualityTag")->ActiveSelf());
    EXPECT_EQ(Part(*icon, "EquipQualityTag/EquipQualityTagText")->GetComponent<Text>()->GetText(), "1");
    icon->FreshEquipUI(1001, 1);
    EXPECT_FALSE(Part(*icon, "EquipQualityTag")->ActiveSelf());

    // A treasure draws nothing and keeps the reward that the tip would describe.
    icon->FreshRewardUI(RewardType::Treasure, 1, 1, 0);
    // Equip is left from the FreshEquipUI call for 1001.
    EXPECT_EQ(icon->RewardData->Type, RewardType::Equip);
}

TEST_F(Messages, AReplacedBoxNeverCallsBack) {
    std::string answers;
    // Showing the second box replaces this one. If that counted as an answer, "first " would turn
    // up in the string ahead of "no".
    MessageLayer::ShowMessage("first", "", true, [&](bool) { answers += "first "; });
    const auto second = MessageLayer::ShowMessage("second", "", true, [&](bool yes) { answers += yes ? "yes" : "no"; });
    Step();
    second->ClickCancel();
    // Leaves ample time for a late callback from either box to arrive before the answers are
    // compared.
    StepSeconds(1);
    EXPECT_EQ(answers, "no");
}

TEST_F(Messages, TheLackBoxTurnsTheStoreAfterAMoment) {
    std::string page;
    const auto events = New<EventSubscriber>();
    // The subscription has to be in place before the click, and the subscriber is kept in a local
    // so that it lives until the event arrives.
    events->Subscribe<StoreSwitchTargetEvent>([&](const StoreSwitchTargetEvent& event) { page = event.Target(); });
    MessageLackLayer::Create(0)->ClickConfirm();
    // Together the two steps bracket the delay: nothing has been sent after 0.15 s, and the event
    // is there after 0.25 s.
    StepSeconds(0.15f);
    EXPECT_EQ(page, "");
    StepSeconds(0.1f);
    EXPECT_EQ(page, "StoreExchangeMoney");
}

TEST_F(Messages, TheTransitionWaitsForItsEffectAndUncoversEvenWhenCancelled) {
    const Task<> entering = TransitionLayer::Enter();
    const auto layer = LayerManager::Instance()->RootCanvas()->GetComponentInChildren<TransitionLayer>();
    // The next step stops 0.05 s short of the effect's end, so the effect must be clearly longer
    // than that for the wait to mean anything.
    ASSERT_GT(layer->GetEnterDuration(), 0.1f);
    StepSeconds(layer->GetEnterDuration() - 0.05f);
    EXPECT_FALSE(entering.IsCompleted());
    StepSeconds(0.1f);
    EXPECT_TRUE(entering.IsCompleted());

    const auto source = New<CancellationTokenSource>();
    const Task<> leaving = TransitionLayer::Exit(source->Token());
    source->Cancel();
    // A single step is enough here: cancelling cuts the wait short but does not skip switching the
    // layer off.
    Step();
    EXPECT_FALSE(layer->GetGameObject()->ActiveSelf());

    // An exit switches the layer off after its wait, even when a new entry has begun meanwhile.
    const Task<> again = TransitionLayer::Enter();
    StepSeconds(layer->GetEnterDuration() + 0.05f);
    const Task<> uncovering = TransitionLayer::Exit();
    // Begun while the exit is still waiting. It leaves the layer on for now, but does not call off
    // the pending exit, which switches the layer off at the end of its own duration.
    const Task<> covering = TransitionLayer::Enter();
    EXPECT_TRUE(layer->GetGameObject()->ActiveSelf());
    StepSeconds(layer->GetExitDuration() + 0.05f);
    EXPECT_TRUE(uncovering.IsCompleted());
    EXPECT_FALSE(layer->GetGameObject()->ActiveSelf());
}

}  // namespace
