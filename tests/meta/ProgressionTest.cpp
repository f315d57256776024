/*
 * Plays small cases of what the player owns, such as heroes, bag, lords, talents, treasures, gains
 * and skins, and checks what the managers, the reports and the battles make of them. The tests
 * work on the game's shared singletons: they write to DB or to a manager, make the call and read
 * the result back. Where exact numbers matter, a test first installs tables of a few rows. If the
 * call looks rows up through an index, BuildRefs must follow the installing and come before the
 * call. A battle takes its input when LevelCreator builds it, so the player's data has to be in
 * place by then.
 */
#include "battle/Game.h"
#include "battle/LevelCreator.h"
#include "battle/LevelMode.h"
#include "battle/PropertyCollectionCenter.h"
#include "battle/rules/RuleCenter.h"
#include "battle/skills/SkillSet.h"
#include "config/indexes/LordRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/LordEquipTables.h"
#include "config/tables/LordTables.h"
#include "config/tables/RuleTables.h"
#include "config/tables/TalentTables.h"
#include "config/tables/TreasureTables.h"
#include "data/DB.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeOf.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/BattleInputs.h"
#include "meta/progression/HeroBondMainTexture.h"
#include "meta/progression/HeroManager.h"
#include "meta/progression/LordUtility.h"
#include "meta/progression/SkinManager.h"
#include "script/LuaManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace {

using Progression = GameTest;

// With the defaults as d0 to d3, the line-up begins as d1, empty, 999, d3, and d2 stands as the
// guardian. Only d0 is free, so it takes the first open place. The place of 999 ends as 0, because
// filling it from the defaults would put a hero in twice, the guardian included.
TEST_F(Progression, NoHeroStandsTwiceWhenTheLineUpIsFilled) {
    const List<int> defaults = ConfigManager::GetConfig<GamePlayConst>()->DefaultHeroIds;
    EXPECT_EQ(DB::Hero->Appear.AsArray(), defaults);
    DB::Hero->Appear.Set({defaults[1], 0, 999, defaults[3]});
    DB::Hero->SetGuardianHero(defaults[2], 0);
    DB::Hero->InitialDataSetting();
    EXPECT_EQ(DB::Hero->Appear.AsArray(), (List<int>{defaults[1], defaults[0], 0, defaults[3]}));
}

TEST_F(Progression, TheDayRollsOverOnceForEachServerDate) {
    const int64_t march5 = DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
    TimeManager::SetServerTime(march5 + 30 * 86400);
    // Both passes put the login day back to 5 March while the server stays 30 days later. The
    // first pass rolls over and clears the count of 1. The second finds this server date already
    // handled and leaves the 1, so an old login day alone does not bring another rollover.
    for (const int expected : {0, 1}) {
        DB::User->SetLastLoginDay(march5);
        DB::User->SetGemFreeCount(1);
        DB::User->UpdateLastDay();
        EXPECT_EQ(DB::User->GemFreeCount(), expected);
    }
}

TEST_F(Progression, ServerChangesOfTheBagAreAnnouncedByKind) {
    const auto bag = BagManager::Instance();
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values().Last();
    EXPECT_TRUE(HeroManager::Instance()->IsHeroLocked(hero));
    bag->SetItemCount(81, 2);
    // One card in the bag is enough to unlock its hero.
    bag->AddItemCount(hero->LevelUpItemId, 1);
    EXPECT_FALSE(HeroManager::Instance()->IsHeroLocked(hero));

    // Of these five calls only three leave a report. The numbers passed in are not what the key
    // and card reports show: those give the bag's own counts, 2 for item 81 and 1 for the card,
    // though each call says 7. The diamond report does show the 7.
    for (const int id : {1, 5, 83, hero->LevelUpItemId}) bag->SendUpdateEvent(id, 0, 7);
    bag->SendUpdateEvent(0, 7, 7);
    EXPECT_EQ(TakeReports().Select([](const Report& report) { return report.Properties.Write(); }),
              (List<std::string>{R"({"Diamond":7})", R"({"KeyNum":"81:2|82:0|83:0"})",
                                 Format(R"({{"HeroCards":"{0}:1"}})", hero->Id)}));

    // The table gives each card to one hero: a second hero of the card fails the announcement, and the other
    // lookups take the first hero of the card.
    const auto heroes = ConfigManager::GetConfig<HeroConfigTable>();
    heroes->GetRowData(102)->LevelUpItemId = heroes->GetRowData(101)->LevelUpItemId;
    EXPECT_THROW(bag->SendUpdateEvent(heroes->GetRowData(101)->LevelUpItemId, 0, 1), InvalidOperationError);
    EXPECT_EQ(HeroManager::FindHeroOfCard(heroes->GetRowData(101)->LevelUpItemId)->Id, 101);
}

TEST_F(Progression, ABondShowsTheHeroesThatThePlayerOwnsInColourAndTheOthersGreyed) {
    const auto bond = Spawn(R"(
rect: 400 200
HeroBondMainTexture: {heroes: [{id: 101, role: Owned}, {id: 102, role: Lost}, {id: 999, role: Missing}]}
/Owned: {rect: 90 90, UIGrayscaleImage: {}}
/Lost: {rect: 90 90, UIGrayscaleImage: {amount: 0.5}}
/Missing: {rect: 90 90, UIGrayscaleImage: {}}
)");
    DB::Hero->Contents.Set(101, 1);
    // An entry of 0 counts as not owned, just like hero 999, who gets no entry here.
    DB::Hero->Contents.Set(102, 0);
    bond->GetComponent<HeroBondMainTexture>()->SetState();
    const auto role = [&](const char* name) {
        return bond->GetTransform()->Find(name)->GetComponent<App::UI::Utility::UIGrayscaleImage>();
    };
    EXPECT_EQ(role("Owned")->GetColor(), Color::White);
    EXPECT_EQ(role("Owned")->Amount(), 0);
    // Lost starts with an amount of 0.5, so the 0.9 shows that SetState overwrites what the image
    // had and does not merely fill in a default.
    for (const char* greyed : {"Lost", "Missing"}) {
        EXPECT_EQ(role(greyed)->GetColor(), (Color{0.4f, 0.4f, 0.4f, 1})) << greyed;
        EXPECT_EQ(role(greyed)->Amount(), 0.9f) << greyed;
    }
}

TEST_F(Progression, ALordsInputSumsItsLevelSkillsAndEquipment) {
    using App::Lord::LordUtility;
    InstallTable<LordConfigTable>({"Id=7 Quality=1 Energy=50 Skills=1|2"});
    InstallTable<LordLevelConfigTable>({"Id=1 CommanderId=7 Level=1 AttackValue=100 HpValue=300"});
    InstallTable<LordStarLevelConfigTable>({"Id=1 Quality=1 Level=1 AttributeUp=0.5"});
    // Skill 1 has two rows that open at lord levels 1 and 5 and name a skill field. Skill 2 has
    // only an attribute, so it can change the sums below but is not listed among the lord's
    // skills.
    InstallTable<LordSkillValueConfigTable>({"Id=11 SkillId=1 SkillLevel=1 SkillField=101 UnlockType=1 UnlockParam=1",
                                             "Id=12 SkillId=1 SkillLevel=2 SkillField=101 UnlockType=1 UnlockParam=5",
                                             "Id=21 SkillId=2 SkillLevel=1 Attribute=10:0.5"});
    // Each rule of the equipment stands behind a quality. Rule 502 asks for 4, above this item's
    // 3, and rule 500 is for another mode, which leaves 501.
    InstallTable<LordEquipConfigTable>({"Id=4 Quality=3 Attributes=1:10:2 LordRules=2:500|3:501|4:502"});
    InstallTable<RuleConfigTable>({"Id=500 EffectiveMode=2", "Id=501 EffectiveMode=1", "Id=502 EffectiveMode=1"});
    ConfigManager::Instance()->BuildRefs();

    // A lambda, because the same arguments are used again after the player's data has changed. Any
    // difference between the two results then comes from DB alone.
    const auto input = [] {
        return LordUtility::GetLordData(7, 1, 1, {{4, 5}}, 0, 0, 1, false,
                                        {{LordUtility::AdditionalKey::HeroAmount, 8}});
    };
    const auto [lord, rules] = input();
    // The level gives 100 attack and 300 health, and the star's 0.5 raises them to 150 and 450.
    // Skill 2 gives 0.5 for each of the 8 heroes, four times the level's values: 400 and 1200.
    // Equipment 4 at level 5 adds 10 + 2 * 4 = 18 attack. The lord's energy of 50 arrives as
    // attribute 7.
    EXPECT_EQ(lord.Attributes, (Map<int, float>{{1, 150 + 400 + 18}, {2, 450 + 1200}, {7, 50}}));
    // The skills are those of the lord that the player owns, at its own level.
    EXPECT_EQ(lord.Skills, List<int>{});
    EXPECT_EQ(rules, List<int>{501});
    DB::Lords->UpdateInfo(Json::Parse(R"({"lords": {"7": {"star": 1, "lv": 5, "equips": []}}})"));
    // The arguments still say level 1, but the owned lord is at level 5, which opens both rows of
    // skill 1, and the row of the higher skill level wins.
    EXPECT_EQ(input().first.Skills, List<int>{12});
}

TEST_F(Progression, TheLordSkillInForceIsTheLordsOwnRuleForTheIndexToo) {
    // The row in force is the lord's own rule, which reads the index that the manager holds.
    InstallTable<LordSkillValueConfigTable>(
        {"Id=12 SkillId=1 SkillLevel=2 UnlockParam=5", "Id=11 SkillId=1 SkillLevel=1 UnlockType=1 UnlockParam=2",
         "Id=21 SkillId=2 SkillLevel=1 UnlockType=2 UnlockParam=3", "Id=1 SkillId=0 SkillLevel=1"});
    // The index is made from the tables, so it has to be rebuilt after these rows are installed,
    // or it would answer from the earlier ones.
    ConfigManager::Instance()->BuildRefs();
    const App::Config::Ref::LordSkillRef& skills = *ConfigManager::Instance()->LordSkillRef();
    EXPECT_EQ(skills.GetMaxLevel(1), 2);
    // The row with skill id 0 is left out of the index, although its skill level is 1.
    EXPECT_EQ(skills.GetMaxLevel(0), 0);
    // The second argument is the lord's level and the third its star. Row 11 needs level 2, so
    // level 1 gets no row even with star 9.
    EXPECT_FALSE(skills.GetCustomerCurrentSkillValueConfig(1, 1, 9));
    // Level 4 is short of the 5 that row 12 needs. Star 9 does not help, so a row without an
    // unlock type is also measured by level.
    EXPECT_EQ(skills.GetCustomerCurrentSkillValueConfig(1, 4, 9)->Id, 11);
    EXPECT_EQ(skills.GetCustomerCurrentSkillValueConfig(1, 5, 0)->Id, 12);
    // Unlock type 2 is measured by the star: star 2 is short of 3 whatever the level, and star 3
    // is enough at level 1.
    EXPECT_FALSE(skills.GetCustomerCurrentSkillValueConfig(2, 9, 2));
    EXPECT_EQ(skills.GetCustomerCurrentSkillValueConfig(2, 1, 3)->Id, 21);
}

// The index asks the lord's own rule for a skill's row in force, so that a patch of the rule answers for it too.
TEST_F(Progression, APatchOfTheLordSkillRuleAnswersForTheIndex) {
    const auto run = [](const std::string& text) { LuaManager::GlobalEnv()->DoString(text); };
    const auto& skills = *ConfigManager::Instance()->LordSkillRef();
    // Stops the test here when there is no row, since the next line reads through the result.
    ASSERT_TRUE(skills.GetCustomerCurrentSkillValueConfig(101, 1, 3));
    EXPECT_EQ(skills.GetCustomerCurrentSkillValueConfig(101, 1, 3)->Id, 10102);
    run(R"(Native.Patch(Native.App.Lord.LordUtility, "GetEffectiveSkillValueConfig", function() return nil end))");
    EXPECT_FALSE(skills.GetCustomerCurrentSkillValueConfig(101, 1, 3));
    // Patch without a function takes the replacement away, and the native rule answers again.
    run(R"(Native.Patch(Native.App.Lord.LordUtility, "GetEffectiveSkillValueConfig"))");
    EXPECT_EQ(skills.GetCustomerCurrentSkillValueConfig(101, 1, 3)->Id, 10102);
}

TEST_F(Progression, TheTalentValuesOfEveryModeAreTheHoldersOwnListAndThoseOfAModeACopy) {
    InstallTable<GlobalTalentValueConfigTable>({"Id=7 ForbidMode=4", "Id=8 ForbidMode=1"});
    const auto talents = App::GlobalTalent::GlobalTalentData::Instance();
    talents->AddGlobalTalentValue(7);
    // Mode 0 hands out the holder's own list, so adding to it adds to the player's talents. A
    // caller that only wants to read must not change it.
    talents->GetGlobalTalentValueListByMode(0)->Add(8);
    EXPECT_EQ(talents->GlobalTalentValueConfigIds(), (List<int>{7, 8}));
    const auto main = talents->GetGlobalTalentValueListByMode(1);
    // Row 8 forbids mode 1 and is filtered out. The filtered list is a new one, which is why the 9
    // added to it below never reaches the holder.
    EXPECT_EQ(*main, List<int>{7});
    main->Add(9);
    EXPECT_EQ(talents->GlobalTalentValueConfigIds(), (List<int>{7, 8}));
}

TEST_F(Progression, GainsAreReplacedWithinASourceAndSummedAcrossThem) {
    const auto gains = App::Gain::GainManager::Instance();
    gains->AddGain("pass", 2, 0.125f);
    // The second gain of "pass" replaces its first, so the sum below is 0.25 + 0.5 = 0.75 and not
    // 0.875. These fractions are exact in binary, which lets the test compare floats with
    // EXPECT_EQ.
    EXPECT_TRUE(gains->AddGain("pass", 2, 0.25f));
    gains->AddGain("card", 2, 0.5f);
    EXPECT_EQ(gains->GetGain(2), 0.75f);
    gains->RemoveGain("pass");
    EXPECT_EQ(gains->GetGain(2), 0.5f);
}

TEST_F(Progression, TheTalentsAndTreasuresThatThePlayerOwnsReachTheBattle) {
    using namespace App::GamePlay;
    using ChapterSource::PropertyField;
    constexpr int Wren = 101, Ember = 102, WrenDamage = 101, TalentRule = 1, OtherRule = 2;
    // Rows 3 and 4 are the counterparts that the player does not have. If one leaked in, it would
    // show as 1000 more attack or as rule 2.
    InstallTable<LordTalentConfigTable>({"Id=1 Type=1 LordTalent=1:40|2:500", "Id=2 Type=2 Rule=1",
                                         "Id=3 Type=1 LordTalent=1:1000", "Id=4 Type=2 Rule=2"});
    InstallTable<TreasureConfigTable>({"Id=5 ExtraAttributeConfigId=6 StarAttributeValue=1:0.1|2:0.25"});
    InstallTable<ExtraAttributeConfigTable>({"Id=6 FilterType=1 FilterParam=101 AttributeField=1"});
    // The first applies the damage of a wren's first grade; the second is not for main chapters.
    InstallTable<GlobalTalentValueConfigTable>(
        {"Id=7 TalentType=2 SkillValueId=1010101 ForbidMode=4", "Id=8 TalentType=2 SkillValueId=1010102 ForbidMode=1"});
    ConfigManager::Instance()->BuildRefs();
    DB::Lords->UpdateInfo(Json::Parse(R"({"curLord": 1, "lords": {"1": {"star": 1, "lv": 1, "equips": []}}})"));
    // The baseline has to be built before the talents and the treasure are given. The checks below
    // compare the two battles, so they don't depend on the lord's own values in the tables.
    const auto before = LevelCreator::CreateBase(1, LevelMode::Main, nullptr);

    DB::Lords->UpdateInfo(Json::Parse(R"({"talent": {"normal": 1, "skill": 2}})"));
    App::Treasure::TreasureWarpData::Instance()->SetTreasure(5, 2);
    for (const int valueId : {7, 8}) App::GlobalTalent::GlobalTalentData::Instance()->AddGlobalTalentValue(valueId);
    const auto game = LevelCreator::CreateBase(1, LevelMode::Main, nullptr);

    const auto lordBefore = before->ChapterDataSource()->Lord(), lord = game->ChapterDataSource()->Lord();
    ASSERT_EQ(lord.ID, 1);
    EXPECT_EQ(lord.Attributes.GetOrDefault(1), lordBefore.Attributes.GetOrDefault(1) + 40);
    EXPECT_EQ(lord.Attributes.GetOrDefault(2), lordBefore.Attributes.GetOrDefault(2) + 500);
    EXPECT_TRUE(game->RuleCenter()->GetRuleIds().Contains(TalentRule));
    // The first battle is asked after the player gained the talent and still lacks its rule: a
    // battle does not follow later changes of DB.
    EXPECT_FALSE(before->RuleCenter()->GetRuleIds().Contains(TalentRule));
    EXPECT_FALSE(game->RuleCenter()->GetRuleIds().Contains(OtherRule));

    const auto properties = game->PropertyCollectionCenter();
    // The treasure was set with 2, which picks 0.25 from its star values and not 0.1. The filter
    // lets it through for hero 101 alone, so Ember stays at 0.
    EXPECT_FLOAT_EQ(properties->GetFieldValueForHero(PropertyField::AttackDamageAddRatio, Wren, 0), 0.25f);
    EXPECT_FLOAT_EQ(properties->GetFieldValueForHero(PropertyField::AttackDamageAddRatio, Ember, 0), 0);
    // The whole difference of 0.3 is from talent value 7, as value 8 is forbidden in mode 1.
    EXPECT_FLOAT_EQ(
        game->SkillSet()->GetGlobalFieldValue(WrenDamage) - before->SkillSet()->GetGlobalFieldValue(WrenDamage), 0.3f);
}

TEST_F(Progression, EachPreloadLoadsTheSkinsWornInItsOwnBattlesAlone) {
    // A battle with hero 101 alone, wearing the given skin.
    const auto wearing = [](int skinId) {
        const auto game = New<App::GamePlay::Game>();
        game->InitHeroData({{101, 1, skinId}});
        return game;
    };
    constexpr int Plain = 10101, Frost = 10102;
    const auto skins = App::Hero::SkinManager::Instance();
    // Turns each outcome into text, so that a missing resource and one of the wrong type fail with
    // different messages.
    const auto arrow = [&](bool rival) {
        const auto resource = skins->GetSkinResrouce("arrow", rival);
        if (!resource) return std::string("none");
        const auto object = As<GameObject>(resource);
        return object ? object->Name() : std::string("not an object");
    };
    // The plain skin brings no arrow of its own, and the frost arrow must land on the rival's side
    // only.
    EXPECT_TRUE(skins->PreloadHeroSkinResource(wearing(Plain), wearing(Frost), {}).IsCompleted());
    EXPECT_EQ(arrow(false), "none");
    EXPECT_EQ(arrow(true), "arrow_frost");

    skins->PreloadHeroSkinResource(wearing(Frost), nullptr, {});
    EXPECT_EQ(arrow(false), "arrow_frost");
    EXPECT_EQ(arrow(true), "arrow_frost") << "a battle without a rival leaves the rival's skins alone";

    // Both sides are given again, so what the frost skins had loaded is dropped, even though the
    // plain skin puts nothing in its place.
    skins->PreloadHeroSkinResource(wearing(Plain), wearing(Plain), {});
    EXPECT_EQ(arrow(false), "none");
    EXPECT_EQ(arrow(true), "none") << "a later rival does not wear the earlier one's arrows";

    // A battle that records no skin for one of its heroes fails the preload.
    const auto bare = wearing(Frost);
    // Reaches the battle's record of worn skins by its name, since InitHeroData fills it for each
    // hero it is given. Renaming the field or changing its map type means changing this test too.
    const Engine::Field* worn = Engine::TypeOf<App::GamePlay::Game>().FindField("_appearHeroesSkin");
    ASSERT_TRUE(worn);
    worn->Of(Engine::ValueRef::OfObject(*bare)).As<Map<int, int>>().Clear();
    const Task<> failed = skins->PreloadHeroSkinResource(bare, nullptr, {});
    // The call itself does not throw: the task keeps the error until its result is asked for.
    EXPECT_THROW(failed.Result(), KeyError);
}

}  // namespace
