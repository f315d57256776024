// How a template's components name its nodes.
#include "engine/assets/NodeSearch.h"

namespace Engine {

namespace {

using Nodes = List<Ref<Transform>>;

// Only the first star is a wildcard. The length test keeps the two halves from overlapping: "a*a"
// needs at least two characters, so "a" does not match.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    return name.size() >= pattern.size() - 1 && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

Nodes ChildrenOf(const Nodes& parents) {
    Nodes children;
    for (const Ref<Transform>& parent : parents) children.AddRange(parent->Children());
    return children;
}

/// Takes the steps of `path` from each of `nodes`.
Nodes Follow(Nodes nodes, std::string_view path) {
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the limit: "a/b" loses two characters, then
        // "b" only one.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            nodes = nodes.Select([](const Ref<Transform>& node) { return node->Parent(); });
            // The parent of a root is null and drops out.
            nodes.Remove(nullptr);
        } else if (step != ".") {
            nodes = ChildrenOf(nodes).Where([&](const Ref<Transform>& n) { return MatchesPattern(n->Name(), step); });
        }
    }
    return nodes;
}

}  // namespace

Nodes FindNodes(const Ref<Transform>& origin, std::string_view path) {
    // A path that starts with a dot is followed from `origin` alone, without searching deeper or
    // higher.
    if (path.starts_with('.')) return Follow({origin}, path);
    for (Ref<Transform> scope = origin; scope; scope = scope->Parent()) {
        // Tries the path from the scope, then from its children, and so on, so a child "Icon" wins
        // over a grandchild "Icon".
        for (Nodes level{scope}; !level.IsEmpty(); level = ChildrenOf(level)) {
            Nodes found = Follow(level, path);
            if (!found.IsEmpty()) return found;
        }
        if (scope->Name() == path) return {scope};
    }
    return {};
}

Nodes FindNodesBelow(const Ref<Transform>& root, const Callback<bool(Transform&)>& test) {
    Nodes found;
    for (Nodes level = root->Children(); !level.IsEmpty(); level = ChildrenOf(level)) {
        found.AddRange(level.Where([&](const Ref<Transform>& node) { return test(*node); }));
    }
    return found;
}

}  // namespace Engine
