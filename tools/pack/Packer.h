// Turns the content folder into bundles and the version file.
#pragma once

#include <map>
#include <set>

#include "tools/pack/Expander.h"

namespace Pack {

/// File contents by their path below the content folder.
using SourceFiles = std::map<std::string, std::string>;

SourceFiles ReadSourceFiles(const std::string& folder);

/// Goes on after a mistake, so that one run reports them all; a file that cannot be read is left out.
class Packer {
public:
    /// Reads and expands every file.
    explicit Packer(const SourceFiles& sources);
    Packer(const Packer&) = delete;

    /// Builds every asset once, which finds the remaining mistakes and the dependencies. Empties the world.
    void Check();
    /// Leaves files that would not change untouched, and removes those that no longer belong.
    void Write(const std::string& folder, const std::string& bundleKey) const;

    /// Expands a template that is no part of the content, as if it were the file `file`. Throws `ContentError`.
    DataNode ExpandTemplate(const std::string& yaml, const std::string& file);

    /// Each begins with its file and line.
    const std::vector<std::string>& Errors() const { return _errors; }
    int BundleCount() const { return static_cast<int>(_bundles.size()); }

private:
    friend class Checker;

    /// Throws when the settings or the constants could not be read.
    Expander& TheExpander();

    struct Bundle {
        DataNode Files;
        std::set<std::string> References;
    };

    /// Opens the bundles in this process, without writing them.
    void OpenBundles() const;
    void Attempt(const std::string& file, const std::function<void()>& step);
    void Report(const std::string& message);
    const DataNode& Parsed(const std::string& file) const;
    /// The items of a list in pack.yaml.
    std::vector<std::string> Setting(std::string_view name) const;

    void AddAsset(const std::string& file, const std::string& bytes);
    void AddFile(const std::string& bundle, const std::string& fileName, std::string bytes);
    void AddTexts(const DataNode& table);
    void AddLanguageFiles();
    /// The references, less those that would close a circle: the manager opens those on demand.
    std::map<std::string, std::vector<std::string>> Dependencies() const;

    std::map<std::string, DataNode> _parsed;
    std::optional<Expander> _expander;
    std::map<std::string, Bundle> _bundles;
    /// By key: a list with one text per language.
    std::map<std::string, DataNode> _texts;
    std::vector<std::string> _errors;
};

}  // namespace Pack
