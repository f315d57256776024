// Resolves `use`, parameters, overrides and repetition, so that the game loads plain trees.
#pragma once

#include "base/Map.h"
#include "tools/pack/Scope.h"

namespace Pack {

/// Throws `ContentError` at the first mistake in a file.
class Expander {
public:
    /// `settings` is pack.yaml, `constants` is palette.yaml.
    Expander(const DataNode& settings, const DataNode& constants);

    /// Lets other files `use` this one by its asset path. `file` must outlive the expander.
    void Offer(const std::string& assetPath, const DataNode& file);

    /// A template or a scene. In the result every child is one "/Name" entry and every component a map.
    DataNode ExpandTemplate(const DataNode& file);
    /// Any other kind of YAML file.
    DataNode ExpandData(const DataNode& file);
    /// Replaces the constants and nothing else.
    DataNode ExpandConstants(const DataNode& file) const { return _lenientConstants.Substitute(file); }
    /// Replaces the constants in a text such as an SVG picture.
    std::string ExpandText(const std::string& text, const std::string& fileName) const;

private:
    /// Where a node is written: its file, for `defs`, and the names in force.
    struct Context {
        const DataNode& File;
        const Scope& Names;
    };
    /// What a `use` names.
    struct Definition {
        const DataNode& Node;
        const DataNode& File;
    };

    Definition Resolve(const DataNode& use, const Context& context) const;
    /// Expands what `node` uses with `expand`, passing the parameters that `node` gives.
    DataNode ExpandUsed(const DataNode& node, const Context& context, const Scope& constants,
                        DataNode (Expander::*expand)(const DataNode&, const Context&));
    /// The entries of `node` that are neither directives nor parameters of what it uses.
    std::vector<const DataNode*> OwnEntries(const DataNode& node, const Context& context) const;

    DataNode ExpandValue(const DataNode& node, const Context& context);
    DataNode ExpandNode(const DataNode& node, const Context& context);
    void ApplyEntries(DataNode& target, const DataNode& node, const Context& context, const std::string& slot);
    void ApplyComponent(DataNode& target, DataNode component) const;
    void ApplyRepeatedChild(DataNode& target, const DataNode& child, const Context& context, const std::string& slot);
    void ApplyChild(DataNode& target, const DataNode& child, const Context& context, const std::string& slot, int copy);
    DataNode ExpandFile(const DataNode& file, const Scope& constants,
                        DataNode (Expander::*expand)(const DataNode&, const Context&));

    const DataNode& _settings;
    Scope _strictConstants{Scope::Unknown::Refuse};
    Scope _lenientConstants{Scope::Unknown::Keep};
    Base::Map<std::string, std::vector<const DataNode*>> _files;
    int _depth = 0;
    int _slotCount = 0;
};

}  // namespace Pack
