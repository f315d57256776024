// The text format of tables and sheets.
#include <gmock/gmock.h>

#include "base/Text.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/AudioTables.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "config/tables/ModeTables.h"
#include "config/tables/WaveTables.h"
#include "engine/lua/LuaEnv.h"
#include "engine/reflect/TypeOf.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// Feeds text straight into tables and sheets, with no files or registry between, and checks how
// lines, cells and keys are read. Parsed makes the config and returns it even after a reported
// error, so a test can see which rows survived. Two kinds of failure are kept apart: a line of the
// wrong width goes to the error hook, which _reports collects, while an unreadable or repeated
// value throws FormatError. Further tests walk the reflected types to hold every table and sheet
// to the same rules.
class ConfigTableTest : public EngineTest {
protected:
    template <class Config>
    static Ref<Config> Parsed(std::string_view text) {
        auto config = New<Config>();
        config->ParseConfigure(text);
        return config;
    }

    // Taking the reports also empties them, so each check sees just the messages since the one
    // before.
    ConfigReports _reports;
};

TEST_F(ConfigTableTest, KeepsFileOrderAndSkipsWhatIsNoData) {
    using namespace std::string_view_literals;
    // Lines that start with #, %, $ or a NUL are skipped, as are blank ones; the sv suffix keeps
    // the text from ending at that NUL. Carriage returns vanish even inside a cell, so "1\r0"
    // reads as 10. The spaces around 7 do no harm, and an empty number is 0.
    const auto table = Parsed<PlayLevelConfigTable>("#a\r\n%b\n$c\n\0d\n\r\n5, 7 ,1_2||3-4\r\n1,,\n3,1\r0,"sv);
    EXPECT_THAT(table->Rows().Keys(), ElementsAre(5, 1, 3));
    EXPECT_EQ(table->GetRowData(5)->Experience, 7);
    EXPECT_THAT(table->GetRowData(5)->SkillBoxes, ElementsAre(IntPair{1, 2}, IntPair{}));
    EXPECT_EQ(table->GetRowData(1)->Experience, 0);
    EXPECT_EQ(table->GetRowData(3)->Experience, 10);
    EXPECT_EQ(_reports.Take().Count(), 0);

    // Parsing again replaces the rows instead of adding to them, so key 5 is gone.
    table->ParseConfigure("9,1,");
    EXPECT_FALSE(table->GetRowData(5));
    EXPECT_THAT(_reports.Take(), ElementsAre("Can't get row data by key:5 Config:PlayLevelConfig"));
}

TEST_F(ConfigTableTest, ALineOfTheWrongWidthEndsTheParse) {
    // The class has three columns, and these lines have two, four and one. " #note" counts as data
    // because the space comes before the #. Rows 1, 2 and 3 stay, while row 5, after the bad line,
    // is not read.
    for (const std::string bad : {"4,1", "4,1,,", " #note"}) {
        EXPECT_EQ(Parsed<PlayLevelConfigTable>("1,,\n#\n2,,\n3,,\n" + bad + "\n5,,")->GetRowCount(), 3);
        EXPECT_THAT(_reports.Take(), ElementsAre("PlayLevelConfig列数与原配置不符")) << bad;
    }

    // A day of a wave file with one cell too many: the days before it stay. Only the hook hears of it.
    const std::string day = ",1,,1|2,,,,,1,1,0,0,0,,0";
    // Each day has 15 cells, but the added comma gives day 2 a 16th, so day 3 is lost with it.
    const auto waves = Parsed<ChapterWaveTable>("1" + day + "\n2" + day + ",\n3" + day);
    EXPECT_THAT(waves->Rows().Keys(), ElementsAre(1));
    EXPECT_THAT(_reports.Take(), ElementsAre("ChapterWave列数与原配置不符"));
    EXPECT_TRUE(TakeErrors().IsEmpty());

    // Without a hook the message goes nowhere.
    ConfigManager::ConfigBase::ErrorLogger = nullptr;
    EXPECT_EQ(Parsed<PlayLevelConfigTable>("1,,\n2,1")->GetRowCount(), 1);
    EXPECT_FALSE(Parsed<PlayLevelConfigTable>("1,,")->GetRowData(404));
    EXPECT_TRUE(TakeErrors().IsEmpty());
}

TEST_F(ConfigTableTest, DataErrorsNameLineAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,\n1,", "line 2, column Id"},
        {",\n#\n,", "line 3, column Id"},
        {" ,", "column Id"},
        {"1.5,", "column Id"},
        {"2147483648,", "column Id"},
        {"1,1:x", "column ItemId"},
        {"1,1:10|1:20", "line 1, column ItemId"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { Parsed<HeroPoolConfigTable>(text); }, ThrowsMessage<FormatError>(HasSubstr(place))) << text;
    }
}

TEST_F(ConfigTableTest, MapsKeepCellOrderAndSkipMalformedPieces) {
    // Pieces without exactly two parts are dropped: the empty ones, 2:20:5 and 3. A piece with two
    // parts but a bad number, such as 1:x above, throws instead.
    const auto row = Parsed<HeroPoolConfigTable>("1,9:1||2:20:5|3|4:2|")->GetRowData(1);
    EXPECT_THAT(row->ItemId.Keys(), ElementsAre(9, 4));
    EXPECT_THAT(row->ItemId.Values(), ElementsAre(1, 2));
}

TEST_F(ConfigTableTest, TakesTextAndFloatKeys) {
    // Text keys are not trimmed, so "hit" and " hit" are two rows, and an empty key is allowed. Of
    // the flags, TRUE counts as true, but 1 and a True with a leading space do not. A path without
    // a folder gives no asset.
    const auto audio = Parsed<AudioConfigTable>("hit,fx/sounds/hit,2.5e-1,,TRUE\n hit,hit,1,,1\n,,,, True");
    EXPECT_THAT(audio->Rows().Keys(), ElementsAre("hit", " hit", ""));
    EXPECT_EQ(audio->GetRowData("hit")->Asset->AssetName(), "hit");
    EXPECT_EQ(audio->GetRowData("hit")->Volume, 0.25f);
    EXPECT_FALSE(audio->GetRowData(" hit")->Asset);
    EXPECT_THAT(audio->Rows().Values().Select([](const auto& row) { return row->Load; }),
                ElementsAre(true, false, false));

    EXPECT_EQ(Color(Parsed<DamageColorConfigTable>("0.5,1|0.5|0")->GetRowData(0.5f)->Color), Color(1, 0.5f, 0, 1));
    // The two spellings are the same float, so the second line repeats the key.
    EXPECT_THROW(Parsed<DamageColorConfigTable>("0.5,\n0.50,"), FormatError);
}

/// A cell that a field of this type reads as something other than its default.
std::string SampleCell(const Type& type, int number) {
    // The number is the column's position, so neighbouring columns hold different values and a
    // swapped pair shows up.
    if (type.IsNumber() || type.Kind() == TypeKind::String) return ToText(number);
    if (type.Kind() == TypeKind::Map) return "1:" + SampleCell(type.Element(), number);
    // Wrappers are peeled off until a plain type or a named one is left: a list of handles to
    // RewardItem ends at "item:1:1".
    if (type.Kind() == TypeKind::List || type.Kind() == TypeKind::Optional || type.IsHandle())
        return SampleCell(type.Element(), number);
    if (type.Kind() == TypeKind::Bool) return "true";
    const Map<std::string, std::string> cells{
        {"AssetRef", "a/b"},  {"RewardItem", "item:1:1"}, {"ConsumeItem", "1:1"},      {"IntPair", "1_2"},
        {"FloatPair", "1_2"}, {"ColorConfig", "1|0|0"},   {"ColorHexConfig", "ff0000"}};
    return cells.GetOrDefault(type.Name(), "1:2:3:4");
}

TEST_F(ConfigTableTest, EveryTableKeepsEveryColumnAndIsReachedByName) {
    Map<std::string, int> widths;
    for (const Type* type : AllTypes()) {
        // The ending keeps out the base class and template instances, whose names don't end in
        // Table.
        if (!type->IsA(TypeOf<ConfigTableBase>()) || !type->Name().ends_with("Table")) continue;
        const std::string name = type->Name().substr(0, type->Name().rfind("Table"));
        SCOPED_TRACE(name);
        const auto& columns = FindType(name)->Fields();
        List<std::string> cells;
        // Counting starts at 1, because a 0 could not be told from the default of a number field.
        for (const Field* column : columns) cells.Add(SampleCell(column->GetType(), cells.Count() + 1));
        // This table expects one more cell than its row has fields, so its width is 13 + 1 = 14.
        if (name == "InternalWorldConfig") cells.Add("ignored");
        widths.Add(name, cells.Count());
        EXPECT_EQ(type->FindField("__col_count")->Of().AsInteger(), cells.Count());
        EXPECT_EQ(type->FindField("__config_file_name")->Of().AsString(), name);

        const auto table = Cast<ConfigTableBase>(type->NewObject());
        table->ParseConfigure(Strings::Join(",", cells));
        const Value rows = type->FindMethod("Rows", 0)->Invoke(ValueRef::OfObject(*table));
        // Must stop the test here, as the next line takes the first entry.
        ASSERT_EQ(rows.Count(), 1);
        const Ref<Object> row = rows.Entries().front().Value.GetObject();
        const Ref<Object> blank = FindType(name)->NewObject();
        for (int i = 0; const Field* column : columns) {
            const ValueRef value = column->Of(*row);
            // Every field has to differ from an untouched row, which shows that its column was
            // read at all; the text check below shows that it was the right column.
            EXPECT_FALSE(value.Equals(column->Of(*blank))) << column->Name();
            if (value.GetType().IsNumber() || value.GetType().Kind() == TypeKind::String)
                EXPECT_EQ(value.ToText(), cells[i]);
            ++i;
        }
    }
    // Tables that the full load leaves out are counted too, so this is more than the 96 that
    // ConfigManagerTest finds registered.
    EXPECT_EQ(widths.Count(), 118);
    const Map<std::string, int> known{{"HeroConfig", 24},      {"ChapterConfig", 20},        {"EnemyConfig", 18},
                                      {"LordConfig", 18},      {"InternalWorldConfig", 14},  {"SkillConfig", 19},
                                      {"RuleConfig", 11},      {"LordSkillValueConfig", 16}, {"ChapterWave", 15},
                                      {"EliteChapterWave", 16}};
    for (const auto& [name, width] : known) EXPECT_EQ(widths[name], width) << name;
}

TEST_F(ConfigTableTest, ScriptsReadATablesFileNameAndColumnCount) {
    const auto env = New<LuaEnv>();
    EXPECT_EQ(env->DoString("local t = Native.InternalWorldConfigTable; return t.__config_file_name .. t.__col_count")
                  .ToText(),
              "InternalWorldConfig14");
}

TEST_F(ConfigTableTest, BothWaveRowsServeTheBattle) {
    using namespace App::GamePlay;
    // In the cells a group is id:count:delay, but EnemyGroupInfo takes id, delay, count:
    // 1001:6:2.5 becomes {1001, 2.5, 6}. A fixed enemy is id:x:y:delay, so 2001:1.5:-2:4 becomes
    // {2001, 4, {1.5, -2}}.
    const std::string shared = "3,2,1_50,7|9,1001:6:2.5|1002:1:0,2001:1.5:-2:4,1:0.5,2:0.25,1.5,1.25,";
    const Ref<ChapterSource::IChapterWave> waves[] = {
        Parsed<ChapterWaveTable>(shared + "0.5,0.75,2,0:40,130")->GetRowData(3),
        Parsed<EliteChapterWaveTable>(shared + "8,0.5,0.75,2,0:40,130")->GetRowData(3)};
    for (const auto& wave : waves) {
        EXPECT_THAT(List<int>({wave->Day(), wave->MinStep(), wave->MaxStep(), wave->TotalExp()}),
                    ElementsAre(3, 7, 9, 130));
        EXPECT_THAT(List<float>({wave->EnemyHpRatio(), wave->EnemyAttackRatio(), wave->EnemyHpIncreaseRatioPerStep(),
                                 wave->EnemyAttackIncreaseRatioPerStep(), (*wave->EnemyResistanceRatio())[1],
                                 (*wave->EnemyWeaknessRatio())[2]}),
                    ElementsAre(1.5f, 1.25f, 0.5f, 0.75f, 0.5f, 0.25f));
        EXPECT_TRUE(wave->AppearBoss());
        EXPECT_THAT(wave->EnemyGroupInfos().ToList(),
                    ElementsAre(EnemyGroupInfo{1001, 2.5f, 6}, EnemyGroupInfo{1002, 0, 1}));
        EXPECT_THAT(wave->FixedEnemyGroupInfos(), ElementsAre(FixedEnemyInfo{2001, 4, {1.5f, -2}}));
        // The row's own collections: what a reader changes through them, the row holds.
        const auto& row = dynamic_cast<const WaveRow&>(*wave);
        EXPECT_EQ(wave->EnemyResistanceRatio(), row.ResistanceFactor);
        EXPECT_EQ(wave->EnemyWeaknessRatio(), row.WeaknessFactor);
        EXPECT_EQ(wave->WaveSkillBoxes(), row.SkillBoxes);
        EXPECT_THAT(*wave->WaveSkillBoxes(), ElementsAre(IntPair{1, 50}));
    }
    // The elite row has an extra cell for this ratio, here 8; the plain row has no such column and
    // answers 0.
    EXPECT_EQ(waves[0]->EnemyAttackHeroRatio(), 0);
    EXPECT_EQ(waves[1]->EnemyAttackHeroRatio(), 8);
}

TEST_F(ConfigTableTest, ReadsResistances) {
    using namespace App::GamePlay;
    const auto enemy =
        MakeTable<EnemyConfigTable>({"Id=1 AttributeResitance=1:0.5|1:-1 BuffResistance=9:0.5:0.25|2:1:0:0.75:0.5"})
            ->GetRowData(1);
    // This is a list, so the repeated attribute 1 keeps both entries; in a map column a repeated
    // key would throw.
    EXPECT_THAT(enemy->AttributeResitance, ElementsAre(AttackResistanceInfo{AttackAttributeType::Fire, 0.5f},
                                                       AttackResistanceInfo{AttackAttributeType::Fire, -1}));
    // The last two parts may be left out and become 1 and 0, as in 9:0.5:0.25. With just two
    // parts, as below, the cell is an error.
    EXPECT_THAT(enemy->BuffResistance, ElementsAre(BuffResistanceInfo{Buff::EnemyBuffType::Stun, 0.5f, 0.25f, 1, 0},
                                                   BuffResistanceInfo{Buff::EnemyBuffType::Freeze, 1, 0, 0.75f, 0.5f}));
    EXPECT_THROW(MakeTable<EnemyConfigTable>({"BuffResistance=9:0.5"}), FormatError);
}

TEST_F(ConfigTableTest, RowsDeriveTerrainAndDrawPools) {
    const auto chapter = MakeTable<ChapterConfigTable>({"Id=1 Terrain=5:4|0:9|1:3"})->GetRowData(1);
    // Day 4 takes the entry of the latest day not after it, 1:3, and day 5 takes 5:4, so the
    // pieces need no order. Day 0 gives 0 even though 0:9 is listed.
    EXPECT_THAT(List<int>({0, 4, 5}).Select([&](int day) { return chapter->GetTerrain(day); }), ElementsAre(0, 3, 4));

    const auto boxes = MakeTable<DrawCardsConfigTable>({"Id=1 DrawPool=3:50|4", "Id=2 DrawPool=3:50|"});
    EXPECT_THAT(boxes->GetRowData(1)->GetDrawPools(), ElementsAre(3, 4));
    testing::internal::CaptureStdout();
    // One empty piece costs the whole list, including the readable 3:50, and the cell's text is
    // printed.
    EXPECT_EQ(boxes->GetRowData(2)->GetDrawPools().Count(), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("3:50|"));
}

TEST_F(ConfigTableTest, ASecondSheetTextChangesOnlyItsKeys) {
    const auto sheet =
        Parsed<GamePlayConst>("PushFix,1.5,\r\nDefaultHeroIds,1|2|3,a,b\nSkipNeedStep,4,\nSafetySkills,7,");
    // Named keys are overwritten, and an empty cell clears a list. Keys are case-sensitive, so
    // skipNeedStep changes nothing, and an unknown key is ignored along with its unreadable value.
    // This is what lets a variant overlay a sheet.
    sheet->ParseConfigure("DefaultHeroIds,|9|,\nSafetySkills,,\nskipNeedStep,5,\nUnknown,x,");
    EXPECT_EQ(sheet->PushFix, 1.5f);
    EXPECT_EQ(sheet->SkipNeedStep, 4);
    EXPECT_THAT(sheet->DefaultHeroIds, ElementsAre(9));
    EXPECT_EQ(sheet->SafetySkills.Count(), 0);
}

TEST_F(ConfigTableTest, ABadSheetAppliesNoKey) {
    const auto sheet = Parsed<ConstConfig>("EnergyCost,5,\nUserInit,x");
    // A sheet line needs at least three cells; extra ones, as in the test above, are accepted.
    // Unlike a table, which keeps the rows before a bad line, a sheet then applies nothing.
    EXPECT_THAT(_reports.Take(), ElementsAre("CommonConst列数不符"));
    EXPECT_TRUE(TakeErrors().IsEmpty());
    EXPECT_THROW(sheet->ParseConfigure("EnergyCost,5,\nEnergyCost,5,"), FormatError);
    // An empty number throws in a sheet, where a table cell would read it as 0.
    EXPECT_THROW(sheet->ParseConfigure("EnergyCost,,"), FormatError);
    EXPECT_EQ(sheet->EnergyCost, 0);
}

TEST_F(ConfigTableTest, OnlyTheFewTablesThatDeclareItHavePostProcess) {
    List<std::string> declaring;
    for (const Type* type : AllTypes()) {
        // Template instances have a < in their names and are left out of the count.
        const bool isTable = type->IsA(TypeOf<ConfigTableBase>()) && type->Name().find('<') == std::string::npos;
        if (isTable && !type->FindMethods("PostProcess").empty()) declaring.Add(type->Name());
    }
    EXPECT_EQ(declaring.Count(), 17);
    EXPECT_TRUE(declaring.Contains("PlayLevelConfigTable"));
    EXPECT_FALSE(declaring.Contains("HeroConfigTable"));
    EXPECT_TRUE(TypeOf<HeroConfigTable>().FindMethods("PostProcess").empty());
}

TEST_F(ConfigTableTest, EverySheetDeclaresItsKeys) {
    Map<std::string, int> keys;
    for (const Type* type : AllTypes()) {
        // The base class passes IsA as well and has to be excluded by itself.
        if (!type->IsA(TypeOf<ConstSheet>()) || *type == TypeOf<ConstSheet>()) continue;
        keys.Add(type->Name(), static_cast<int>(type->Fields().size()));
    }
    EXPECT_EQ(keys.Count(), 22);
    EXPECT_EQ(keys["ConstConfig"], 62);
    EXPECT_EQ(keys["GamePlayConst"], 57);
    EXPECT_EQ(keys["GameViewConst"], 67);
    EXPECT_EQ(keys["PVPRankedBattleConst"], 48);
}

}  // namespace
