// Reads the settings file.
#include "engine/host/Settings.h"

#include "base/Files.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Engine {

using namespace Base;

namespace {

// Turns lines of text into fields of a settings object. A table ties each name to a text member
// and a shape; a line is split, looked up, checked against its shape and stored. The work is done
// on a copy that replaces the object only after the last line has passed, so one mistake leaves
// the old values in force.
constexpr std::size_t TextKeySize = 16;

/// The secure shapes take "https://" addresses only.
enum class Shape { Text, Address, Folder, SecureAddress, SecureFolder, OptionalAddress, AesKey };

// The field is a pointer to a member, so one constant row can write to whichever object is being
// filled.
struct TextSetting {
    std::string_view Name;
    std::string Settings::* Field;
    Shape Form = Shape::Text;
};

constexpr TextSetting TextSettings[] = {
    {"server_url", &Settings::ServerUrl, Shape::Folder},
    {"storage_url", &Settings::StorageUrl, Shape::Folder},
    {"banner_url", &Settings::BannerUrl, Shape::Address},
    {"signature_salt", &Settings::SignatureSalt},
    {"login_secret", &Settings::LoginSecret},
    {"text_key", &Settings::TextKey, Shape::AesKey},
    {"bundle_key", &Settings::BundleKey},
    {"legal_url", &Settings::LegalUrl, Shape::SecureFolder},
    {"sdk_list_url", &Settings::SdkListUrl, Shape::SecureFolder},
    {"filing_register_url", &Settings::FilingRegisterUrl, Shape::SecureAddress},
    {"store_url", &Settings::StoreUrl, Shape::Folder},
    {"income_report_url", &Settings::IncomeReportUrl, Shape::OptionalAddress},
    {"income_site_id", &Settings::IncomeSiteId},
    {"income_signing_key", &Settings::IncomeSigningKey},
    {"package_id", &Settings::PackageId},
    {"language", &Settings::Language},
};

// No message below quotes a value: it may be a secret.
std::string Checked(const TextSetting& setting, std::string value) {
    // Only the optional address may be empty; the other address shapes fail on empty text because
    // it lacks the prefix.
    if (setting.Form == Shape::Text || (setting.Form == Shape::OptionalAddress && value.empty())) return value;
    if (setting.Form == Shape::AesKey) {
        if (value.size() != TextKeySize)
            throw FormatError(Format("{0} must have {1} characters", setting.Name, TextKeySize));
    } else if (setting.Form == Shape::SecureAddress || setting.Form == Shape::SecureFolder) {
        if (!value.starts_with("https://")) throw FormatError(Format("{0} must begin with https://", setting.Name));
    } else if (!value.starts_with("http://") && !value.starts_with("https://")) {
        throw FormatError(Format("{0} must begin with http:// or https://", setting.Name));
    }
    const bool isFolder = setting.Form == Shape::Folder || setting.Form == Shape::SecureFolder;
    return isFolder && !value.ends_with('/') ? value + '/' : value;
}

void ApplyLine(Settings& settings, std::string_view line) {
    // The first sign splits the line, so a value may hold more of them: "language = a=b" gives the
    // value "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw FormatError("expected \"name = value\"");
    const std::string name = Strings::Trim(line.substr(0, equals));
    const std::string value = Strings::Trim(line.substr(equals + 1));
    // The one flag is handled apart, since the table can point only at text members.
    if (name == "local_server") {
        if (!TryParseBool(value)) throw FormatError("local_server must be true or false");
        settings.LocalServer = ParseBool(value);
        return;
    }
    const auto* setting = std::ranges::find(TextSettings, name, &TextSetting::Name);
    if (setting == std::end(TextSettings)) throw FormatError(Format("there is no setting \"{0}\"", name));
    settings.*setting->Field = Checked(*setting, value);
}

}  // namespace

Settings& Settings::Current() {
    static Settings current;
    return current;
}

void Settings::Apply(std::string_view text, const std::string& fileName) {
    // The copy starts from the present values, so a name that the text leaves out keeps its value.
    // When a name is repeated, the last line wins.
    Settings changed = *this;
    const List<std::string> lines = Strings::SplitLines(Strings::WithoutByteOrderMark(text));
    for (int index = 0; index < lines.Count(); ++index) {
        const std::string line = Strings::Trim(lines[index]);
        // A "#" opens a comment only at the start of a line; after a value it is part of that
        // value.
        if (line.empty() || line.starts_with('#')) continue;
        try {
            ApplyLine(changed, line);
        } catch (const FormatError& error) {
            throw FormatError(Format("{0}:{1}: {2}", fileName, index + 1, error.what()));
        }
    }
    *this = std::move(changed);
}

void Settings::Load(const std::string& path) {
    Apply(Files::Read(path), path);
}

}  // namespace Engine
