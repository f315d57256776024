// Reads the content folder and writes the bundles.
#include "tools/pack/Packer.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/Template.h"
#include "startup/assets/VersionConfig.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr const char* SettingsFile = "pack.yaml";
constexpr const char* ConstantsFile = "palette.yaml";
constexpr std::string_view PartsFolder = "parts/";
constexpr std::string_view TextsFolder = "texts/";
constexpr std::string_view PictureEnding = ".svg";
constexpr const char* VersionFileName = "vc";

// The files left out here only feed others: settings, constants, shared parts, and texts, which
// reach the bundles as language files.
bool IsAsset(const std::string& file) {
    return file != SettingsFile && file != ConstantsFile && !file.starts_with(PartsFolder) &&
           !file.starts_with(TextsFolder);
}

/// Writes a folder's files, and then removes all others from it.
class OutputFolder {
public:
    explicit OutputFolder(std::string path) : _path(std::move(path)) {}

    void Write(const std::string& name, const std::string& bytes) {
        const std::string path = Path::Combine(_path, name + std::string(BundleSuffix));
        // The path is noted even when the file turns out to be unchanged, or `RemoveLeftovers`
        // would delete it.
        _written.insert(path);
        // Leaves a file with the same bytes untouched, so that its modification time tells of real
        // changes.
        if (Files::TryRead(path) != bytes) Files::Write(path, bytes);
    }

    // To be called after the last `Write`, since any bundle not yet written counts as left over.
    // Files without the bundle suffix are spared.
    void RemoveLeftovers() const {
        for (const std::string& path : Files::ListFiles(_path, true)) {
            if (path.ends_with(BundleSuffix) && !_written.contains(path)) Files::Delete(path);
        }
    }

private:
    std::string _path;
    std::set<std::string> _written;
};

}  // namespace

SourceFiles ReadSourceFiles(const std::string& folder) {
    if (!Files::FolderExists(folder)) throw FileError(folder + ": there is no such folder");
    // Measures the folder with exactly one separator, however it was given. For "content",
    // "content/x" has 9 characters, so 8 are cut and "content/ui/A.yaml" becomes "ui/A.yaml".
    const std::size_t prefixLength = Path::Combine(folder, "x").size() - 1;
    SourceFiles sources;
    for (const std::string& path : Files::ListFiles(folder, true)) {
        const bool isNote = Path::FileName(path).starts_with('.') || path.ends_with(".md") || path.ends_with('~');
        if (!isNote) sources[path.substr(prefixLength)] = Files::Read(path);
    }
    return sources;
}

// The order of the steps matters. All files are offered before the first asset is expanded,
// because any of them may use any other, and the language files come last, when all texts are
// known. A mistake in one file is reported and the rest go on.
Packer::Packer(const SourceFiles& sources) {
    for (const auto& [file, bytes] : sources) {
        // The right side runs first, so a file that does not parse leaves no entry in `_parsed`.
        // `AddAsset` relies on that.
        if (file.ends_with(TemplateEnding)) Attempt(file, [&] { _parsed[file] = ParseYaml(bytes, file); });
    }
    // The expander keeps references to these trees and to those offered below, so they must stay
    // in place as long as it is used.
    Attempt(ConstantsFile, [&] { _expander.emplace(Parsed(SettingsFile), Parsed(ConstantsFile)); });
    if (!_expander) return;
    for (const auto& [file, tree] : _parsed) {
        _expander->Offer(BundleOfFile(file) + "/" + AssetKind::OfFile(file)->AssetName(Path::FileName(file)), tree);
        if (file.starts_with(TextsFolder)) Attempt(file, [&] { AddTexts(_expander->ExpandConstants(tree)); });
    }
    for (const auto& [file, bytes] : sources) {
        if (IsAsset(file)) Attempt(file, [&] { AddAsset(file, bytes); });
    }
    Attempt(SettingsFile, [&] { AddLanguageFiles(); });
}

Expander& Packer::TheExpander() {
    if (!_expander) throw InvalidOperationError("the pack's settings and constants could not be read");
    return *_expander;
}

DataNode Packer::ExpandTemplate(const std::string& yaml, const std::string& file) {
    return TheExpander().ExpandTemplate(ParseYaml(yaml, file));
}

void Packer::Attempt(const std::string& file, const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(file + ":1: " + error.what());
    }
}

void Packer::Report(const std::string& message) {
    // A mistake in a shared part is met once for each of its users.
    if (std::ranges::find(_errors, message) == _errors.end()) _errors.push_back(message);
}

const DataNode& Packer::Parsed(const std::string& file) const {
    // Static, because a reference to it is returned. A file that is missing or did not parse thus
    // reads as an empty node.
    static const DataNode nothing;
    const auto found = _parsed.find(file);
    return found != _parsed.end() ? found->second : nothing;
}

std::vector<std::string> Packer::Setting(std::string_view name) const {
    std::vector<std::string> values;
    if (const DataNode* list = Parsed(SettingsFile).Find(name)) {
        for (const DataNode& item : list->Items) values.push_back(item.Text);
    }
    return values;
}

void Packer::AddAsset(const std::string& file, const std::string& bytes) {
    const std::string bundle = BundleOfFile(file);
    const std::string fileName = Path::FileName(file);
    const AssetKind* kind = AssetKind::OfFile(fileName);
    if (!kind) throw FormatError("no kind of asset has this file's ending");
    if (bundle.empty()) throw FormatError("an asset must lie in a folder, which is its bundle");
    if (!kind->IsYaml()) {
        // Constants are replaced in pictures only; other files that are not YAML go in byte for
        // byte.
        return AddFile(bundle, fileName, file.ends_with(PictureEnding) ? TheExpander().ExpandText(bytes, file) : bytes);
    }
    // The mistake was reported when the file was parsed, so nothing more is said here.
    if (!_parsed.contains(file)) return;
    const bool isTree = kind->Ending() == TemplateEnding || kind->Ending() == SceneEnding;
    Expander& expander = TheExpander();
    const DataNode expanded = isTree ? expander.ExpandTemplate(Parsed(file)) : expander.ExpandData(Parsed(file));
    AddFile(bundle, fileName, expanded.Serialize());
}

void Packer::AddFile(const std::string& bundle, const std::string& fileName, std::string bytes) {
    DataNode& files = _bundles[bundle].Files;
    const std::string folded = FoldCase(fileName);
    for (const DataNode& other : files.Items) {
        // Names that differ only in case are refused, so "Close.png" and "close.png" cannot share
        // a bundle.
        if (other.Key.size() == folded.size() && FoldCase(other.Key) == folded) {
            throw FormatError("the bundle '" + bundle + "' already has a file '" + other.Key + "'");
        }
    }
    files.Set(fileName, DataNode::Scalar(std::move(bytes), files));
}

void Packer::AddTexts(const DataNode& table) {
    const std::size_t languageCount = Setting("languages").size();
    if (!table.IsMap() && !table.IsNull()) table.Fail("expected keys with their texts");
    for (const DataNode& entry : table.Items) {
        // Each entry is an attempt of its own, so one bad entry does not hide the mistakes in the
        // others.
        Attempt(std::string(table.File()), [&] {
            DataNode row = entry.IsList() ? entry : DataNode::Empty(DataNode::Form::List, entry);
            // A single text stands for all languages: with three of them, `ok: OK` becomes a row
            // of three equal texts. A list must have exactly one text for each language.
            if (!entry.IsList()) row.Items.assign(languageCount, entry);
            if (row.Items.size() != languageCount) {
                entry.Fail(Format("'{0}' needs {1} texts; quote a text that has a comma", entry.Key, languageCount));
            }
            // The first row for a key is kept. The same key may appear again, in this file or
            // another, as long as every text agrees.
            const DataNode& first = _texts.try_emplace(entry.Key, row).first->second;
            if (!std::ranges::equal(first.Items, row.Items, {}, &DataNode::AsText, &DataNode::AsText)) {
                entry.Fail("'" + entry.Key + "' has other texts at " + first.Place());
            }
        });
    }
}

void Packer::AddLanguageFiles() {
    const std::vector<std::string> languages = Setting("languages");
    for (std::size_t i = 0; i < languages.size(); ++i) {
        Json table = JsonObject();
        // The index is within range because `AddTexts` stores only rows with one text for each
        // language.
        for (const auto& [key, row] : _texts) table.Set(key, row.Items[i].Text);
        AddFile(Parsed(SettingsFile).At("textBundle").AsText(), languages[i] + ".json", table.ToString());
    }
}

void Packer::OpenBundles() const {
    for (const auto& [name, bundle] : _bundles) New<AssetBundle>(name, bundle.Files)->Open();
}

std::map<std::string, std::vector<std::string>> Packer::Dependencies() const {
    std::map<std::string, std::vector<std::string>> dependencies;
    std::set<std::string> onPath;
    const std::function<void(const std::string&)> visit = [&](const std::string& name) {
        // A bundle is visited once, however many others refer to it.
        if (!dependencies.try_emplace(name).second) return;
        onPath.insert(name);
        for (const std::string& other : _bundles.at(name).References) {
            // A reference back to a bundle on the current path is dropped, so the result has no
            // circles. If a and b refer to each other and a is visited first, a depends on b and b
            // on nothing. Built-in bundles are not listed either.
            if (onPath.contains(other) || IsBuiltInBundle(other) || !_bundles.contains(other)) continue;
            dependencies[name].push_back(other);
            visit(other);
        }
        onPath.erase(name);
    };
    for (const auto& [name, bundle] : _bundles) visit(name);
    return dependencies;
}

void Packer::Write(const std::string& folder, const std::string& bundleKey) const {
    OutputFolder output(folder);
    const std::vector<std::string> enciphered = Setting("enciphered");
    const auto dependencies = Dependencies();
    Oxbow::AssetBundles::VersionConfig version;
    version.VersionNum = Parsed(SettingsFile).At("version").AsInt();
    version.BundleRelativePath = BundleFolder;

    for (const auto& [name, bundle] : _bundles) {
        std::string bytes = AssetBundle::Pack(name, bundle.Files);
        // Built-in bundles are written as they are and do not appear in the version file.
        if (IsBuiltInBundle(name)) {
            output.Write(name, bytes);
            continue;
        }
        const auto info = New<Oxbow::AssetBundles::BundleInfo>();
        info->Name = name;
        // The checksum is taken before enciphering and so describes the plain bundle. The MD5 and
        // the size below are taken afterwards and describe the file as it is stored. Moving any of
        // these lines changes what the version file says.
        info->CRC = Crypto::Crc32(bytes);
        // `Dependencies` makes an entry for every bundle, even one without references, so the
        // lookup cannot fail.
        info->Dependency->AddRange(dependencies.at(name));
        info->Encrypted = std::ranges::find(enciphered, name) != enciphered.end();
        if (info->Encrypted) bytes = Crypto::XxteaEncrypt(bytes, bundleKey);
        info->MD5 = Crypto::Md5Hex(bytes);
        info->Size = static_cast<std::uint32_t>(bytes.size());
        version.Bundles.Add(info);
        output.Write(Path::Combine(BundleFolder, name), bytes);
    }

    // The game reads the version file as a built-in resource; a storage host serves the plain copy.
    const std::string versionBundle = Path::Combine(BuiltInBundle, BundleFolder);
    DataNode files;
    files.Set(VersionFileName + std::string(".json"), DataNode::Scalar(version.ToText(), files));
    // This copy is itself packed as a bundle, while the next line writes the same text bare.
    output.Write(versionBundle, AssetBundle::Pack(versionBundle, files));
    output.Write(Path::Combine(BundleFolder, VersionFileName), version.ToText());
    output.RemoveLeftovers();
}

}  // namespace Pack
