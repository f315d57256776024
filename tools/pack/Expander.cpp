// Resolves `use`, parameters, overrides and repetition.
#include "tools/pack/Expander.h"

#include "engine/assets/ContentNames.h"

namespace Pack {

namespace {

// Bounds how deeply one `use` may lead to another, which turns an endless circle into an error
// message.
constexpr int MaxUseDepth = 32;
constexpr std::string_view Directives[] = {"use", "params", "defs"};
constexpr std::string_view ChildDirectives[] = {"repeat", "if", "index"};

bool IsChild(const DataNode& entry) {
    return entry.Key.starts_with('/');
}

// The cast is needed because `isupper` is undefined for negative characters, which the bytes of
// non-ASCII names can be.
bool IsComponent(const DataNode& entry) {
    return !entry.Key.empty() && std::isupper(static_cast<unsigned char>(entry.Key[0]));
}

bool IsRemoval(const DataNode& entry) {
    return entry.IsScalar() && entry.Text == "remove";
}

bool IsOneOf(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

/// The shallowest node at or below `root` that passes the test.
template <class Test>
DataNode* FindNode(DataNode& root, Test test) {
    // The queue grows while it is read, hence an index instead of iterators. Nodes are taken level
    // by level, which is what makes the first match the shallowest.
    std::vector<DataNode*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (test(*queue[i])) return queue[i];
        for (DataNode& entry : queue[i]->Items) {
            if (IsChild(entry)) queue.push_back(&entry);
        }
    }
    return nullptr;
}

DataNode* FindSlot(DataNode& root, const std::string& mark) {
    return FindNode(root, [&](const DataNode& node) { return node.Find("slot") && node.At("slot").Text == mark; });
}

/// The node that holds, or is to hold, the last name of `path`; leaves that name in `path`.
DataNode& FindHolder(DataNode& target, std::string& path, const std::string& slotMark, const DataNode& place) {
    // "//List/Row" is cut to "/List/Row", and the search is for the shallowest node that has a
    // child "/List". The loop below then steps into that child and leaves "/Row" in `path`.
    const bool anyDepth = path.starts_with("//");
    if (anyDepth) path.erase(0, 1);
    const std::string first = path.substr(0, path.find('/', 1));

    DataNode* holder = &target;
    if (anyDepth) {
        holder = FindNode(target, [&](const DataNode& node) { return node.Find(first) != nullptr; });
        if (!holder) place.Fail("there is no node '" + first.substr(1) + "' to change");
    } else if (first != "/." && !target.Find(first) && !slotMark.empty()) {
        if (DataNode* slot = FindSlot(target, slotMark)) holder = slot;
    }
    // Takes one step for each name but the last: from "/A/B/C" it enters "/A", then "/B", and
    // stops with "/C". The step "/." stays where it is.
    for (std::size_t end; (end = path.find('/', 1)) != std::string::npos; path.erase(0, end)) {
        const std::string step = path.substr(0, end);
        if (step != "/.") holder = holder->Find(step);
        if (!holder) place.Fail("there is no node '" + step.substr(1) + "' to change");
    }
    return *holder;
}

// The child is taken out first, so `index` counts the other children only, skipping settings and
// components. With 0 it lands before the first of them; an index past the last puts it at the end.
void MoveChild(DataNode& holder, const std::string& key, int index) {
    DataNode child = holder.Take(key);
    const auto place =
        std::ranges::find_if(holder.Items, [&](const DataNode& e) { return IsChild(e) && index-- == 0; });
    holder.Items.insert(place, std::move(child));
}

// Maps are merged key by key, and anything else is replaced whole, lists included. Changing {a:
// {x: 1, y: 2}} by {a: {y: 3}} gives {a: {x: 1, y: 3}}.
void MergeValues(DataNode& target, DataNode change) {
    DataNode* present = target.Find(change.Key);
    if (present && present->IsMap() && change.IsMap()) {
        for (DataNode& entry : change.Items) MergeValues(*present, std::move(entry));
    } else {
        // The key is copied because the node that owns it is moved away in the next call.
        const std::string key = change.Key;
        target.Set(key, std::move(change));
    }
}

/// Defines the parameters that `definition` declares, each from `arguments` or else from its default.
void DefineParameters(Scope& scope, const DataNode& definition, const DataNode& arguments, const Scope& caller) {
    const DataNode* parameters = definition.Find("params");
    if (!parameters) return;
    for (const DataNode& parameter : parameters->Items) {
        // These names are taken by the expander itself, so an argument under one of them could not
        // be told from an instruction.
        if (IsOneOf(parameter.Key, Directives) || IsOneOf(parameter.Key, ChildDirectives)) {
            parameter.Fail("'" + parameter.Key + "' cannot be the name of a parameter");
        }
        const DataNode* argument = arguments.Find(parameter.Key);
        const bool given = argument && !caller.IsOmitted(*argument);
        // An argument is read with the caller's names, but a default with the new scope, so a
        // default may mention parameters declared above it. An argument that the caller's scope
        // counts as omitted falls back to the default.
        scope.Define(parameter.Key, given ? caller.Substitute(*argument) : scope.Substitute(parameter));
    }
}

}  // namespace

Expander::Expander(const DataNode& settings, const DataNode& constants) : _settings(settings) {
    for (const DataNode& constant : constants.Items) {
        // Each constant is resolved against those already defined, so it can build on the ones
        // above it but not on those below. Both scopes end up with the same values and differ only
        // in how they treat an unknown name.
        const DataNode value = _strictConstants.Substitute(constant);
        _strictConstants.Define(constant.Key, value);
        _lenientConstants.Define(constant.Key, value);
    }
}

void Expander::Offer(const std::string& assetPath, const DataNode& file) {
    _files.GetOrAdd(assetPath).push_back(&file);
}

DataNode Expander::ExpandTemplate(const DataNode& file) {
    return ExpandFile(file, _strictConstants, &Expander::ExpandNode);
}

DataNode Expander::ExpandData(const DataNode& file) {
    return ExpandFile(file, _lenientConstants, &Expander::ExpandValue);
}

std::string Expander::ExpandText(const std::string& text, const std::string& fileName) const {
    DataNode place;
    place.SetPlace(fileName, 1);
    return _lenientConstants.SubstituteText(text, place);
}

DataNode Expander::ExpandFile(const DataNode& file, const Scope& constants,
                              DataNode (Expander::*expand)(const DataNode&, const Context&)) {
    // An error thrown inside a nested `use` skips the decrement in `ExpandUsed`, so the count has
    // to start afresh for each file.
    _depth = 0;
    Scope names(&constants);
    // No one passes arguments to a file expanded for its own sake, so its parameters all take
    // their defaults.
    DefineParameters(names, file, DataNode(), constants);
    return (this->*expand)(file, {file, names});
}

// Looks first among the file's own `defs`, then in the bundle of the file where the name is
// written, then in the shared parts, and last takes the name as a full path. The result refers to
// trees held elsewhere and copies nothing.
Expander::Definition Expander::Resolve(const DataNode& use, const Context& context) const {
    const DataNode named = context.Names.Substitute(use);
    const std::string& name = named.AsText();
    if (const DataNode* definitions = context.File.Find("defs")) {
        if (const DataNode* definition = definitions->Find(name)) return {*definition, context.File};
    }
    for (const std::string& path : {Engine::BundleOfFile(named.File()) + "/" + name, "parts/" + name, name}) {
        const auto* files = _files.Find(path);
        if (!files) continue;
        // A unit's template and its tree may share a name; a file means the one of its own kind.
        const auto ending = [](const DataNode* file) { return Engine::EndingOfFile(file->File()); };
        const auto sameKind = std::ranges::find(*files, ending(&context.File), ending);
        const DataNode* file = sameKind != files->end() ? *sameKind : files->front();
        // A file never finds itself here. So "ui/Button" can say `use: Button` and get
        // "parts/Button", which it then extends.
        if (file != &context.File) return {*file, *file};
    }
    use.Fail("there is no '" + name + "' to use");
}

DataNode Expander::ExpandUsed(const DataNode& node, const Context& context, const Scope& constants,
                              DataNode (Expander::*expand)(const DataNode&, const Context&)) {
    const DataNode& use = node.At("use");
    if (++_depth > MaxUseDepth) use.Fail("'" + use.Text + "' ends up using itself");
    const Definition used = Resolve(use, context);
    const bool isWholeFile = &used.Node == &used.File;
    // A whole file sees only the constants and its own parameters. A definition from `defs` also
    // sees the names in force where it is used, such as the counters of a repetition.
    Scope names(isWholeFile ? &constants : &context.Names);
    DefineParameters(names, used.Node, node, context.Names);
    // The used node is expanded in the context of its own file, so that names inside it are looked
    // up there and not in the file of its user.
    DataNode result = (this->*expand)(used.Node, {used.File, names});
    --_depth;
    return result;
}

std::vector<const DataNode*> Expander::OwnEntries(const DataNode& node, const Context& context) const {
    const DataNode* use = node.Find("use");
    const DataNode* parameters = use ? Resolve(*use, context).Node.Find("params") : nullptr;
    // Deeper down, "params" and "defs" are names like any other.
    const DataNode* definitions = context.File.Find("defs");
    // Compares addresses, not keys: only the root of the file or the very node listed in its
    // `defs` counts, not a deeper one with the same name.
    const bool isDefinition = &node == &context.File || (definitions && definitions->Find(node.Key) == &node);
    std::vector<const DataNode*> entries;
    for (const DataNode& entry : node.Items) {
        // An entry named like a parameter of the used definition has already been passed on as an
        // argument, and must not be applied a second time as a change.
        const bool isDirective = &entry == use || (isDefinition && IsOneOf(entry.Key, Directives)) ||
                                 (parameters && parameters->Find(entry.Key));
        if (!isDirective && !context.Names.IsOmitted(entry)) entries.push_back(&entry);
    }
    return entries;
}

// Plain data follows simpler rules than a tree of nodes. With a `use`, the used value comes first
// and the node's own entries are merged over it; without one, they are collected in a container of
// the same shape.
DataNode Expander::ExpandValue(const DataNode& node, const Context& context) {
    if (node.Items.empty()) return context.Names.Substitute(node);
    const bool uses = node.Find("use") != nullptr;
    DataNode result =
        uses ? ExpandUsed(node, context, _lenientConstants, &Expander::ExpandValue) : DataNode::Empty(node.Shape, node);
    for (const DataNode* entry : OwnEntries(node, context)) {
        DataNode value = ExpandValue(*entry, context);
        if (uses) {
            if (!result.IsMap()) entry->Fail("only a map can be changed by the one who uses it");
            MergeValues(result, std::move(value));
        } else {
            result.Items.push_back(std::move(value));
        }
    }
    // What comes back from a `use` carries the key of the definition, so the key written here is
    // put on last.
    result.Key = context.Names.SubstituteText(node.Key, node);
    return result;
}

// A `slot: true` marks where a used template takes in the children of its user. During the changes
// that slot carries a number instead, and afterwards it is either opened again or closed with
// "false".
DataNode Expander::ExpandNode(const DataNode& node, const Context& context) {
    if (!node.Find("use")) {
        DataNode result = DataNode::Empty(DataNode::Form::Map, node);
        ApplyEntries(result, node, context, "");
        return result;
    }
    DataNode result = ExpandUsed(node, context, _strictConstants, &Expander::ExpandNode);
    // A mark of its own keeps this slot apart from those of the nodes that are about to be added.
    const std::string mark = std::to_string(++_slotCount);
    if (DataNode* slot = FindSlot(result, "true")) slot->Find("slot")->Text = mark;
    ApplyEntries(result, node, context, mark);
    if (DataNode* slot = FindSlot(result, mark)) {
        // The slot stays open only when this node is the root of a file or definition, so that the
        // next user's children land in the same place. A slot among the children just added takes
        // precedence, and a used child keeps its slot to itself.
        const bool passesOn = !IsChild(node) && !FindSlot(result, "true");
        slot->Find("slot")->Text = passesOn ? "true" : "false";
    }
    return result;
}

void Expander::ApplyEntries(DataNode& target, const DataNode& node, const Context& context, const std::string& slot) {
    // Null is allowed, so "/Name:" with nothing after it makes an empty node.
    if (!node.IsMap() && !node.IsNull()) node.Fail("a node is a map of settings, components and /children");
    for (const DataNode* entry : OwnEntries(node, context)) {
        if (IsChild(*entry)) {
            ApplyRepeatedChild(target, *entry, context, slot);
        } else if (IsComponent(*entry)) {
            ApplyComponent(target, context.Names.Substitute(*entry));
        } else if (!IsChild(node) || !IsOneOf(entry->Key, ChildDirectives)) {
            target.Set(entry->Key, context.Names.Substitute(*entry));
        }
    }
}

void Expander::ApplyComponent(DataNode& target, DataNode component) const {
    const std::string written(Engine::WithoutTag(component.Key));
    const auto setting = [&](std::string_view table) {
        return _settings.Find(table) ? _settings.At(table).Find(written) : nullptr;
    };
    const DataNode* alias = setting("aliases");
    // The alias replaces only the name, and the tag behind it is kept. This relies on `WithoutTag`
    // returning the front part of the key.
    const std::string key = (alias ? alias->Text : written) + component.Key.substr(written.size());
    if (IsRemoval(component)) {
        if (target.Take(key).IsNull()) component.Fail("there is no '" + component.Key + "' to remove");
        return;
    }

    // A component that is already there is changed field by field, not replaced, so the fields its
    // user leaves out keep their values.
    DataNode& fields = target.Find(key) ? *target.Find(key) : target.Set(key, DataNode::Empty(target.Shape, component));
    const auto setField = [&](const std::string& name, DataNode value) {
        // The spelling already present wins; otherwise one member could appear twice under two
        // spellings.
        const auto present =
            std::ranges::find_if(fields.Items, [&](const DataNode& f) { return Engine::IsSameMember(f.Key, name); });
        fields.Set(present != fields.Items.end() ? present->Key : name, std::move(value));
    };
    if (component.IsMap()) {
        for (const DataNode& field : component.Items) setField(field.Key, field);
    } else if (!component.IsNull()) {
        // With `Image: sprite` among the short forms, "Image: red" means the same as "Image:
        // {sprite: red}". Null needs no short form: it just makes sure that the component is
        // there.
        const DataNode* member = setting("shortForms");
        if (!member) component.Fail("'" + written + "' has no short form in pack.yaml: write {field: value}");
        setField(member->Text, component);
    }
}

void Expander::ApplyRepeatedChild(DataNode& target, const DataNode& child, const Context& context,
                                  const std::string& slot) {
    if (!child.Find("repeat")) return ApplyChild(target, child, context, slot, 0);
    const DataNode repeat = context.Names.Substitute(child.At("repeat"));
    // A list gives one copy for each item, a number that many, and null none.
    const int count = repeat.IsList() ? repeat.Count() : repeat.IsNull() ? 0 : repeat.AsInt();
    for (int i = 0; i < count; ++i) {
        Scope names(&context.Names);
        // For `repeat: 3`, `i` runs through 0, 1, 2 and `n` through 1, 2, 3. With a list, `item`
        // is the whole item, and the keys inside it become names of their own.
        names.Define("i", DataNode::Scalar(std::to_string(i), repeat));
        names.Define("n", DataNode::Scalar(std::to_string(i + 1), repeat));
        if (repeat.IsList()) {
            names.Define("item", repeat.At(i));
            for (const DataNode& entry : repeat.At(i).Items) names.Define(entry.Key, entry);
        }
        ApplyChild(target, child, {context.File, names}, slot, i);
    }
}

void Expander::ApplyChild(DataNode& target, const DataNode& child, const Context& context, const std::string& slot,
                          int copy) {
    // The condition is tested for each copy, so it may depend on `i`. Only "false" and an empty
    // value leave the child out; "0" does not. A child left out is not looked up, so its path need
    // not exist.
    if (const DataNode* condition = child.Find("if")) {
        const DataNode value = context.Names.Substitute(*condition);
        if (value.Text == "false" || (value.Text.empty() && value.Items.empty())) return;
    }
    std::string key = context.Names.SubstituteText(child.Key, child);
    // A repeated "/Row" becomes "/Row", "/Row#1", "/Row#2". A key that substitution has changed is
    // taken as it is.
    if (copy > 0 && key == child.Key) key += "#" + std::to_string(copy);
    // This shortens `key` to its last name, which is what the lines below work with.
    DataNode& holder = FindHolder(target, key, slot, child);
    if (IsRemoval(child)) {
        if (holder.Take(key).IsNull()) child.Fail("there is no node '" + key.substr(1) + "' to remove");
        return;
    }
    // Without a `use`, a child that exists is changed in place, and its new children go directly
    // below it. With one, a freshly expanded node takes its place.
    if (DataNode* present = holder.Find(key); present && !child.Find("use")) {
        ApplyEntries(*present, child, context, "");
    } else {
        holder.Set(key, ExpandNode(child, context));
    }
    if (const DataNode* index = child.Find("index")) MoveChild(holder, key, context.Names.Substitute(*index).AsInt());
}

}  // namespace Pack
