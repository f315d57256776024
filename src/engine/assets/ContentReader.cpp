// Fills reflected values from content; also the kind of asset that is nothing but such a value.
#include "engine/assets/ContentReader.h"

#include "base/Color.h"
#include "base/Curve.h"
#include "base/Files.h"
#include "base/Parse.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/ContentRecord.h"
#include "engine/host/Log.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// The innermost living observer. Each observer keeps the one before it and puts it back when it
// ends, so observers must end in the reverse order of their creation, or this would point to one
// that is gone.
ContentObserver* currentObserver = nullptr;

constexpr std::string_view ClassKey = "class";
constexpr const char* WiredField = "Wired";

/// One value where a list is expected is a list of one.
std::span<const DataNode> ItemsOf(const DataNode& data) {
    return data.IsList() || data.IsNull() ? std::span(data.Items) : std::span(&data, 1);
}

/// Interfaces count, since a component may implement one.
bool CanLieInTemplate(const Type& type) {
    return !type.IsObject() || type.IsA(TypeOf<SceneObject>()) || type == TypeOf<Object>();
}

const Method* FindParser(const Type& type) {
    for (const Method* method : type.FindMethods("Parse")) {
        if (method->IsStatic() && method->Takes(1) && method->ParameterType(0).Kind() == TypeKind::String) {
            return method;
        }
    }
    return nullptr;
}

// False means that the type has no text form or the data is no single value, and the target is
// untouched, so the caller may try another form. Once a parser exists its answer is final: an
// empty handle is an error.
bool TryParseText(ValueRef target, const Type& type, const DataNode& data) {
    const Method* parser = data.IsScalar() ? FindParser(type) : nullptr;
    if (!parser) return false;
    const ValueRef text = ValueRef::Of(data.Text);
    target.Assign(parser->Invoke({}, {&text, 1}));
    if (target.GetType().IsHandle() && !target.GetObject()) data.Fail("'" + data.Text + "' is no " + type.Name());
    return true;
}

Value GuessValue(const DataNode& data) {
    if (data.IsNull()) return {};
    // AsText throws for a list or a map, so the lines below can use Text directly. The order
    // decides the type: "3" becomes a whole number, "3.5" a floating one, and what fits neither
    // stays text.
    if (data.AsText() == "true" || data.Text == "false") return Value::From(data.AsBool());
    if (const auto whole = TryParseInt(data.Text)) return Value::From(*whole);
    if (const auto number = TryParseFloat(data.Text)) return Value::From(*number);
    return Value::From(data.Text);
}

bool TryReadColor(ValueRef target, const DataNode& data) {
    const bool isWide = target.GetType() == TypeOf<Color>();
    if (!data.IsScalar() || !(isWide || target.GetType() == TypeOf<Color32>())) return false;
    const std::optional<Color> color = Color::TryParseHtml(data.Text);
    if (!color) data.Fail("'" + data.Text + "' is no colour: write $name or \"#rrggbb\"");
    if (isWide) {
        target.As<Color>() = *color;
    } else {
        target.As<Color32>() = *color;
    }
    return true;
}

std::string NamesOf(const Type& enumeration) {
    std::string names;
    for (const Enumerator& value : enumeration.Enumerators())
        names += (names.empty() ? "" : ", ") + std::string(value.Name);
    return names;
}

// Values that are no objects, and objects without an attached record, are passed over. A member
// that is set twice is listed twice.
void Remember(ValueRef target, ContentRecord::Member member) {
    if (!target.GetType().IsObject()) return;
    if (const Ref<ContentRecord> record = ContentRecord::Of(*target.GetObject()))
        record->Members.Add(std::move(member));
}

Ref<Object> LoadDescribedAsset(const AssetSource& source) {
    const DataNode& name = source.Data.At(ClassKey);
    const Ref<Object> asset = source.Reader.FindClass(name.AsText(), name, &TypeOf<Asset>()).NewObject();
    Cast<Asset>(asset)->SetName(source.Name);
    // Published before its members are read, so whoever receives the asset here gets it with its
    // name but still with the values of its constructor.
    source.Publish(asset);
    source.Reader.Read(ValueRef::OfObject(*asset), source.Data);
    return asset;
}

const AssetKind describedAssets(".asset.yaml", LoadDescribedAsset);

}  // namespace

ContentObserver::ContentObserver() : _previous(std::exchange(currentObserver, this)) {}

ContentObserver::~ContentObserver() {
    currentObserver = _previous;
}

ContentObserver* ContentObserver::Current() {
    return currentObserver;
}

void ContentReader::Report(const std::string& message) {
    if (currentObserver) {
        currentObserver->OnError(message);
    } else {
        Log::Error(message);
    }
}

// What `step` changed before it threw stays changed. A ContentError already begins with its file
// and line, so the place is added just to other exceptions.
bool ContentReader::Attempt(const DataNode& place, const Action<>& step) {
    try {
        step();
        return true;
    } catch (const ContentError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(place.Place() + ": " + error.what());
    }
    return false;
}

void ContentReader::Read(ValueRef target, const DataNode& data) {
    const Type& type = target.GetType();
    switch (type.Kind()) {
        case TypeKind::Bool: return target.SetBool(data.AsBool());
        case TypeKind::Integer: return target.SetInteger(data.AsInteger());
        // A float is parsed as a float, not narrowed from a double: it is rounded once, and "1e60"
        // is refused here though a double can hold it.
        case TypeKind::Float: return target.SetDouble(type.Size() == sizeof(float) ? data.AsFloat() : data.AsDouble());
        case TypeKind::String: return target.SetString(data.AsText());
        case TypeKind::Enum: return ReadEnum(target, data);
        case TypeKind::Class: return ReadStruct(target, data);
        case TypeKind::Ref:
        case TypeKind::Weak: return ReadHandle(target, data);
        // Reset comes first, so null leaves the optional empty and a value is not read over the
        // old one.
        case TypeKind::Optional: target.Reset(); return data.IsNull() ? void() : Read(target.EnsureTarget(), data);
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Tuple: return ReadItems(target, data);
        case TypeKind::Map: return ReadEntries(target, data);
        case TypeKind::Callback:
            // Handlers are added to those that the callback already has; unlike a list, it is not
            // cleared first.
            for (const DataNode& call : ItemsOf(data)) AddHandler(target, call);
            return;
        case TypeKind::Any: *static_cast<Value*>(target.Address()) = GuessValue(data); return;
        default: data.Fail("a value of type " + type.Name() + " cannot be set from content");
    }
}

void ContentReader::ReadEnum(ValueRef target, const DataNode& data) {
    const Type& type = target.GetType();
    std::int64_t value = 0;
    // Several names are joined as flags: items with the values 1 and 4 give 5, and null, having no
    // items, gives 0. A name is tried before a number.
    for (const DataNode& item : ItemsOf(data)) {
        if (const Enumerator* named = type.FindEnumerator(std::string_view(item.AsText()))) {
            value |= named->Value;
        } else if (const auto number = TryParseInt(item.Text)) {
            value |= *number;
        } else {
            item.Fail("'" + item.Text + "' is no " + type.Name() + " (" + NamesOf(type) + ")");
        }
    }
    target.SetInteger(value);
}

void ContentReader::ReadStruct(ValueRef target, const DataNode& data) {
    const Type& type = target.GetType();
    // The order of the forms matters. An object that reads itself takes the data whatever its
    // shape; a map or null goes by member names; then come the text forms, the single field and
    // last the list by position. Null sets no member, so the defaults stay.
    if (const auto readable = type.IsObject() ? As<IContentReadable>(target.GetObject()) : nullptr) {
        return readable->ReadContent(data, *this);
    }
    if (type.Name().starts_with("ListenerList")) return Read(target.Member(WiredField), data);
    // The class key is no member: whoever made the object has already used it to choose the type.
    if (data.IsMap() || data.IsNull()) return Fill(target, data, {ClassKey});
    if (TryReadColor(target, data) || TryParseText(target, type, data)) return;

    const std::vector<const Field*>& fields = type.Fields();
    // A wrapper such as a curve is written as the one thing that it holds.
    if (fields.size() == 1) return Read(fields[0]->Of(target), data);
    if (!data.IsList() || data.Items.size() > fields.size()) {
        data.Fail(Format("a {0} is a map, or a list of at most {1} values", type.Name(), fields.size()));
    }
    // Components that a short list leaves out then come from white, not from the former colour.
    // Other types keep what their remaining fields held.
    if (type == TypeOf<Color>()) target.As<Color>() = Color::White;
    for (int i = 0; i < data.Count(); ++i) {
        Read(fields[i]->Of(target), data.At(i));
        Remember(target, {fields[i]});
    }
}

void ContentReader::ReadHandle(ValueRef target, const DataNode& data) {
    const Type& wanted = target.GetType().Element();
    if (data.IsNull()) return target.Reset();
    // A type with its own Parse never gets as far as the lookup of nodes and assets when it is
    // written as text.
    if (TryParseText(target, wanted, data)) return;
    const bool namesAnother = CanLieInTemplate(wanted) || wanted.IsA(TypeOf<Asset>());
    // A text can stand for another object just where the wanted type may be a node, a component or
    // an asset. Other types, and data that is a list or a map, describe a new object in place.
    if (!data.IsScalar() || !namesAnother) return ReadRecord(target, data);

    // Nodes go before assets: one match is taken, several are an error, and none makes the text an
    // asset's path. For a type that cannot lie in a template the first search is skipped.
    const List<Ref<Object>> found = CanLieInTemplate(wanted) ? FindInTemplate(data, wanted) : List<Ref<Object>>();
    if (found.Count() > 1) data.Fail("'" + data.Text + "' names more than one node");
    target.SetObject(found.IsEmpty() ? LoadAsset(data, AssetQuery(wanted)) : found.First());
}

void ContentReader::ReadRecord(ValueRef target, const DataNode& data) {
    const Type& wanted = target.GetType().Element();
    const DataNode* name = data.Find(ClassKey);
    const Type& type = name ? FindClass(name->AsText(), *name, &wanted) : wanted;
    if (type.IsA(TypeOf<SceneObject>())) data.Fail("expected the name of a node with a " + type.Name());

    // What a constructor has put there is kept, with its defaults.
    Ref<Object> object = target.GetObject();
    // A named class may differ from that of the object already there, so it calls for a new one.
    // An asset is replaced as well, so that reading does not write into the one that the handle
    // held.
    if (!object || name || Is<Asset>(object)) object = type.NewObject();
    const Ref<Asset> asset = As<Asset>(object);
    // The record must be attached before Read, since Remember drops members of an object that has
    // none.
    if (!asset && !Is<IContentReadable>(object)) ContentRecord::Attach(*object, New<ContentRecord>());
    Read(ValueRef::OfObject(*object), data);
    // Runs after the members are read, even if some of them failed: Fill reports those mistakes
    // and does not throw them.
    if (asset) asset->OnLoaded();
    // Set last, so that an error thrown above leaves the handle as it was.
    target.SetObject(object);
}

void ContentReader::ReadItems(ValueRef target, const DataNode& data) {
    const Type& type = target.GetType();
    const bool isTuple = type.Kind() == TypeKind::Tuple;
    // A tuple has a fixed number of slots: they are overwritten from the front, and those beyond
    // the data keep their values.
    if (!isTuple) target.Reset();
    int count = 0;
    const auto add = [&](const auto& read) {
        if (isTuple && count == target.Count()) data.Fail(Format("at most {0} values fit here", count));
        if (type.Kind() != TypeKind::Set) return read(isTuple ? target.Item(count++) : target.AddItem());
        // An item of a set is read into a value of its own and added when complete, so that the
        // set takes it with its final content.
        const Value item(type.Element());
        read(item);
        target.Add(item);
    };
    for (const DataNode& item : ItemsOf(data)) {
        const Type& element = isTuple ? type.ArgumentType(0) : type.Element();
        // Without a "*", one item fills one slot. With it, a text such as "Leg*" that matches
        // three nodes adds three items.
        if (!element.IsHandle() || item.Text.find('*') == std::string::npos || !CanLieInTemplate(element.Element())) {
            add([&](ValueRef slot) { Read(slot, item); });
            continue;
        }
        const List<Ref<Object>> matches = FindInTemplate(item, element.Element());
        // No match is not yet an error: Read tries the text again as one value, and there "*" may
        // belong to an asset's path.
        if (matches.IsEmpty()) add([&](ValueRef slot) { Read(slot, item); });
        for (const Ref<Object>& match : matches) add([&](ValueRef slot) { slot.SetObject(match); });
    }
}

void ContentReader::ReadEntries(ValueRef target, const DataNode& data) {
    if (!data.IsMap() && !data.IsNull()) data.Fail("expected a map");
    target.Reset();
    for (const DataNode& entry : data.Items) {
        const Value key(target.GetType().Key());
        // The key goes through Read too, so it can be an enum or a number. Its node takes the
        // place of the entry, so that an error in the key names the right line.
        Read(key, DataNode::Scalar(entry.Key, entry));
        Read(target.GetOrAdd(key), entry);
    }
}

void ContentReader::AddHandler(ValueRef, const DataNode& call) {
    call.Fail("only a template can name handlers");
}

void ContentReader::Fill(ValueRef target, const DataNode& data, std::initializer_list<std::string_view> skippedKeys) {
    if (!data.IsMap() && !data.IsNull()) data.Fail("expected the members of a " + target.GetType().Name());
    for (const DataNode& entry : data.Items) {
        if (std::ranges::find(skippedKeys, entry.Key) != skippedKeys.end()) continue;
        // Each member is attempted alone, so a mistake costs that one and the next is still read.
        // The wrong shape above is thrown to the caller instead.
        Attempt(entry, [&] { SetMember(target, entry); });
    }
}

void ContentReader::SetMember(ValueRef target, const DataNode& entry) {
    const Type& type = target.GetType();
    const Field* field = type.FindField(entry.Key);
    // A static or read-only field does not end the search: a settable property found under the
    // same key is used in its place.
    if (field && !field->IsStatic() && !field->IsReadOnly()) {
        Read(field->Of(target), entry);
        // Comes after Read, so a member whose reading threw is not recorded as set.
        Remember(target, {field});
        if (currentObserver) currentObserver->OnMemberRead(type, field->Of(target), entry);
        return;
    }
    const Property property = type.FindProperty(entry.Key);
    if (!property.Setter) entry.Fail(type.Name() + " has no field or settable property '" + entry.Key + "'");
    // The setter is called once with a finished value. It starts out new, not from what the
    // property holds now, so members that a nested map leaves out do not keep their present
    // values.
    const Value value(property.Setter->ParameterType(0));
    Read(value, entry);
    property.Set(target, value);
    // The value is kept just for a property without a getter; with one, it can be asked of the
    // object later.
    Remember(target, {nullptr, property, property.Getter ? Value() : value});
    if (currentObserver) currentObserver->OnMemberRead(type, value, entry);
}

const Type& ContentReader::FindClass(std::string_view name, const DataNode& place, const Type* base) const {
    if (const Type* type = FindType(name, base)) return *type;
    std::string choices;
    // FindType gives null for an ambiguous name as well as for an unknown one; this second search
    // tells them apart. Each choice brings its own leading space, hence none after the colon
    // below.
    for (const Type* choice : FindTypes(name, base)) choices += " " + choice->FullName();
    if (!choices.empty()) place.Fail(Format("'{0}' can mean any of:{1}", name, choices));
    place.Fail(Format("there is no {0} class '{1}'", base ? base->Name() : "such", name));
}

Ref<Object> ContentReader::LoadAsset(const DataNode& path, const AssetQuery& query) {
    std::string text = path.AsText();
    // A final "*" repeats the last part: "units/Hero*" becomes "units/Hero/Hero", the asset "Hero"
    // in the bundle "units/Hero". Since this adds a slash, "Hero*" is no bare name below.
    if (text.ends_with('*')) {
        text.pop_back();
        text += "/" + Path::FileName(text);
    }
    const bool isBare = text.find('/') == std::string::npos;
    // A bare name is sought in the bundle of the file in which it was written, which need not be
    // the one being read.
    const std::string bundleName = isBare ? BundleOfFile(path.File()) : Path::FolderOf(text);
    const Ref<AssetBundle> bundle = AssetBundle::Require(bundleName, _bundle);
    Ref<Object> asset = bundle ? bundle->LoadAsset(Path::FileName(text), query) : nullptr;
    if (!asset) path.Fail(Format("there is no {0} '{1}'", query.TypeName(), path.Text));
    // Reported once the asset is found, and not for references within the same bundle.
    if (currentObserver && bundleName != _bundle) currentObserver->OnReference(_bundle, bundleName);
    return asset;
}

}  // namespace Engine
