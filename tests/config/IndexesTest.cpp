// The indexes over the tables.
#include <gmock/gmock.h>

#include "config/indexes/ElementTalentRef.h"
#include "config/indexes/HeroDemonKingRef.h"
#include "config/indexes/HeroRefs.h"
#include "config/indexes/HeroUpgradeRefs.h"
#include "config/indexes/LordRefs.h"
#include "config/indexes/SkillRef.h"
#include "engine/lua/LuaEnv.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace Index = App::Config::Ref;
using testing::ElementsAre;

namespace {

using IndexesTest = EngineTest;

// Builds the lookup indexes from a few short rows and checks the answers, including those for
// missing heroes, levels and grades. Most input goes to the constructors as tables made on the
// spot. Where an index looks up further tables by itself, those are installed first. Rows are
// often given out of order, because sorting and grouping them is the work of the index. How a miss
// is answered differs by method, with a null, a default or an exception, so callers need to know
// which one they face.
TEST_F(IndexesTest, FindsGradesAndPictures) {
    InstallTable<HeroConfigTable>({"Id=1 Quality=1", "Id=2 Quality=2", "Id=3 Quality=1"});
    InstallTable<HeroQualityConfigTable>({"Id=1 MaxGrade=5", "Id=2 MaxGrade=2"});
    const Index::HeroGradeRef grades(*MakeTable<HeroGradeConfigTable>(
        {"Id=13 HeroId=1 Grade=3", "Id=11 HeroId=1 Grade=1", "Id=12 HeroId=1 Grade=2", "Id=14 HeroId=1 Grade=4",
         "Id=15 HeroId=1 Grade=5", "Id=21 HeroId=2 Grade=1", "Id=22 HeroId=2 Grade=2", "Id=23 HeroId=2 Grade=3",
         "Id=31 HeroId=3 Grade=1"}));

    EXPECT_THAT(List<int>({1, 2, 3}).Select([&](int grade) { return grades.Item(1, grade)->Id; }),
                ElementsAre(11, 12, 13));
    EXPECT_THROW(grades.Item(1, 6), IndexError);
    EXPECT_THROW(grades.Item(4, 1), KeyError);
    // The lower of the quality's MaxGrade and the rows present: hero 2 has three rows but a limit
    // of 2, and hero 3 has a limit of 5 but a single row.
    EXPECT_THAT(List<int>({1, 2, 3}).Select([&](int hero) { return grades.GetMaxGrade(hero); }), ElementsAre(5, 2, 1));
    // The numbers follow half the level rounded up, held between 1 and one below the hero's top
    // grade. Level 7 gives 4; level 20 would give 10 but stops at 4, and for hero 2, whose top
    // grade is 2, at 1.
    EXPECT_THAT(List<int>({0, 1, 2, 3, 4, 7, 20}).Select([&](int level) { return grades.GetPictureNumber(1, level); }),
                ElementsAre(1, 1, 1, 2, 2, 4, 4));
    EXPECT_EQ(grades.GetPictureNumber(2, 20), 1);
}

TEST_F(IndexesTest, TheLevelSortersCallAMissingRowEqualAndScriptsReachThem) {
    const auto low = New<HeroLevelConfig>(), high = New<HeroLevelConfig>();
    low->Level = 1;
    high->Level = 2;
    const Index::HeroLevelRef::Sorter sorter;
    // The last two pairs hold a null row, which compares as equal to any row given here instead of
    // failing.
    EXPECT_THAT(List<int>({sorter.Compare(low, high), sorter.Compare(high, low), sorter.Compare(low, low),
                           sorter.Compare(nullptr, high), sorter.Compare(low, nullptr)}),
                ElementsAre(-1, 1, 0, 0, 0));

    const auto env = New<LuaEnv>();
    // Each index exposes its sorter to scripts as a static field. Lua's nil arrives as a null row,
    // so every comparison gives 0 and all five are counted.
    EXPECT_EQ(env->DoString(R"(
        local Ref = Native.App.Config.Ref
        local sorters = {Ref.HeroGradeRef, Ref.HeroLevelRef, Ref.LordLevelRef, Ref.LordStarLevelRef, Ref.LordSkillRef}
        local found = 0
        for _, index in ipairs(sorters) do
            if index._sorter:Compare(nil, nil) == 0 then found = found + 1 end
        end
        return found)")
                  .ToText(),
              "5");
}

TEST_F(IndexesTest, OffersSkillsByHeroLevelAndChapter) {
    const auto skills = MakeTable<SkillConfigTable>({"Id=9 IsGlobalSkill=1", "Id=1", "Id=2", "Id=3"})->Rows().Values();
    const auto values =
        MakeTable<SkillValueConfigTable>(
            {"Id=11 SkillId=1 Grade=1 UnlockChapter=2", "Id=12 SkillId=1 Grade=2 UnlockChapter=3", "Id=10 SkillId=1",
             "Id=21 SkillId=2 Grade=1", "Id=31 SkillId=3 Grade=1", "Id=91 SkillId=9 Grade=1 UnlockChapter=3"})
            ->Rows()
            .Values();
    const auto heroes =
        MakeTable<HeroConfigTable>({"Id=101 Skills=5:1|10:2 ExtraSkills=3", "Id=102 ExtraSkills=3"})->Rows().Values();
    const Index::SkillRef index(skills, values, heroes);

    const auto offered = [&](const Map<int, int>& levels, int maxChapter) {
        List<std::string> offers;
        for (const auto& group : index.GetValidSkillGroups(levels, maxChapter)) {
            for (const auto& [grade, value] : group->SkillValueConfigs())
                offers.Add(Format("{0}/{1}", group->HeroID, value->Id));
        }
        return offers;
    };
    // Skills=5:1|10:2 means skill 1 from level 5 and skill 2 from level 10, so hero 101 at level 7
    // has just the first. UnlockChapter must be below the chapter passed in: value 11 with 2 is
    // in, 12 with 3 is out. Skill 3 is an extra of both heroes and is listed under 102 even when
    // 101 brings it. Unknown hero 999 is ignored.
    EXPECT_THAT(offered({{101, 7}, {999, 1}}, 3), ElementsAre("101/11", "102/31"));
    // Offers follow the order of the levels given, then come the global skills under hero 0. Skill
    // 3 appears once for each hero that has it. Value 10, which has no grade, is not offered.
    EXPECT_THAT(offered({{102, 1}, {101, 10}}, 4),
                ElementsAre("102/31", "101/11", "101/12", "101/21", "102/31", "0/91"));
    // The values name skills that the empty skill list lacks.
    EXPECT_THROW(Index::SkillRef({}, values, {}), KeyError);
    EXPECT_EQ(index.GetHeroSkills(101)->Count(), 3);
    EXPECT_FALSE(index.GetHeroSkills(999));
}

TEST_F(IndexesTest, WeighsSkillValues) {
    using App::Config::Utility::SkillValueConfigExt;
    const auto row = MakeTable<SkillValueConfigTable>(
                         {"Id=1 VisibleDay=3 BasicRandomFactor=100 DailyFactorModify=10 RepeatFactorModify=-40"})
                         ->GetRowData(1);
    // Day 1 is before VisibleDay 3, and the daily change does not count backwards, so the basic
    // 100 stands.
    EXPECT_EQ(SkillValueConfigExt::GetRandomFactor(*row, 1, 0), 100);
    // 100 + (5 - 3) * 10 - 2 * 40 = 40. With four repeats the sum is -40, which is raised to 0.
    EXPECT_EQ(SkillValueConfigExt::GetRandomFactor(*row, 5, 2), 40);
    EXPECT_EQ(SkillValueConfigExt::GetRandomFactor(*row, 5, 4), 0);
    // Up to here MaxFactor was 0, which means no upper limit; now the 40 is cut to 30.
    row->MaxFactor = 30;
    EXPECT_EQ(SkillValueConfigExt::GetRandomFactor(*row, 5, 2), 30);
}

TEST_F(IndexesTest, JoinsTalentsWithTheirLevels) {
    const auto heads = MakeTable<TalentConfigTable>({"Id=7 HeroId=101", "Id=8 HeroId=101"});
    // The level table ends with this lambda, so the index has to hold on to the rows it needs. The
    // fixed row is the awakening; the argument adds one more beside it.
    const auto build = [&](std::string_view row) {
        return Index::TalentRef(
            *heads, *MakeTable<TalentLevelConfigTable>({"Id=1 TalentId=7 TalentLevel=2 LooksAwake=True", row}));
    };
    const auto talents = build("Id=2 TalentId=7 TalentLevel=1");
    EXPECT_EQ(talents.GetTalentGroup(7)->GetLevelConfig(1)->Id, 2);
    EXPECT_FALSE(talents.GetTalentGroup(7)->GetLevelConfig(3));
    // Talent 8 has no level rows, yet it still counts as a group of the hero.
    EXPECT_EQ(talents.GetHeroTalentGroups(101).Count(), 2);
    const auto awake = talents.GetAwakeTalent(101);
    if (!awake) FAIL() << "no awakening";
    EXPECT_EQ(awake->Level, 2);
    EXPECT_FALSE(talents.GetAwakeTalent(102));
    // In turn: a level of an unknown talent, a second row for level 2 of talent 7, and a second
    // awakening for the same hero.
    for (const char* bad : {"Id=2 TalentId=9", "Id=2 TalentId=7 TalentLevel=2", "Id=2 TalentId=8 LooksAwake=True"}) {
        EXPECT_THROW(build(bad), Error) << bad;
    }
}

TEST_F(IndexesTest, TakesTheSkillsOfTheFirstGuardianThatHasAny) {
    // The level rows name skill values by id, and the index resolves these through the installed
    // table.
    InstallTable<SkillValueConfigTable>({"Id=5", "Id=6"});
    const Index::GuardianRef guardians(
        *MakeTable<GuardianConfigTable>({"Id=1 HeroId=101", "Id=2 HeroId=101"}),
        *MakeTable<GuardianLevelConfigTable>({"Id=1 TalentId=1 TalentLevel=1",
                                              "Id=2 TalentId=2 TalentLevel=1 SkillValueId=6",
                                              "Id=3 TalentId=2 TalentLevel=2 SkillValueId=5"}));
    // Guardian 1 has no skill value, so guardian 2 supplies the list. It runs by level, 6 at level
    // 1 and then 5 at level 2, not by id.
    EXPECT_THAT(guardians.GetHeroGuardianSelectableSkillList(101).Select([](const auto& row) { return row->Id; }),
                ElementsAre(6, 5));
    EXPECT_FALSE(guardians.IsGuardianHero(102));
    // A known guardian without that level gives null, while an unknown guardian throws.
    EXPECT_FALSE(guardians.GetGuardianLevelConfig(1, 2));
    EXPECT_THROW(guardians.GetGuardianLevelConfig(3, 1), KeyError);
}

TEST_F(IndexesTest, FindsDemonKingsAndElementTalents) {
    // Requirement=101:80 ties the demon king 150 to hero 101 at level 80, and the index answers in
    // both directions.
    const Index::HeroDemonKingRef kings(
        *InstallTable<HeroDemonKingConfigTable>({"Id=150 Requirement=101:80 DemonHeroId=150"}));
    EXPECT_EQ(kings.GetDemonKingHeroNeedLevelByOriginHeroID(101), 80);
    EXPECT_EQ(kings.GetOriginHeroIDByDemonKingHeroID(150), 101);
    EXPECT_TRUE(kings.IsDemonKingHero(150));
    // A hero without a demon king is returned unchanged.
    EXPECT_EQ(kings.GetHeroTransferedHeroID(102), 102);
    EXPECT_THROW(Index::HeroDemonKingRef(*MakeTable<HeroDemonKingConfigTable>({"Requirement=101"})), Error);

    const Index::ElementTalentRef talents(*MakeTable<ElementTalentNodeGradeConfigTable>(
        {"Id=1 ElementTalentNodeId=3 Grade=1", "Id=2 ElementTalentNodeId=3 Grade=2",
         "Id=3 ElementTalentNodeId=4 Grade=1"}));
    EXPECT_EQ(talents.GetElementTalentNodeGradeConfig(3, 2)->Id, 2);
    // Node 4 has no grade 2 and node 5 has no rows at all; both give null, unlike the hero grades,
    // which throw.
    EXPECT_FALSE(talents.GetElementTalentNodeGradeConfig(4, 2));
    EXPECT_FALSE(talents.GetElementTalentNodeGradeConfig(5, 1));
}

}  // namespace
