// What the indexes answer about the player's heroes.
#include <gmock/gmock.h>

#include "config/indexes/HeroBondRef.h"
#include "config/indexes/HeroDemonKingRef.h"
#include "config/indexes/HeroUpgradeRefs.h"
#include "config/indexes/LordRefs.h"
#include "config/tables/HeroTables.h"
#include "config/tables/LordTables.h"
#include "data/DB.h"
#include "script/LuaManager.h"
#include "tests/support/Content.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace Index = App::Config::Ref;
using testing::ElementsAre;

namespace {

// DB::Init() sets up the static models, such as DB::Hero, whose levels the tests then write by
// hand. It throws when it runs twice without a reset of the statics, so a derived fixture must not
// call it again.
class PlayerIndexesTest : public ContentTest {
protected:
    PlayerIndexesTest() { DB::Init(); }
};

class HeroBondTest : public PlayerIndexesTest {
protected:
    using Bonus = Index::HeroBondRef::FieldBonus;
    using Level = Index::HeroBondRef::BondLevel;

    // The derived destructor runs before the base fixtures are torn down, so the index is disposed
    // while they still stand.
    ~HeroBondTest() override { _bonds->Dispose(); }

    // Bond 7 joins heroes 1 and 2. Its first stage, 71, needs level 1 and its second, 72, level
    // 10, measured by the lower of the two heroes. EffectConditionType 1 asks for both heroes in
    // the fight, while type 2 helps whichever of them is there.
    Ref<Index::HeroBondRef> _bonds = New<Index::HeroBondRef>(
        MakeTable<HeroBondConfigTable>({"Id=7 HeroId=1|2 BondAssembleId=71|72|73"}),
        MakeTable<HeroBondAssembleConfigTable>(
            {"Id=71 ConditionId=1 ConditionParam=1 EffectConditionType=1 EffectFieldId=5 EffectParam=0.5",
             "Id=72 ConditionId=2 ConditionParam=10 EffectConditionType=2 EffectFieldId=6 EffectParam=2",
             "Id=73 ConditionId=3 EffectConditionType=2"}));
};

TEST_F(HeroBondTest, AStageIsReachedOnceWhenEveryHeroHasItsLevel) {
    DB::Hero->Contents.Set(1, 12);
    EXPECT_TRUE(_bonds->GetHeroValidAssembleIds().IsEmpty());
    // Hero 2 has no stored level yet. His levels before and after come in as arguments, and only
    // the other hero's level is read from DB::Hero.
    EXPECT_THAT(_bonds->GetLevelsReached(2, 0, 1), ElementsAre(Level{7, 1}));
    DB::Hero->Contents.Set(2, 9);
    EXPECT_THAT(_bonds->GetHeroValidAssembleIds()[7], ElementsAre(71));
    EXPECT_THAT(_bonds->GetLevelsReached(2, 9, 10), ElementsAre(Level{7, 2}));
    EXPECT_THAT(_bonds->GetLevelsReached(2, 10, 11), ElementsAre());
    // Hero 2 is stored at 9, so hero 1 passing 10 leaves the bond's lowest level below stage 2.
    EXPECT_THAT(_bonds->GetLevelsReached(1, 9, 10), ElementsAre());
}

TEST_F(HeroBondTest, EffectsDependOnWhoFights) {
    DB::Hero->Contents.Set({{1, 10}, {2, 10}});
    EXPECT_THAT(_bonds->GetValidFieldsOf({1, 3}), ElementsAre(Bonus{1, 6, 2}));
    EXPECT_THAT(_bonds->GetValidFieldsOf({2, 1}),
                ElementsAre(Bonus{2, 5, 0.5f}, Bonus{2, 6, 2}, Bonus{1, 5, 0.5f}, Bonus{1, 6, 2}));
    EXPECT_THAT(_bonds->GetActiveBondListOf({1}), ElementsAre(7));
    EXPECT_THAT(_bonds->GetActiveBondListOf({1, 2, 3}), ElementsAre());
}

TEST_F(PlayerIndexesTest, AHeroIsTransferredOnceItsDemonKingIsOwned) {
    const Index::HeroDemonKingRef kings(
        *InstallTable<HeroDemonKingConfigTable>({"Id=150 Requirement=101:80 DemonHeroId=150"}));
    DB::Hero->Contents.Set(101, 79);
    EXPECT_FALSE(kings.HeroCanTransfer(101));
    DB::Hero->Contents.Set(101, 80);
    EXPECT_TRUE(kings.HeroCanTransfer(101));
    // Meeting the requirement is not enough: the answer stays 101 until DB::Hero holds hero 150
    // itself.
    EXPECT_EQ(kings.GetHeroTransferedHeroID(101), 101);
    DB::Hero->Contents.Set(150, 1);
    EXPECT_EQ(kings.GetHeroTransferedHeroID(101), 150);
}

TEST_F(PlayerIndexesTest, OnlyTheFirstGuardianOfABenchedHeroCounts) {
    InstallTable<HeroConfigTable>({"Id=1", "Id=2", "Id=3"});
    const Index::GuardianRef guardians(
        *MakeTable<GuardianConfigTable>(
            {"Id=11 HeroId=1", "Id=21 HeroId=2 Level=5", "Id=32 HeroId=3 Level=9", "Id=31 HeroId=3 Level=2"}),
        *MakeTable<GuardianLevelConfigTable>({"Id=1 TalentId=31 TalentLevel=1"}));
    DB::Hero->Contents.Set({{1, 9}, {2, 4}, {3, 2}});
    DB::Hero->Appear.Set(0, 1);
    // Neither talent counts. Talent 11 belongs to hero 1, who stands in the line-up, and 32 is not
    // the first guardian of hero 3, which is row 31 although the table lists it later.
    DB::Hero->Talents.Set({{11, 1}, {32, 1}});
    EXPECT_TRUE(guardians.IsUnlockGuardian(3));
    EXPECT_FALSE(guardians.IsUnlockGuardian(2));
    EXPECT_FALSE(guardians.HasUnlockGuardianHero());
    EXPECT_EQ(guardians.GetEnoughGuardianHero(), 3);

    DB::Hero->Talents.Set(31, 1);
    EXPECT_TRUE(guardians.HasUnlockGuardianHero());
    EXPECT_EQ(guardians.GetEnoughGuardianHero(), 0);
}

using BondReportTest = GameTest;

TEST_F(BondReportTest, AStageIsReportedOnceHoweverOftenTheIndexesWereBuilt) {
    InstallTable<HeroBondConfigTable>({"Id=7 HeroId=1 BondAssembleId=71|72"});
    InstallTable<HeroBondAssembleConfigTable>(
        {"Id=71 ConditionId=1 ConditionParam=1", "Id=72 ConditionId=2 ConditionParam=10"});
    // The index built first must no longer listen once the second is built, or the level-up below
    // would be reported twice.
    ConfigManager::Instance()->BuildRefs();
    ConfigManager::Instance()->BuildRefs();

    // The new level comes before the old one: this is the step from 9 to 10, which reaches stage
    // 72, the second. The next call, from 10 to 11, crosses no threshold.
    DB::Hero->NotifyUpdateHero(1, 10, 9);
    DB::Hero->NotifyUpdateHero(1, 11, 10);
    const List<Report> reports = TakeReports();
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports[0].Name, "Hero_Bond_Unlock");
    EXPECT_EQ(reports[0].Properties["Bond_level"].AsInt(), 2);
}

using LordSkillTest = GameTest;

TEST_F(LordSkillTest, TheRowInForceIsTheLordRulesAndAScriptMayReplaceIt) {
    InstallTable<LordSkillValueConfigTable>(
        {"Id=12 SkillId=1 SkillLevel=2 UnlockParam=5", "Id=11 SkillId=1 SkillLevel=1 UnlockType=1 UnlockParam=2",
         "Id=21 SkillId=2 SkillLevel=1 UnlockType=2 UnlockParam=3", "Id=1 SkillId=0 SkillLevel=1"});
    ConfigManager::Instance()->BuildRefs();
    const auto& skills = *ConfigManager::Instance()->LordSkillRef();
    EXPECT_EQ(skills.GetMaxLevel(1), 2);
    EXPECT_THAT(skills.GetAllSkillValueConfig(1)->Select([](const auto& row) { return row->Id; }), ElementsAre(11, 12));
    EXPECT_TRUE(skills.GetAllSkillValueConfig(1) == skills.GetAllSkillValueConfig(1));
    // Skill 0 has a row but is answered like skill 3, which has none.
    EXPECT_FALSE(skills.GetAllSkillValueConfig(0));
    EXPECT_FALSE(skills.GetAllSkillValueConfig(3));

    const auto inForce = [&](int skill, int level, int star) {
        const auto row = skills.GetCustomerCurrentSkillValueConfig(skill, level, star);
        return row ? row->Id : 0;
    };
    EXPECT_EQ(inForce(1, 1, 9), 0);
    // Level 4 meets row 11, which needs 2, but not row 12, which needs 5, and the star 9 does not
    // help there. Row 21 has UnlockType 2 and looks at the star instead.
    EXPECT_EQ(inForce(1, 4, 9), 11);
    EXPECT_EQ(inForce(1, 5, 0), 12);
    EXPECT_EQ(inForce(2, 9, 2), 0);
    EXPECT_EQ(inForce(2, 1, 3), 21);
    EXPECT_EQ(inForce(3, 9, 9), 0);
    EXPECT_FALSE(skills.GetCurrentSkillValueConfig(77, 1));

    // Patching LordUtility turns the answer from row 11 into none, so the index has to go through
    // that function rather than through a result it kept earlier.
    LuaManager::GlobalEnv()->DoString(
        R"(Native.Patch(Native.App.Lord.LordUtility, "GetEffectiveSkillValueConfig", function() return nil end))");
    EXPECT_EQ(inForce(1, 4, 9), 0);
    EXPECT_EQ(LuaManager::GlobalEnv()
                  ->DoString("return Native.App.Config.ConfigManager.Instance():LordSkillRef()"
                             ":GetAllSkillValueConfig(0) == nil")
                  .AsBool(),
              true);
}

}  // namespace
