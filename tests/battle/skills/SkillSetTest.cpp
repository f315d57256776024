/*
 * Exercises the skill set of a running battle: which skills it offers, how drawn values are
 * computed, and what learning one does to steps, tower and board. The fixture empties the skill
 * pool, and tests then add skills that carry just a field number, because the field decides the
 * effect. Effects are triggered by learning, by moving to another day or by the start event, and
 * are read from the game afterwards. Skills gathered in one test stay known to the set until that
 * test ends.
 */
#include "battle/skills/SkillSet.h"

#include "base/Random.h"
#include "battle/board/Board.h"
#include "battle/rules/RuleCenter.h"
#include "battle/units/tower/Tower.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "engine/reflect/JsonMapping.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

using Today = TodayEffectiveAttributeType;

class Skills : public BattleTest {
public:
    Skills() {
        // The hit points must be set before the battle starts, as the tower is built from them.
        // The pool and the safety skills are emptied afterwards, so each offer comes from what a
        // test puts in.
        chapter->Hp = 1000;
        StartBattle();
        skills = game->SkillSet();
        skills->Init({});
        game->GetGamePlayConst()->SafetySkills = {};
    }

    /// A global skill with one row, which can be learned but is never offered.
    Ref<SkillValueConfig> Define(int field) {
        const auto skill = New<SkillConfig>();
        // Ids grow with the number of skills defined so far: the first is 900 with row 90001, the
        // second 901 with row 90101.
        skill->Id = 900 + _skills.Count();
        skill->IsGlobalSkill = 1;
        skill->FieldId = field;
        const auto row = New<SkillValueConfig>();
        row->Id = skill->Id * 100 + 1;
        row->SkillId = skill->Id;
        row->Grade = 1;
        row->ValueMax = 1;
        _skills.Add(skill);
        _rows.Add(row);
        // Init takes the complete list again, so earlier skills stay known beside the new one. It
        // also rebuilds the groups, so anything set on a group before this call must be set again.
        skills->Init(New<App::Config::Ref::SkillRef>(_skills, _rows, List<Ref<HeroConfig>>())->GetGlobalSkills());
        return row;
    }

    // Goes through the asynchronous path and lets it settle, so the effect is complete on return.
    // Tests that call LearnSkill directly skip that path.
    void Learn(int field, float value) {
        skills->AddSkill(Define(field), value, game->CancellationToken()).Forget();
        Settle();
    }

    int CountOnBoard(const std::string& cell) const {
        int count = 0;
        for (int y = 0; y < game->Board()->RowCount(); ++y) {
            const std::string row = RowText(y);
            // A cell text such as "A2" counts one hero, "A" every hero of that kind and "2" every
            // hero of that grade.
            for (auto at = row.find(cell); at != std::string::npos; at = row.find(cell, at + 1)) ++count;
        }
        return count;
    }

    Ref<SkillSet> skills;

private:
    List<Ref<SkillConfig>> _skills;
    SkillSet::Rows _rows;
};

TEST_F(Skills, OffersObeyCapsRequirementsAndTags) {
    InstallTable<SkillConfigTable>({"Id=1 IsGlobalSkill=1 Tags=1 FieldId=1 MaxValue=10",
                                    "Id=2 IsGlobalSkill=1 Tags=1 FieldId=2 RequiredField=1",
                                    "Id=3 IsGlobalSkill=1 Tags=1 FieldId=4 BlockField=1",
                                    "Id=4 IsGlobalSkill=1 Tags=2 FieldId=5", "Id=5 IsGlobalSkill=1 Tags=1 FieldId=5"});
    const auto values = MakeTable<SkillValueConfigTable>({"Id=1 SkillId=1 Grade=1 ValueMax=4", "Id=2 SkillId=2 Grade=1",
                                                          "Id=3 SkillId=3 Grade=1", "Id=4 SkillId=4 Grade=1",
                                                          "Id=5 SkillId=5 Grade=1 VisibleDay=2"});
    const auto heads = ConfigManager::GetConfig<SkillConfigTable>()->Rows().Values();
    skills->Init(
        New<App::Config::Ref::SkillRef>(heads, values->Rows().Values(), List<Ref<HeroConfig>>())->GetGlobalSkills());
    // Asks for the skills open to 1 and keeps those of grade 1. Skill 4 never shows because of its
    // tag, and skill 5 because it is visible only from day 2.
    const auto selectable = [&] { return skills->GetSelectableSkills(1)[1].Select([](auto row) { return row->Id; }); };

    // Skill 2 is absent because field 1, which it requires, is still empty.
    EXPECT_EQ(selectable(), (List<int>{1, 3}));
    skills->AddGlobalFieldValue(1, 6);
    // With field 1 at 6, skill 2 opens and skill 3 is blocked. Skill 1 stays, since 6 + 4 just
    // reaches its cap of 10.
    EXPECT_EQ(selectable(), (List<int>{1, 2}));
    skills->AddGlobalFieldValue(1, 1);
    // At 7 the next step could reach 11, over the cap, so skill 1 is dropped.
    EXPECT_EQ(selectable(), (List<int>{2}));
}

TEST_F(Skills, ADrawFallsBackOnLowerGradesSharesItsLuckAndTopsUp) {
    InstallTable<SkillConfigTable>(
        {"Id=1 IsGlobalSkill=1 Tags=1 FieldId=1", "Id=2 IsGlobalSkill=1 Tags=2 FieldId=3 IsIntValue=1"});
    InstallTable<SkillValueConfigTable>({"Id=13 SkillId=1 Grade=3 ValueMin=10 ValueMax=20",
                                         "Id=11 SkillId=1 Grade=1 ValueMin=1 ValueMax=3",
                                         "Id=21 SkillId=2 Grade=1 ValueMin=2 ValueMax=3"});
    // Heroes lose their skills before the references are rebuilt, leaving only the two global
    // skills to draw from.
    for (const auto& [id, hero] : ConfigManager::GetConfig<HeroConfigTable>()->Rows()) hero->Skills = {};
    ConfigManager::Instance()->BuildRefs();
    skills->Init(ConfigManager::Instance()->SkillRef()->GetGlobalSkills());
    skills->AddGlobalFieldValue(SkillField::IntensifyAddSteps, 10);
    // A fixed draw of 0.5 puts each value in the middle of its range.
    Base::Random::SetSource([] { return 0.5; });
    const auto draw = [&] {
        return skills->GetRandomSkillsToLearn(3).Select(
            [](auto offer) { return std::pair(offer.first->Id, offer.second); });
    };
    using Offers = List<std::pair<int, float>>;

    // Three are asked for but two exist. Grade 3 comes first with the middle of 10 and 20, then
    // the draw falls back to grade 1 with the middle of 1 and 3. Both rows belong to the same
    // skill.
    EXPECT_EQ(draw(), (Offers{{13, 15}, {11, 2}}));
    game->GetGamePlayConst()->SafetySkills = {21};
    // The safety skill fills the free third place although its tag keeps it out of the normal
    // draw. Its whole value 2 plus the 10 added steps gives 12.
    EXPECT_EQ(draw(), (Offers{{13, 15}, {11, 2}, {21, 12}}));
    // The source is shared by the whole process, so it is reset here; otherwise later tests would
    // go on drawing 0.5.
    Base::Random::SetSource({});
}

TEST_F(Skills, TalentsIntensifyTheValuesOnOffer) {
    struct Case {
        int Field;
        float Base;
        int Talent;
        float TalentValue;
        float Expected;
    };
    // Talents work in three ways. Some add (0.1 + 0.05), some scale (100 * 1.5), and some put
    // their own value in place of the base (0.3 becomes 0.5), where a talent of 0 leaves the base
    // alone. The last two cases pair a field with a talent that does not concern it.
    const Case cases[] = {
        {1, 0.1f, 801, 0.05f, 0.15f}, {16, 1, 805, 2, 3},
        {31, 100, 806, 0.5f, 150},    {41, 0.1f, 809, 0.1f, 0.2f},
        {43, 10, 810, 1, 20},         {850, 0.3f, 811, 0, 0.3f},
        {850, 0.3f, 811, 0.5f, 0.5f}, {858, 0.2f, 819, 0.4f, 0.4f},
        {859, 1, 819, 5, 1},          {5, 1, 801, 5, 1},
    };
    for (const Case& test : cases) {
        skills->AddGlobalFieldValue(test.Talent, test.TalentValue);
        EXPECT_FLOAT_EQ(skills->GetIntensifySkillValue(test.Field, test.Base), test.Expected) << test.Field;
        // Taken back so that each case starts from zero; talents 811 and 819 appear twice.
        skills->AddGlobalFieldValue(test.Talent, -test.TalentValue);
    }
}

TEST_F(Skills, BoxesTakeTurnsAndAnEmptyOneShowsNoScreen) {
    // Both boxes are requested at once, but the second has to wait until the first is done. The
    // game stays paused meanwhile and resumes only when both are through.
    const auto first = skills->AddSkill(1, game->CancellationToken());
    const auto second = skills->AddSkill(1, game->CancellationToken());
    EXPECT_TRUE(game->Pause());
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
    EXPECT_TRUE(second.IsPending());
    ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }));
    EXPECT_EQ(second.Status(), TaskState::Succeeded);
    EXPECT_FALSE(game->Pause());
}

TEST_F(Skills, StepsAreGainedAndTraded) {
    game->SetStep(5);
    Learn(3, 2.9f);
    // Only whole steps are gained, 5 + 2 = 7, while the field itself keeps the full 2.9.
    EXPECT_EQ(game->Step(), 7);
    EXPECT_FLOAT_EQ(skills->GetGlobalFieldValue(3), 2.9f);
    skills->LearnSkill(Define(864), 0.05f);
    // All 7 steps are given up, and the bonus they bring is 3 * 0.05 = 0.15.
    EXPECT_EQ(game->Step(), 0);
    EXPECT_FLOAT_EQ(skills->GetTodayEffectiveAttributeValue(Today::AttackDamageRatio), 0.15f);
}

TEST_F(Skills, LentTowerHitPointsAreCappedAndTakenBack) {
    SetBoard({"A2 B2 C1"});
    Learn(863, 200);
    // The loan stops at 300 above the 1000, less than 200 for each hero would give. The next day
    // takes exactly that back.
    EXPECT_EQ(game->Tower()->Hp(), 1300);
    game->SetDay(2);
    EXPECT_EQ(game->Tower()->Hp(), 1000);
    Learn(36, 0.1f);
    // A tenth of 1000 is added to the hit points left after the loan was returned.
    EXPECT_EQ(game->Tower()->Hp(), 1100);
}

TEST_F(Skills, TheUnhurtBonusLastsUntilADayWithDamage) {
    game->GetGamePlayConst()->EffectiveOnlyTodaySkillFields = {861, 868};
    Learn(868, 0.25f);
    Learn(861, 0.5f);
    game->SetDay(2);
    // On day 2 the 0.5 of field 861 has expired, while the 0.25 of field 868 remains because day 1
    // passed without damage. Damage marked on day 2 ends it when day 3 begins.
    EXPECT_EQ(skills->GetGlobalFieldValue(861), 0);
    EXPECT_EQ(skills->GetTodayEffectiveAttributeValue(Today::AttackDamageRatio), 0.25f);
    game->Tower()->SetTodayDamaged(true);
    game->SetDay(3);
    EXPECT_EQ(skills->GetTodayEffectiveAttributeValue(Today::AttackDamageRatio), 0);
}

TEST_F(Skills, BoardEffects) {
    SetBoard({"A1 B1 C1 D1"});
    Learn(12, 2.5f);
    // Of four heroes two are raised, as 2.5 is cut to 2.
    EXPECT_EQ(CountOnBoard("2"), 2);

    SetBoard({"A1"});
    Learn(842, 1);
    EXPECT_EQ(CountOnBoard("A2"), 1);
    // The price of the raise is all of the tower's hit points but one.
    EXPECT_EQ(game->Tower()->Hp(), 1);
    // From here each step builds on the one before: the A2 becomes a hero of another kind at grade
    // 4, and the next skill gives up that hero for an attack bonus.
    Learn(859, 1);
    EXPECT_EQ(CountOnBoard("A"), 0);
    EXPECT_EQ(CountOnBoard("4"), 1);

    skills->LearnSkill(Define(865), 1);
    EXPECT_EQ(CountOnBoard("4"), 0);
    EXPECT_GT(skills->GetTodayEffectiveAttributeValue(Today::AttackDamageValue), 0);

    const int rows = game->Board()->RowCount();
    Learn(10, 1);
    EXPECT_EQ(game->Board()->RowCount(), rows + 1);
    // The added row is filled at once, so no empty cell remains.
    EXPECT_EQ(CountOnBoard("."), 0);
}

TEST_F(Skills, ACopyNeverReplacesAnotherItem) {
    SetBoard({"B1 A3"});
    // The first fill may have opened a chest somewhere; without an open one nothing is copied.
    skills->CurrentSkillBoxIndex = {-1, -1};
    skills->LearnSkill(Define(870), 1);
    EXPECT_EQ(RowText(0), "B1 A3 . . . .");
    skills->CurrentSkillBoxIndex = {3, 0};
    skills->LearnSkill(Define(870), 1);
    // The copy lands on the open chest's cell in column 3 and takes the hero of the higher grade,
    // A3 rather than B1.
    EXPECT_EQ(RowText(0), "B1 A3 . A3 . .");
}

TEST_F(Skills, TheRecordHoldsIdsAndDropsUnknownOnes) {
    InstallTable<SkillValueConfigTable>({"Id=101"});
    const ConfigReports reports;
    const auto record = Json::Parse(
        R"({"_fieldValues":{"0":{"1":0.5}},"_todayEffectiveAttributes":{"2":0.25},"_learnedSkills":[101,999,101]})");
    FillFromJson(record, skills);
    // Id 999 has no row and is dropped, while the repeated 101 counts twice, so learning a skill
    // again survives a save.
    EXPECT_EQ(skills->GetLearnedSkillValueCount(101), 2);
    EXPECT_EQ(ToJson(skills).Write(),
              R"({"_fieldValues":{"0":{"1":0.5}},"_learnedSkills":[101,101],"_todayEffectiveAttributes":{"2":0.25}})");
}

TEST_F(Skills, EachStartRuleLearnsItsOwnKindOfGroup) {
    // Global, a hero of the line-up, that hero's upgrade, and a guardian.
    const SkillSet::Rows rows = {Define(1), Define(101), Define(21), Define(102)};
    const List<int> owners = {0, 101, 101, 105};
    // Owners are set only after the last Define, because each Define rebuilds the groups. Group i
    // belongs to the i-th skill defined.
    for (int i = 0; i < rows.Count(); ++i) skills->ValidSkillGroups()[i]->HeroID = owners[i];
    chapter->Guardians = {MakeGuardian(105, 1)};
    for (const auto& [type, learned] : {std::pair(802, 0), {800, 1}, {801, 3}}) {
        const int before = skills->GetTotalLearnedSkillValueCount();
        // Without clearing, the rules of earlier rounds would hear the event too and learn a skill
        // of their own, and the count would rise by more than one.
        game->RuleCenter()->Clear();
        game->RuleCenter()->AddRule(type, 0, 0, {});
        game->DispatchEvent<GameWillStartEvent>(game);
        ASSERT_EQ(skills->GetTotalLearnedSkillValueCount(), before + 1) << type;
        EXPECT_EQ(skills->LearnedSkills().Last(), rows[learned]) << type;
    }
}

}  // namespace
