#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "config/tables/LordEquipTables.h"
#include "config/tables/LordTables.h"
#include "config/tables/RuleTables.h"
#include "data/DB.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/BattleInputs.h"
#include "meta/progression/HeroManager.h"
#include "meta/progression/LordUtility.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace {

using Progression = GameTest;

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
    TimeManager::SetServerTime(march5 + 31 * 86400);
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
    bag->AddItemCount(hero->LevelUpItemId, 1);
    EXPECT_FALSE(HeroManager::Instance()->IsHeroLocked(hero));

    for (const int id : {1, 5, 83, hero->LevelUpItemId}) bag->SendUpdateEvent(id, 0, 7);
    bag->SendUpdateEvent(0, 7, 7);
    EXPECT_EQ(TakeReports().Select([](const Report& report) { return report.Properties.Write(); }),
              (List<std::string>{R"({"Diamond":7})", R"({"KeyNum":"81:2|82:0|83:0"})",
                                 Format(R"({{"HeroCards":"{0}:1"}})", hero->Id)}));
}

TEST_F(Progression, ALordsInputSumsItsLevelSkillsAndEquipment) {
    using App::Lord::LordUtility;
    InstallTable<LordConfigTable>({"Id=7 Quality=1 Energy=50 Skills=1|2"});
    InstallTable<LordLevelConfigTable>({"Id=1 CommanderId=7 Level=1 AttackValue=100 HpValue=300"});
    InstallTable<LordStarLevelConfigTable>({"Id=1 Quality=1 Level=1 AttributeUp=0.5"});
    InstallTable<LordSkillValueConfigTable>({"Id=11 SkillId=1 SkillLevel=1 SkillField=101 UnlockType=1 UnlockParam=1",
                                             "Id=12 SkillId=1 SkillLevel=2 SkillField=101 UnlockType=1 UnlockParam=5",
                                             "Id=21 SkillId=2 SkillLevel=1 Attribute=10:0.5"});
    InstallTable<LordEquipConfigTable>({"Id=4 Quality=3 Attributes=1:10:2 LordRules=2:500|3:501|4:502"});
    InstallTable<RuleConfigTable>({"Id=500 EffectiveMode=2", "Id=501 EffectiveMode=1", "Id=502 EffectiveMode=1"});
    ConfigManager::Instance()->BuildRefs();

    const auto [lord, rules] =
        LordUtility::GetLordData(7, 1, 1, {{4, 5}}, 0, 0, 1, false, {{LordUtility::AdditionalKey::HeroAmount, 8}});
    EXPECT_EQ(lord.Attributes, (Map<int, float>{{1, 150 + 400 + 18}, {2, 450 + 1200}, {7, 50}}));
    EXPECT_EQ(lord.Skills, List<int>{11});
    EXPECT_EQ(rules, List<int>{501});
}

TEST_F(Progression, GainsAreReplacedWithinASourceAndSummedAcrossThem) {
    const auto gains = App::Gain::GainManager::Instance();
    gains->AddGain("pass", 2, 0.125f);
    EXPECT_TRUE(gains->AddGain("pass", 2, 0.25f));
    gains->AddGain("card", 2, 0.5f);
    EXPECT_EQ(gains->GetGain(2), 0.75f);
    gains->RemoveGain("pass");
    EXPECT_EQ(gains->GetGain(2), 0.5f);
}

}  // namespace
