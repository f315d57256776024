// Reads "Name.tree.yaml" into a plan, refusing whatever could not run.
#include "base/Format.h"
#include "base/Parse.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentReader.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/FlowTasks.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/reflect/TypeOf.h"

namespace Engine::Trees {

namespace {

// Turns the data of a tree file into a TreePlan. ReadTree descends from the root through ReadNode,
// ReadTask and ReadChildren, adds each node after its parent and reads its values into a prototype
// object. On the way, UsageOf gathers what the file says about each variable. The type and use
// count of a variable are settled only after the last node, so AddVariable runs at the end.
// Prototypes refer to variables by index, which must match the order of the plan's lists.
constexpr std::string_view VariablesKey = "variables";
constexpr std::string_view ChildrenKey = "Do";

/// The value of a parameter or variable that has no type of its own goes by how it is written.
TreeValue ReadUntyped(const DataNode& data) {
    if (data.IsNull()) return {};
    // Lists of two or three become vectors: `[1, 2]` gives a Vector2.
    if (data.IsList() && data.Count() == 2) return Vector2(data.At(0).AsFloat(), data.At(1).AsFloat());
    if (data.IsList() && data.Count() == 3) {
        return Vector3(data.At(0).AsFloat(), data.At(1).AsFloat(), data.At(2).AsFloat());
    }
    const std::string& text = data.AsText();
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried before fractions, so `3` becomes an int and `3.5` a float; the other
    // way round, `3` would become a float.
    if (const auto whole = TryParseInt(text)) return *whole;
    if (const auto number = TryParseFloat(text)) return *number;
    return text;
}

/// The fields that values without names go to: the public ones of the most derived class that has any.
std::vector<const Field*> PositionalFields(const Type& type) {
    std::vector<const Field*> fields = type.Fields();
    std::erase_if(fields, [](const Field* field) { return !field->IsPublic(); });
    if (fields.empty()) return fields;
    // Relies on Fields listing those of the most derived class last. If a base has the public
    // field A and the class itself B and C, values without names go to B and C.
    const Type& owner = fields.back()->Owner();
    std::erase_if(fields, [&](const Field* field) { return field->Owner() != owner; });
    return fields;
}

}  // namespace

// One reader serves one file: ReadTree moves the plan out, and the gathered variables stay behind.
class TreeReader final : public ContentReader {
public:
    using ContentReader::ContentReader;

    Ref<ExternalBehaviorTree> ReadTree(const DataNode& data) {
        ReadNode(data, -1);
        // Must append in the order in which UsageOf gave out indexes, because a live parameter
        // finds its variable by that number.
        for (const auto& [name, usage] : _variables) AddVariable(name, usage);
        auto tree = New<ExternalBehaviorTree>();
        tree->_plan = std::make_shared<TreePlan>(std::move(_plan));
        return tree;
    }

    void Read(ValueRef target, const DataNode& data) override {
        if (target.GetType().IsA(TypeOf<SharedBase>())) return ReadParameter(target, data);
        // Applies to every plain field, so even a text field cannot take a value that begins with
        // `$`.
        if (NamesVariable(data)) data.Fail("this is a plain field and cannot take the variable " + data.Text);
        ContentReader::Read(target, data);
    }

private:
    /// What the file says about one variable.
    struct Usage {
        /// Stands for the variable in the prototypes.
        Ref<Variable> Placeholder;
        /// From the first parameter that has a type.
        Ref<Variable> Typed;
        // Null as long as only parameters that take any type have used the variable.
        const Type* Held = nullptr;
        // Errors about the variable are reported at this place.
        DataNode FirstMention;
        // Listed without a value differs from not listed: the former permits a single use, though
        // both keep the default value.
        std::optional<DataNode> Declaration;
        // Counts bound parameters, not the declaration.
        int Uses = 0;
    };

    static bool NamesVariable(const DataNode& data) { return data.IsScalar() && data.Text.starts_with('$'); }
    /// Null for a parameter that takes any type.
    static const Type* HeldType(const Type& parameter) {
        if (parameter.IsA(TypeOf<SharedVariable>())) return nullptr;
        // Climbs first bases until one has a type argument: a class without arguments, derived
        // from a template over float, gives float.
        return parameter.ArgumentCount() > 0 ? &parameter.ArgumentType(0) : HeldType(*parameter.Bases().front());
    }

    Usage& UsageOf(const std::string& name, const DataNode& place) {
        if (!_variables.ContainsKey(name)) {
            Usage usage{.Placeholder = New<Detail::TypedVariable<TreeValue>>(), .FirstMention = place};
            // The count before adding serves as index, so the first name mentioned gets 0, the
            // second 1.
            usage.Placeholder->_index = _variables.Count();
            _variables.Add(name, std::move(usage));
        }
        return _variables[name];
    }

    void Declare(const DataNode& declarations) {
        if (!declarations.IsMap()) declarations.Fail("the variables are a map from names to values");
        for (const DataNode& entry : declarations.Items) {
            Usage& usage = UsageOf(entry.Key, entry);
            // The first declaration of a name wins. ReadNode declares before it descends, so an
            // outer node goes before the nodes below it; all share one set of names.
            if (!usage.Declaration) usage.Declaration = entry;
        }
    }

    void AddVariable(const std::string& name, const Usage& usage) {
        // The lists are filled before the declaration is read, so they stay in step with the
        // indexes whatever that brings.
        const Ref<Variable> initial = usage.Typed ? usage.Typed : usage.Placeholder;
        _plan.VariableNames.push_back(name);
        _plan.InitialValues.push_back(initial);
        Attempt(usage.FirstMention, [&] {
            // Catches misspelt names: one undeclared use is refused, while two uses of the same
            // name vouch for each other.
            if (!usage.Declaration && usage.Uses == 1) {
                usage.FirstMention.Fail("$" + name + " is used only here; if that is meant, list it under 'variables'");
            }
            if (!usage.Declaration || usage.Declaration->IsNull()) return;
            if (usage.Held) {
                Read({*usage.Held, initial->Address()}, *usage.Declaration);
            } else {
                initial->SetValue(ReadUntyped(*usage.Declaration));
            }
        });
    }

    void ReadParameter(ValueRef target, const DataNode& data) {
        auto& parameter = target.As<SharedBase>();
        const Type* held = HeldType(target.GetType());
        // Null marks the parameter as unset, and a live task then keeps the default of its class.
        parameter._state = data.IsNull() ? SharedBase::State::Unset : SharedBase::State::Set;
        if (NamesVariable(data)) {
            BindVariable(parameter, held, data);
        } else if (!held) {
            *static_cast<TreeValue*>(parameter.OwnAddress()) = ReadUntyped(data);
        } else if (!data.IsNull()) {
            Read({*held, parameter.OwnAddress()}, data);
        }
    }

    void BindVariable(SharedBase& parameter, const Type* held, const DataNode& data) {
        Usage& usage = UsageOf(data.Text.substr(1), data);
        ++usage.Uses;
        // Parameters that take any type neither fix the type nor clash with it. If the first typed
        // use holds a float, a later int is refused, but an untyped use is accepted.
        if (held && usage.Held && *held != *usage.Held) {
            data.Fail(Format("{0} is a {1} elsewhere, but a {2} is needed here; Copy converts between variables",
                             data.Text, usage.Held->Name(), held->Name()));
        }
        if (held && !usage.Held) {
            usage.Held = held;
            usage.Typed = parameter.MakeVariable();
        }
        // Binds to the placeholder even when a typed variable exists, since only the placeholder
        // carries the index.
        parameter._variable = usage.Placeholder;
    }

    // Accepts three forms: a bare name is a task without values, a list is a Sequence, and a map
    // holds one task with optional variables beside it.
    void ReadNode(const DataNode& data, int parent) {
        if (data.IsScalar()) return ReadTask(data.Text, DataNode::Empty(DataNode::Form::Null, data), parent);
        if (data.IsList()) return ReadChildren(data, AddNode(TypeOf<Stock::Sequence>(), data, parent));
        const DataNode* declarations = data.Find(VariablesKey);
        if (declarations) Declare(*declarations);
        if (data.Count() != (declarations ? 2 : 1)) data.Fail("a node of a tree names exactly one task");
        // The variables may stand before or after the task: if they are entry 0, the task is entry
        // 1, otherwise entry 0.
        const DataNode& task = data.Items[declarations == &data.Items[0] ? 1 : 0];
        ReadTask(task.Key, task, parent);
    }

    // Returns an index, because a reference to a node would not survive the growth of the vector.
    int AddNode(const Type& type, const DataNode& place, int parent) {
        if (!type.IsDefaultConstructible()) place.Fail(type.Name() + " is only a base for other tasks");
        _plan.Nodes.push_back(
            {.Class = &type, .Prototype = Cast<TreeTask>(type.NewObject()), .Parent = parent, .Place = place.Place()});
        return static_cast<int>(_plan.Nodes.size()) - 1;
    }

    void ReadTask(const std::string& name, const DataNode& body, int parent) {
        const int node = AddNode(FindClass(name, body, &TypeOf<TreeTask>()), body, parent);
        if (!Is<ParentTask>(_plan.Nodes[node].Prototype)) return ReadFields(node, body);
        DataNode fields = body;
        // With a `Do` key, the remaining entries are fields. Without one, the whole body describes
        // the children and no fields are left to read.
        const DataNode children = fields.Find(ChildrenKey) ? fields.Take(ChildrenKey) : std::exchange(fields, {});
        ReadFields(node, fields);
        if (children.IsList() && !Is<DecoratorTask>(_plan.Nodes[node].Prototype)) return ReadChildren(children, node);
        if (children.IsNull()) body.Fail(name + " needs a task to run");
        // A list with one item is unwrapped. A longer list under a decorator reaches ReadNode as a
        // list and so becomes a single Sequence child.
        ReadNode(children.IsList() && children.Count() == 1 ? children.At(0) : children, node);
    }

    void ReadChildren(const DataNode& children, int parent) {
        if (children.Count() == 0) children.Fail("the list of tasks is empty");
        for (const DataNode& child : children.Items) {
            Attempt(child, [&] { ReadNode(child, parent); });
        }
    }

    void ReadFields(int index, const DataNode& body) {
        // This reference holds because reading fields adds no nodes.
        TreePlan::Node& node = _plan.Nodes[index];
        if (body.IsNull()) return;
        if (body.IsMap()) {
            for (const DataNode& entry : body.Items) {
                const Field* field = node.Class->FindField(entry.Key);
                if (!field || field->IsStatic())
                    entry.Fail(node.Class->Name() + " has no parameter '" + entry.Key + "'");
                ReadField(node, *field, entry);
            }
            return;
        }
        const std::vector<const Field*> fields = PositionalFields(*node.Class);
        // A scalar counts as one value and a list as several, so a vector for a single field must
        // be named or wrapped, as in `[[1, 2]]`. Fields beyond the last value keep their defaults.
        const std::span<const DataNode> values = body.IsList() ? std::span(body.Items) : std::span(&body, 1);
        if (values.size() > fields.size()) body.Fail(Format("{0} takes {1} values", node.Class->Name(), fields.size()));
        for (std::size_t i = 0; i < values.size(); ++i) ReadField(node, *fields[i], values[i]);
    }

    void ReadField(TreePlan::Node& node, const Field& field, const DataNode& data) {
        const ValueRef member = field.Of(*node.Prototype);
        Read(member, data);
        if (ContentObserver* observer = ContentObserver::Current()) observer->OnMemberRead(*node.Class, member, data);
        if (member.GetType().IsA(TypeOf<SharedBase>())) {
            // The distance is taken from the TreeTask pointer, the same start from which
            // TreeInstance adds it again. Measuring from another base of the object could give a
            // different number.
            const auto* parameter = reinterpret_cast<const char*>(&member.As<SharedBase>());
            node.ParameterOffsets.push_back(parameter - reinterpret_cast<const char*>(node.Prototype.Get()));
        } else {
            node.OtherFields.push_back(&field);
        }
    }

    TreePlan _plan;
    Map<std::string, Usage> _variables;
};

namespace {

const AssetKind treeFiles(".tree.yaml", [](const AssetSource& source) -> Ref<Object> {
    return TreeReader(source.Bundle).ReadTree(source.Data);
});

}  // namespace

}  // namespace Engine::Trees
