// Tables and sheets read the same under a locale that writes "0,5" and with either line end.
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#include "base/Files.h"
#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/ConfigTable.h"
#include "config/ConstSheet.h"
#include "engine/reflect/JsonMapping.h"
#include "engine/reflect/TypeOf.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/Content.h"
#include "tests/support/Tables.h"

extern char** environ;

/// Read by the leak checker of sanitized builds. The C library keeps, and never frees, the copy of the locale path that
/// it takes from LOCPATH, which the test below sets when it builds its own locale.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}

namespace {

constexpr const char* DecimalComma = "de_DE.UTF-8";

/// Builds the locale into a folder of its own when the system has not installed it.
std::string BuildLocale() {
    const std::string folder = Files::CreateTemporaryFolder();
    const std::string output = Path::Combine(folder, DecimalComma);
    const char* arguments[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", output.c_str(), nullptr};
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, "localedef", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        waitpid(child, &status, 0);
    return folder;
}

class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        if (!std::setlocale(LC_ALL, DecimalComma)) {
            _builtFolder = BuildLocale();
            setenv("LOCPATH", _builtFolder.c_str(), 1);
        }
        std::locale::global(std::locale(DecimalComma));
    }
    ~DecimalCommaLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        if (_builtFolder.empty()) return;
        unsetenv("LOCPATH");
        Files::DeleteFolder(_builtFolder);
    }

private:
    std::string _builtFolder;
};

std::string FileOf(const Type& type) {
    if (type.IsA(TypeOf<ConstSheet>())) return "config/const/" + type.Name();
    return "config/table/" + type.Name().substr(0, type.Name().rfind("Table"));
}

/// What a new object of the type holds after parsing the text; the rows of a table, the keys of a sheet.
Json Parsed(const Type& type, const std::string& text) {
    const auto config = Cast<ConfigManager::ConfigBase>(type.NewObject());
    config->ParseConfigure(text);
    if (type.IsA(TypeOf<ConstSheet>())) return WriteJson(ValueRef::OfObject(*config));
    const Value rows = type.FindMethod("Rows", 0)->Invoke(ValueRef::OfObject(*config));
    JsonArray written;
    for (const auto& entry : rows.Entries()) written.Add(WriteJson(ValueRef::OfObject(*entry.Value.GetObject())));
    return written;
}

using LocaleTest = ContentTest;

TEST_F(LocaleTest, ADecimalCommaLocaleAndCrLfLineEndsChangeNothing) {
    UseSampleContent();
    ConfigManager::Instance()->LoadAllConfigs();
    ConfigReports reports;
    Map<std::string, std::string> texts;
    Map<std::string, Json> plain;
    for (const Type* type : AllTypes()) {
        if (!type->IsA(TypeOf<ConfigManager::ConfigBase>()) || !ConfigManager::GetConfig(*type)) continue;
        const std::string text = AssetRef::Parse(FileOf(*type))->Load<TextAsset>()->Text();
        ASSERT_EQ(text.find('\r'), std::string::npos) << type->Name();
        texts.Add(type->Name(), text);
        plain.Add(type->Name(), Parsed(*type, text));
    }
    ASSERT_EQ(texts.Count(), 116);

    Map<std::string, Json> changed;
    {
        const DecimalCommaLocale locale;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        ASSERT_EQ(std::strtof("0.5", nullptr), 0) << "the process reads numbers with a comma now";
        for (const auto& [name, text] : texts) {
            changed.Add(name, Parsed(*FindType(name), Strings::Replace(text, "\n", "\r\n")));
        }
        // What the game writes, to its stored data and its requests, keeps the point too.
        EXPECT_EQ(Json(JsonArray{Json(0.5f), Json(2.5e-7)}).Write(), "[0.5,2.5e-07]");
        EXPECT_EQ(Format("{0} {1:0.00}", 2.5f, 0.125), "2.5 0.13");
        EXPECT_EQ(Json::Parse("[0.25]")[0].AsFloat(), 0.25f);
    }
    for (const auto& [name, json] : plain) EXPECT_EQ(changed[name].Write(), json.Write()) << name;
    EXPECT_EQ(reports.Take().Count(), 0);
}

}  // namespace
