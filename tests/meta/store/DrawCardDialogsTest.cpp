// What the card cells and the new-hero dialog show of a hero, its cards and other rewards.
#include "config/ConfigManager.h"
#include "config/ItemType.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/store/draws/DrawCardDialog.h"
#include "meta/store/draws/DrawCardItem.h"
#include "net/CommonResponseDataHandle.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screens.h"
#include "ui/home/heroes/GetHeroDialog.h"

namespace App::UI {
namespace {

constexpr int Wren = 101, Card = 102, UnusedCard = 9102;

class DrawCardsTest : public GameTest {
protected:
    /// Hero 101 gathers the cards of item 102, which is also the id of hero 102: the card's own id keys the hero's
    /// level, look and summoning, while its name and quality come from the first hero that the card serves.
    DrawCardsTest() {
        // The table gives each card to one hero, so hero 102 gathers another card.
        HeroRow(Card)->LevelUpItemId = UnusedCard;
        HeroRow(Wren)->LevelUpItemId = Card;
        DB::Hero->Contents.Set(Wren, 3);
        DB::Hero->Contents.Set(Card, 0);
    }

    static Ref<HeroConfig> HeroRow(int id) { return ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(id); }
    static std::string TextOf(const Ref<GameObject>& root, const std::string& path) {
        return root->GetTransform()->Find(path)->GetComponent<Text>()->GetText();
    }
    static bool IsShown(const Ref<GameObject>& root, const std::string& path) {
        return root->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
    }
};

TEST_F(DrawCardsTest, ACardCellReadsTheLevelAndPictureKeptUnderTheCardsId) {
    const auto cell =
        DrawCardItem::Create(LayerManager::Instance()->RootCanvas()->GetTransform(), Card, 1, RewardType::Item)
            ->GetGameObject();
    EXPECT_EQ(TextOf(cell, "LevelObj/TextLevel"), LanguageManager::Instance()->GetLanguage("Unlocked_1"));
    EXPECT_EQ(TextOf(cell, "CardProgressObj/Progress/Label"), Format("0/{0}", HeroRow(Wren)->UnlockCount));
    EXPECT_EQ(cell->GetTransform()->Find("CardRootObj/ImageIcon")->GetComponent<Image>()->GetSprite(),
              ConfigManager::Instance()->HeroGradeRef()->GetHeroSpriteByLevel(Card, 1));
}

TEST_F(DrawCardsTest, TheComposeMarkIsForTheHeroWhoseIdTheCardBears) {
    BagManager::Instance()->SetItemCount(Card, HeroRow(Card)->UnlockCount);
    const auto reply = CommonResponseDataHandle::UpdateDataResponse(JsonObject{
        {"UpdateData",
         JsonObject{{"bag", JsonArray{JsonObject{{"id", Card}, {"count", HeroRow(Card)->UnlockCount + 2}}}}}}});
    const auto dialog = DrawCardDialog::CreateByBoxId(reply, 201);
    ASSERT_TRUE(dialog);
    Step(2);
    dialog->ShowReward({"ShowReward", "", 0.4f});
    EXPECT_TRUE(IsShown(dialog->GetGameObject(), "RootNode/ContentNode/ObjCompose"));
}

// The dialog hides its counter when it starts, after `Initialize` showed it for a draw that brought a hero.
TEST_F(DrawCardsTest, TheCounterIsHiddenWhenTheDialogStarts) {
    const auto reply = CommonResponseDataHandle::UpdateDataResponse(JsonObject{
        {"UpdateData", JsonObject{{"bag", JsonArray{JsonObject{{"id", Card}, {"count", 3}}}},
                                  {"hero", JsonArray{JsonObject{{"id", Card}, {"level", 1}, {"isNew", true}}}}}}});
    const auto dialog = DrawCardDialog::CreateByBoxId(reply, 201);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(IsShown(dialog->GetGameObject(), "RootNode/Remaining"));
    Step(2);
    EXPECT_FALSE(IsShown(dialog->GetGameObject(), "RootNode/Remaining"));
}

TEST_F(DrawCardsTest, ProfileRewardsShowTheirWholeCountAndPlainItemsHideANone) {
    const auto parent = LayerManager::Instance()->RootCanvas()->GetTransform();
    const auto avatar = DrawCardItem::Create(parent, 1, 0, RewardType::Avatar)->GetGameObject();
    EXPECT_TRUE(IsShown(avatar, "TextItemCount"));
    EXPECT_EQ(TextOf(avatar, "TextItemCount"), "X0");
    const auto gold = DrawCardItem::Create(parent, 0, 0, RewardType::Item)->GetGameObject();
    EXPECT_FALSE(IsShown(gold, "TextItemCount"));
}

TEST_F(DrawCardsTest, ASummonedHeroAtItsLastLevelStillShowsThatLevelsNeeds) {
    const auto hero = HeroRow(Wren);
    hero->StartLevel = ConfigManager::Instance()->HeroLevelRef()->GetHeroMaxLevel(Wren);
    BagManager::Instance()->SetItemCount(Card, 4);
    Hero::GetHeroDialog::Show(hero);
    StepSeconds(2);
    EXPECT_TRUE(Screens::Find("NodeUpgradeProgressArrow"));
    EXPECT_TRUE(Screens::ShowsText("4/0"));
}

// Lowest quality first, then a card that serves no hero, then ids up to 8; a grand opening needs an id of at least 10
// and some hero of that card above quality 2, not merely the first one.
TEST_F(DrawCardsTest, CardsAreRevealedByRisingQualityAndOnlyHighCardsOpenGrandly) {
    constexpr int LowId = 5, Knight = 106, Orphan = 107, Queen = 108;
    ConfigManager::GetConfig<ItemConfigTable>()->GetRowData(LowId)->Type = static_cast<int>(ItemType::Card);
    HeroRow(Orphan)->LevelUpItemId = UnusedCard + 1;
    const auto bagEntry = [](int id) { return JsonObject{{"id", id}, {"count", 1}}; };
    const auto reply = CommonResponseDataHandle::UpdateDataResponse(
        JsonObject{{"UpdateData", JsonObject{{"bag", JsonArray{bagEntry(LowId), bagEntry(Queen), bagEntry(Orphan),
                                                               bagEntry(Knight), bagEntry(Card)}}}}});
    const auto dialog = DrawCardDialog::CreateByBoxId(reply, 201);
    ASSERT_TRUE(dialog);
    // From now on card 106 serves hero 102 of quality 2 first, and hero 106 of quality 3 after it.
    HeroRow(Card)->LevelUpItemId = Knight;
    Step(2);
    const auto animator = dialog->GetComponent<Animator>();
    const auto heroName = [](int id) { return LanguageManager::Instance()->GetLanguage(HeroRow(id)->Name); };

    struct Reveal {
        std::string Opening, Name;
    };
    const List<Reveal> expected{{"lottery-open", heroName(Wren)},
                                {"lottery-open_S", heroName(Card)},
                                {"lottery-open_S", heroName(Queen)},
                                {"lottery-open", heroName(Queen)},  // no hero: the name stays
                                {"lottery-open", heroName(Queen)}};
    for (const Reveal& reveal : expected) {
        Screens::Tap("ButtonContinue");
        EXPECT_EQ(animator->CurrentState(), reveal.Opening);
        StepSeconds(1.2f);
        EXPECT_EQ(TextOf(dialog->GetGameObject(), "RootNode/ContentNode/DrawCardItem/TextName"), reveal.Name);
    }
}

TEST_F(DrawCardsTest, ARevealedCardShowsItsProgressAfterTheDrawOneSecondLater) {
    BagManager::Instance()->SetItemCount(Card, 2);
    const auto reply = CommonResponseDataHandle::UpdateDataResponse(
        JsonObject{{"UpdateData", JsonObject{{"bag", JsonArray{JsonObject{{"id", Card}, {"count", 3}},
                                                               JsonObject{{"id", 108}, {"count", 1}}}}}}});
    const auto dialog = DrawCardDialog::CreateByBoxId(reply, 201);
    ASSERT_TRUE(dialog);
    Step(2);
    const auto progress = [&] {
        return TextOf(dialog->GetGameObject(), "RootNode/ContentNode/DrawCardItem/CardProgressObj/Progress/Label");
    };
    const int needed = HeroRow(Wren)->UnlockCount;
    Screens::Tap("ButtonContinue");
    StepSeconds(0.45f);
    EXPECT_EQ(progress(), Format("2/{0}", needed));
    // Revealing the next card does not cancel the wait of this one, which ends before the next card shows.
    StepSeconds(0.5f);
    Screens::Tap("ButtonContinue");
    StepSeconds(0.6f);
    EXPECT_EQ(progress(), Format("3/{0}", needed));
}

// The hero's needs cannot be below zero: the level part hides and nothing more is shown.
TEST_F(DrawCardsTest, ANegativeNeedHidesTheLevelPartAndStops) {
    HeroRow(Wren)->UnlockCount = -1;
    BagManager::Instance()->SetItemCount(Card, 3);
    const auto cell =
        DrawCardItem::Create(LayerManager::Instance()->RootCanvas()->GetTransform(), Card, 3, RewardType::Item)
            ->GetGameObject();
    EXPECT_FALSE(cell->GetTransform()->Find("CardProgressObj/Progress")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(cell, "LevelObj/TextLevel"), LanguageManager::Instance()->GetLanguage("Unlocked_1"));
}

TEST_F(DrawCardsTest, OnlyAnItemOrACardHidesTheEquipmentCell) {
    const auto item =
        DrawCardItem::Create(LayerManager::Instance()->RootCanvas()->GetTransform(), 1, 1, RewardType::Equip);
    EXPECT_TRUE(IsShown(item->GetGameObject(), "EquipItem"));
    item->FreshUI({1, 1}, true, RewardType::Avatar);
    EXPECT_TRUE(IsShown(item->GetGameObject(), "EquipItem"));
    item->FreshUI({0, 5}, true, RewardType::Item);
    EXPECT_FALSE(IsShown(item->GetGameObject(), "EquipItem"));
}

}  // namespace
}  // namespace App::UI
