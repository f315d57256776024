// Builds templates and scenes from content.
#include "engine/assets/Template.h"

#include "base/Format.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/ContentRecord.h"
#include "engine/assets/NodeSearch.h"
#include "engine/assets/Placement.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {

namespace {

// Turns a content tree into game objects in two passes. `MakeNode` creates the nodes and
// components, and remembers each component written in content with its data; `SetFields` then
// reads that data, so a name can refer to any node of the finished tree. Names are resolved from
// `_node`, which must therefore be set before a component is read. Reference fields that content
// left out are bound by name afterwards. The remembered data are pointers into the source, which
// has to outlive both passes.
constexpr std::string_view NodeKeys[] = {"rect",  "pivot",  "anchors", "pos", "scale",
                                         "angle", "active", "layer",   "slot"};

/// The node itself or its first component that is a `wanted`; empty when there is none.
Ref<Object> PartOf(const Transform& node, const Type& wanted) {
    const Ref<GameObject>& object = node.GetGameObject();
    if (wanted.CastFrom(object.Get())) return object;
    return object->Components().Find([&](const Ref<Component>& part) { return wanted.CastFrom(part.Get()); });
}

/// "Node.Method(argument)", taken apart.
struct HandlerCall {
    // "Panel/Button.Show(3)" becomes the node "Panel/Button", the method "Show" and the argument
    // "3". Empty brackets count as no argument, so "Close()" equals "Close".
    explicit HandlerCall(const DataNode& call) {
        std::string_view text = call.AsText();
        // The argument is cut off first, so that the dot in "SetVolume(0.5)" is not taken for the
        // one before the method.
        if (const std::size_t open = text.find('('); open != std::string_view::npos) {
            if (!text.ends_with(')')) call.Fail("'" + call.Text + "' lacks its closing bracket");
            const std::string_view inner = text.substr(open + 1, text.size() - open - 2);
            if (!inner.empty()) Argument = DataNode::Scalar(std::string(inner), call);
            text = text.substr(0, open);
        }
        // The last dot separates the method, which leaves the dots of a path such as
        // "../Panel.Show" alone. Without a dot, `dot + 1` wraps round to 0 and the whole text is
        // the method name.
        const std::size_t dot = text.rfind('.');
        if (dot != std::string_view::npos) Node = text.substr(0, dot);
        MethodName = text.substr(dot + 1);
    }

    std::string Node;
    std::string MethodName;
    std::optional<DataNode> Argument;
};

/// The overload that takes the most of what it would be given; null when none fits.
const Method* FindHandler(Object& target, const HandlerCall& call, const Type& event) {
    // The first type argument of an event is its result, hence the subtraction. An argument
    // written in content replaces everything the event would pass.
    const int offered = call.Argument ? 1 : event.ArgumentCount() - 1;
    const auto fits = [&](const Method& method, int count) {
        for (int i = 0; i < count && !call.Argument; ++i) {
            const Type& given = event.ArgumentType(i + 1);
            const Type& taken = method.ParameterType(i);
            // Types need not be equal if both are numbers or both are handles.
            if (given != taken && !(given.IsNumber() && taken.IsNumber()) && !(given.IsHandle() && taken.IsHandle())) {
                return false;
            }
        }
        // A method may ignore trailing arguments but must take all that it has parameters for. For
        // an event with two arguments, a method with one parameter is tried with exactly one.
        return method.Takes(count) && count == std::min(offered, method.ParameterCount());
    };
    const std::vector<const Method*> overloads = TypeOfObject(target).FindMethods(call.MethodName);
    // Counts down so that the fullest match wins. A written argument stops the search at 1:
    // "Close(3)" does not fit a method without parameters.
    for (int count = offered; count >= (call.Argument ? 1 : 0); --count) {
        for (const Method* method : overloads) {
            // The first test keeps `fits` from asking for a parameter that the method does not
            // have.
            if (count <= method->ParameterCount() && fits(*method, count)) return method;
        }
    }
    return nullptr;
}

/// Makes all nodes and components before it sets any field, so that a field can name whatever it likes.
class TemplateBuilder : public ContentReader {
public:
    TemplateBuilder(std::string bundle, bool isScene) : ContentReader(std::move(bundle)), _isScene(isScene) {}

    Ref<GameObject> MakeNode(const std::string& name, const DataNode& data, Transform* parent) {
        const TransformKind kind = TransformKindOf(data, parent);
        const Ref<GameObject> object =
            parent ? GameObject::Create(name, parent, kind) : GameObject::CreateDormant(name, kind);
        // The top node of a scene is only a container that is discarded on entering, so its
        // children count as top nodes as well and choose their own layer.
        const bool isTop = !parent || (_isScene && !parent->Parent());
        const int topLayer = kind == TransformKind::Rect ? Layers::Ui : Layers::Default;
        object->SetLayer(isTop ? topLayer : parent->GetGameObject()->Layer());
        // Runs before the entries, because child nodes inherit the layer that is set here.
        Attempt(data, [&] { Describe(*object, data); });
        for (const DataNode& entry : data.Items) Attempt(entry, [&] { AddEntry(*object, entry); });
        // A node may list a component before the one it requires, or leave the required one out.
        Attempt(data, [&] { object->AddRequiredComponents(); });
        return object;
    }

    void SetFields() {
        for (const auto& [component, data] : _components) {
            _node = component->GetTransform();
            Attempt(*data, [&] { Read(ValueRef::OfObject(*component), *data); });
            // Has to follow the reading, since it skips the fields that content has set.
            BindByName(*component);
        }
    }

protected:
    // "Panel:Image" looks for an `Image` on the nodes that "Panel" names; without a colon the type
    // of the field decides. If no node is found the list is empty and the caller decides what that
    // means, but a node that lacks the wanted part is an error.
    List<Ref<Object>> FindInTemplate(const DataNode& name, const Type& wanted) override {
        const std::size_t colon = name.AsText().find(':');
        const std::string path = name.Text.substr(0, colon);
        const Type& type = colon == std::string::npos ? wanted : FindClass(name.Text.substr(colon + 1), name, &wanted);
        const List<Ref<Transform>> nodes = FindNodes(_node, path);
        List<Ref<Object>> parts;
        for (const Ref<Transform>& node : nodes) {
            if (Ref<Object> part = PartOf(*node, type)) parts.Add(part);
        }
        if (parts.IsEmpty() && !nodes.IsEmpty()) name.Fail("the node '" + path + "' has no " + type.Name());
        return parts;
    }

    // Goes through the targets in order and wires the first with a fitting method. Nearer
    // components without one are passed over.
    void AddHandler(ValueRef callback, const DataNode& data) override {
        const HandlerCall call(data);
        const Type& event = callback.GetType();
        if (event.ArgumentType(0).Kind() != TypeKind::Void) data.Fail("a handler cannot give a result");
        for (const Ref<Object>& target : HandlerTargets(call, data)) {
            const Method* method = FindHandler(*target, call, event);
            if (!method) continue;
            Value argument;
            if (call.Argument) {
                // The argument was kept as text until now, because only the chosen method tells
                // its type.
                argument = Value(method->ParameterType(0));
                Read(argument, *call.Argument);
            }
            return callback.AddReceiver(New<WiredHandler>(target, *method, std::move(argument)));
        }
        data.Fail(Format("no component {0} has a method that fits '{1}'",
                         call.Node.empty() ? "on this node or above it" : "of that node", data.Text));
    }

private:
    static void Describe(GameObject& object, const DataNode& data) {
        if (const DataNode* active = data.Find("active")) object.SetActive(active->AsBool());
        if (const DataNode* name = data.Find("layer")) {
            const int layer = Layers::FromName(name->AsText());
            if (layer < 0) name->Fail("there is no layer '" + name->Text + "'");
            object.SetLayer(layer);
        }
        Place(*object.GetTransform(), data);
    }

    // The first character decides: "/Title" makes a child node, "Image" a component, and "rect"
    // must be one of `NodeKeys`, which `Describe` has already dealt with. An empty name falls
    // through to the error.
    void AddEntry(GameObject& object, const DataNode& entry) {
        const std::string name(WithoutTag(entry.Key));
        if (name.starts_with('/')) {
            MakeNode(name.substr(1), entry, object.GetTransform().Get());
        } else if (std::isupper(static_cast<unsigned char>(name[0]))) {
            const Type& type = FindClass(name, entry, &TypeOf<Component>());
            if (type.IsA(TypeOf<Transform>())) entry.Fail("every node has its transform: write 'rect' or 'pos'");
            const auto component = Cast<Component>(type.NewObject());
            // Every component made from content gets a record, even an empty one; `BindByName`
            // uses it without a test.
            ContentRecord::Attach(*component, New<ContentRecord>());
            object.AttachAlone(component);
            _components.Add({component, &entry});
        } else if (std::ranges::find(NodeKeys, name) == std::end(NodeKeys)) {
            entry.Fail("'" + name + "' is neither a setting of a node nor a parameter of what it uses");
        }
    }

    /// Gives each empty node or component field that content left out the node below that bears its name.
    void BindByName(Component& component) const {
        const Ref<ContentRecord> record = ContentRecord::Of(component);
        for (const Field* field : TypeOfObject(component).Fields()) {
            // A reference that content set, even to nothing, or that the component filled itself
            // is left alone.
            if (!CanBindByName(*field) || record->Has(*field) || field->Of(component).GetObject()) continue;
            const Type& wanted = field->GetType().Element();
            // The comparison with true or false yields the number of characters to drop: "_title"
            // loses one and then matches a node "Title".
            const std::string name = FoldCase(field->Name().substr(field->Name().starts_with('_')));
            const auto fits = [&](Transform& node) { return FoldCase(node.Name()) == name && PartOf(node, wanted); };
            const List<Ref<Transform>> nodes = FindNodesBelow(_node, fits);
            if (nodes.IsEmpty()) continue;
            field->Of(component).SetObject(PartOf(*nodes.First(), wanted));
            // Recorded like a field from content, so that `CopyMembers` later redirects it in each
            // copy.
            record->Members.Add({field});
        }
    }

    static bool CanBindByName(const Field& field) {
        const TypeKind kind = field.GetType().Kind();
        if ((kind != TypeKind::Ref && kind != TypeKind::Weak) || field.IsReadOnly()) return false;
        const Type& wanted = field.GetType().Element();
        // A class that is not an object type, such as an interface, may be bound; an object type
        // only if it is a scene object, which leaves out assets.
        if (wanted.Kind() != TypeKind::Class || (wanted.IsObject() && !wanted.IsA(TypeOf<SceneObject>()))) return false;
        // A weak field of an engine component remembers what was found above it, such as its canvas.
        const bool isLookup = kind == TypeKind::Weak && field.Owner().FullName().starts_with("Engine::");
        return !isLookup && field.Owner() != TypeOf<Component>();
    }

    /// Nearest first.
    List<Ref<Object>> HandlerTargets(const HandlerCall& call, const DataNode& place) const {
        List<Ref<Object>> targets;
        if (call.Node.empty()) {
            // Without a node name, the search starts on this node and climbs to the root, looking
            // at components only.
            for (Ref<Transform> node = _node; node; node = node->Parent()) {
                targets.AddRange(node->GetGameObject()->Components());
            }
            return targets;
        }
        const List<Ref<Transform>> nodes = FindNodes(_node, call.Node);
        // A named node must be unique, as a handler has one target. Its components come before the
        // game object itself.
        if (nodes.Count() != 1) place.Fail(Format("'{0}' names {1} nodes", call.Node, nodes.Count()));
        targets.AddRange(nodes.First()->GetGameObject()->Components());
        targets.Add(nodes.First()->GetGameObject());
        return targets;
    }

    List<std::pair<Ref<Component>, const DataNode*>> _components;
    /// The node whose component is being read.
    Ref<Transform> _node;
    bool _isScene;
};

Ref<Object> LoadTemplate(const AssetSource& source) {
    return BuildTemplate(source);
}

Ref<Object> LoadScene(const AssetSource& source) {
    TemplateBuilder builder(source.Bundle, true);
    auto scene = New<SceneAsset>(builder.MakeNode(source.Name, source.Data, nullptr));
    builder.SetFields();
    return scene;
}

const AssetKind templates(TemplateEnding, LoadTemplate);
const AssetKind scenes(SceneEnding, LoadScene);

}  // namespace

Ref<GameObject> BuildTemplate(const AssetSource& source) {
    TemplateBuilder builder(source.Bundle, false);
    Ref<GameObject> top = builder.MakeNode(source.Name, source.Data, nullptr);
    // Handed out between the passes: the receiver gets a tree with all its nodes, but with the
    // fields of its components not yet read.
    source.Publish.Invoke(top);
    builder.SetFields();
    return top;
}

}  // namespace Engine
