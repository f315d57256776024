// Loading, variants and reloads, and the soundness of the sample game's data.
#include "config/ConfigManager.h"

#include <gmock/gmock.h>

#include "base/Text.h"
#include "config/indexes/HeroBondRef.h"
#include "config/indexes/HeroRefs.h"
#include "config/indexes/LordRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/EventTables.h"
#include "config/tables/GiftTables.h"
#include "config/tables/ItemTables.h"
#include "config/tables/LordTables.h"
#include "config/tables/WaveTables.h"

#include "engine/reflect/TypeOf.h"
#include "foundation/labels/UserLabelManager.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/Content.h"
#include "tests/support/Tables.h"

using testing::ElementsAre;

namespace {

// Loads config files through ConfigManager, which keeps one table or sheet per class, and checks
// what is registered afterwards. Some tests write small files of their own to show variants and
// failures; the others load the sample content and test rules that hold between its tables.
// Content must be chosen before a load, and a replacement must be in force before the load it is
// to affect. Rows and indexes are then reached through GetConfig and the manager's refs.
class ConfigManagerTest : public ContentTest {
protected:
    void LoadSample() {
        UseSampleContent();
        ConfigManager::Instance()->LoadAllConfigs();
    }

    // Makes loads of path use variant, by way of a user-label rule. The group points to the rule
    // by name, and the refresh comes last so that it sees both. Paths carry no file extension,
    // unlike the names given to UseContent.
    static void Replace(const std::string& path, const std::string& variant) {
        using namespace Oxbow::UserLabel;
        const auto rule = New<UserRule>("everyone");
        rule->AddReplacement(path, variant);
        const auto group = New<UserGroup>();
        group->RuleName = rule->Name();
        const auto labels = UserLabelManager::Instance();
        // Drops the rules of an earlier call, so a test can replace the same path twice and have
        // just the latest variant apply.
        labels->Clear();
        labels->AddRule(rule);
        labels->AddGroup(group);
        labels->RefreshMatchedRule();
    }

    // Reads the raw text of a file, so that its header or keys can be compared with the class
    // without going through the parser under test.
    static List<std::string> LinesOf(const std::string& path) {
        return Strings::SplitNonEmpty(AssetRef::Parse(path)->Load<TextAsset>()->Text(), "\n");
    }

    ConfigReports _reports;
};

TEST_F(ConfigManagerTest, LoadsEveryFileWithTheColumnsAndKeysOfItsClass) {
    EXPECT_FALSE(ConfigManager::GetConfig<HeroConfigTable>());
    LoadSample();
    const auto names = [](const Type& type) {
        return List<const Field*>::From(type.Fields()).Select([](const Field* field) {
            return std::string(field->Name());
        });
    };

    int tables = 0;
    int sheets = 0;
    // Finds the classes by reflection, so a new table is covered without being listed here. Types
    // with no registered config are passed over, such as tables that are loaded by path.
    for (const Type* type : AllTypes()) {
        if (!type->IsA(TypeOf<ConfigManager::ConfigBase>()) || !ConfigManager::GetConfig(*type)) continue;
        if (type->IsA(TypeOf<ConstSheet>())) {
            ++sheets;
            auto lines = LinesOf("config/const/" + type->Name());
            lines.RemoveAll([](const std::string& line) { return line.starts_with('#'); });
            // The first cell of each line is a key; keys must match the sheet's fields in number,
            // spelling and order.
            EXPECT_EQ(lines.Select([](const std::string& line) { return Strings::Split(line, ',')[0]; }), names(*type));
        } else {
            ++tables;
            // The row type is the table's name without its ending: HeroConfigTable has rows of
            // HeroConfig, read from config/table/HeroConfig, whose first line is "#" and the field
            // names.
            const std::string row = type->Name().substr(0, type->Name().rfind("Table"));
            EXPECT_EQ(LinesOf("config/table/" + row).First(), "#" + Strings::Join(",", names(*FindType(row))));
        }
    }
    // Guards against a loop that skips everything and passes. The totals change whenever a table
    // or sheet is added to the load or taken from it.
    EXPECT_EQ(tables, 96);
    EXPECT_EQ(sheets, 20);
    EXPECT_THAT(_reports.Take(), ElementsAre());
}

TEST_F(ConfigManagerTest, AReloadLeavesOldRowsValidAndLetsTheOldBondIndexGo) {
    LoadSample();
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(101);
    // A weak handle, so that the test itself does not keep the old index alive through the reload.
    const Weak<App::Config::Ref::HeroBondRef> bonds = ConfigManager::Instance()->HeroBondRef();
    ConfigManager::Instance()->LoadAllConfigs();

    EXPECT_EQ(hero->Name, "hero_wren");
    // The second load made a new row object for the same id; whoever keeps a row across a reload
    // goes on reading the old one.
    EXPECT_FALSE(hero == ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(101));
    EXPECT_FALSE(bonds) << "a subscription still holds it";
}

TEST_F(ConfigManagerTest, AVariantReplacesATableButOverlaysASheet) {
    UseContent({{"config/table/PlayLevelConfig.csv", "1,10,\n2,20,"},
                {"config/const/GamePlayConst.csv", "PushFix,2,\nSkipNeedStep,3,\nDefaultHeroIds,1|2,"},
                {"config/other/Levels.csv", "7,70,"},
                {"config/other/Rules.csv", "SkipNeedStep,4,\nDefaultHeroIds,9,"}});

    Replace("config/table/PlayLevelConfig", "config/other/Levels");
    ConfigManager::LoadTableCSV<PlayLevelConfigTable>();
    // Keys 1 and 2 of the base file are gone: a table takes its rows from the variant alone.
    EXPECT_THAT(ConfigManager::GetConfig<PlayLevelConfigTable>()->Rows().Keys(), ElementsAre(7));

    Replace("config/const/GamePlayConst", "config/other/Rules");
    ConfigManager::LoadConstCSV<GamePlayConst>();
    const auto sheet = ConfigManager::GetConfig<GamePlayConst>();
    // PushFix is missing from the variant and keeps the base value 2, while the two keys it does
    // name go from 3 to 4 and from 1|2 to 9.
    EXPECT_EQ(sheet->PushFix, 2);
    EXPECT_EQ(sheet->SkipNeedStep, 4);
    EXPECT_THAT(sheet->DefaultHeroIds, ElementsAre(9));

    Replace("config/const/GamePlayConst", "config/other/Missing");
    ConfigManager::LoadConstCSV<GamePlayConst>();
    // A variant that can't be found raises no exception, but the sheet loaded just before is no
    // longer registered either.
    EXPECT_FALSE(ConfigManager::GetConfig<GamePlayConst>());
}

TEST_F(ConfigManagerTest, ABadFileRegistersNothing) {
    UseContent({{"config/table/PlayLevelConfig.csv", "1,10,\n1,20,"}});
    // The repeated key 1 fails the parse before the table is registered, so BuildRefs then lacks a
    // table it needs and throws.
    EXPECT_THROW(ConfigManager::LoadTableCSV<PlayLevelConfigTable>(), FormatError);
    EXPECT_FALSE(ConfigManager::GetConfig<PlayLevelConfigTable>());
    EXPECT_THROW(ConfigManager::Instance()->BuildRefs(), InvalidOperationError);
}

TEST_F(ConfigManagerTest, EveryLoadOfAWaveFileHasItsOwnRows) {
    UseSampleContent();
    const auto load = [] {
        // The row is returned while its table goes out of scope, so the row must live on its own.
        return ConfigManager::LoadTableCSV<ChapterWaveTable>("config/wave/Chapter1")->GetRowData(1);
    };
    const auto first = load();
    const float inFile = first->HpRatio;
    first->SetHpRatio(inFile + 1);
    EXPECT_EQ(first->EnemyHpRatio(), inFile + 1);
    EXPECT_EQ(load()->EnemyHpRatio(), inFile);
    // A load with an explicit path hands the table to the caller and leaves the registry alone, so
    // files of several chapters can be open side by side.
    EXPECT_FALSE(ConfigManager::GetConfig<ChapterWaveTable>());
}

TEST_F(ConfigManagerTest, SampleHeroesAreComplete) {
    LoadSample();
    const auto manager = ConfigManager::Instance();
    for (const auto& [id, hero] : ConfigManager::GetConfig<HeroConfigTable>()->Rows()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ConfigManager::GetConfig<HeroSkinConfigTable>()->GetRowData(hero->Skins.First())->HeroId, id);
        EXPECT_TRUE(ConfigManager::GetConfig<ItemConfigTable>()->GetRowData(hero->LevelUpItemId));
        EXPECT_GE(manager->HeroGradeRef()->GetMaxGrade(id), 2);
        // Grades and levels are looked up by number from 1. Comparing the number in the row found
        // catches gaps, as with grades 1, 2, 4, where asking for 3 would yield the wrong row.
        for (int grade = 1; grade <= manager->HeroGradeRef()->GetMaxGrade(id); ++grade) {
            EXPECT_EQ(manager->HeroGradeRef()->Item(id, grade)->Grade, grade);
        }
        for (int level = 1; level <= manager->HeroLevelRef()->GetHeroMaxLevel(id); ++level) {
            EXPECT_EQ(manager->HeroLevelRef()->Item(id, level)->Level, level);
        }
    }
}

TEST_F(ConfigManagerTest, SampleChaptersHaveAWaveForEachDay) {
    LoadSample();
    const auto enemies = ConfigManager::GetConfig<EnemyConfigTable>();
    for (int id = 1; id < ConfigManager::GetConfig<GamePlayConst>()->MainChapterMaxId; ++id) {
        const auto chapter = ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(id);
        // Each chapter names its own wave file, whose rows are keyed by day; a day missing between
        // 1 and PassDay would give no row to read.
        const auto waves = ConfigManager::LoadTableCSV<ChapterWaveTable>(chapter->ChapterWave);
        for (int day = 1; day <= chapter->PassDay; ++day) {
            const auto wave = waves->GetRowData(day);
            const int bosses =
                wave->EnemyGroup.CountIf([&](const auto& group) { return enemies->GetRowData(group.ID)->Type == 2; });
            // AppearBoss() must agree with the groups: true exactly when at least one of them
            // names an enemy whose Type is 2.
            EXPECT_EQ(wave->AppearBoss(), bosses > 0) << "chapter " << id << ", day " << day;
            EXPECT_LE(wave->MinStep(), wave->MaxStep());
        }
    }
}

TEST_F(ConfigManagerTest, SampleDataKeepsWhatTheGameTakesForGranted) {
    LoadSample();
    const auto play = ConfigManager::GetConfig<GamePlayConst>();
    EXPECT_EQ(play->DefaultHeroIds.Count(), 4);
    EXPECT_FALSE(play->FightSpeedList.IsEmpty());

    const auto items = ConfigManager::GetConfig<ItemConfigTable>();
    for (const int money : {0, 1, 2, 5}) EXPECT_TRUE(items->Rows().ContainsKey(money)) << money;
    for (const auto& [id, hero] : ConfigManager::GetConfig<HeroConfigTable>()->Rows()) {
        // The same number serves as hero id and as item id, so a hero's row in one table leads
        // straight to its card in the other.
        EXPECT_EQ(hero->LevelUpItemId, id) << "a hero is its card";
        EXPECT_TRUE(id >= 101 && id <= 199) << id;
        EXPECT_TRUE(ConfigManager::GetConfig<HeroQualityConfigTable>()->Rows().ContainsKey(hero->Quality)) << id;
    }
    const auto lordLevels = ConfigManager::Instance()->LordLevelRef();
    for (const int lord : ConfigManager::GetConfig<LordConfigTable>()->Rows().Keys()) {
        EXPECT_GE(lordLevels->GetMaxLevel(lord), 1) << lord;
        // Levels must run from 1 to the maximum without a gap, since each is fetched by its
        // number.
        for (int level = 1; level <= lordLevels->GetMaxLevel(lord); ++level)
            EXPECT_EQ(lordLevels->GetLevelConfig(lord, level)->Level, level) << lord;
    }
    EXPECT_GT(ConfigManager::GetConfig<DailyBlessingConfigTable>()->GetRowCount(), 0);
    EXPECT_TRUE(ConfigManager::GetConfig<EntryStorageConfigTable>()->Rows().ContainsKey(101));
}

}  // namespace
