/*
 * Converts reflected values to JSON and fills them from it. Write and Reader::Read both switch on
 * the kind of type and come back to themselves for members, items and the targets of handles,
 * unless a converter named by an `EncodedBy` mark takes over. For classes both follow the same
 * SavedMembers list, worked out once for each type. Writing counts its depth to stop at cycles,
 * while reading tracks the path of the current member, which ReadJson puts into the error it
 * throws.
 */
#include "engine/reflect/JsonMapping.h"

#include <unordered_map>

#include "engine/Core.h"

namespace Engine {
namespace {

/// Objects that hold each other would otherwise be written for ever.
constexpr int DepthLimit = 64;

/// A field, or else a property.
struct SavedMember {
    std::string Name;
    const Field* Data = nullptr;
    Property Accessors;
    // From the member's own mark. When null, a converter marked on the member's type can still
    // apply.
    const Type* Converter = nullptr;
};

const Type* ConverterOf(const Marked& marked) {
    const List<std::string> name = marked.MarkArguments("EncodedBy");
    if (name.IsEmpty()) return nullptr;
    const Type* converter = FindType(name[0]);
    if (!converter) throw KeyError("there is no JSON converter '" + name[0] + "'");
    return converter;
}

std::string SavedName(const Member& member) {
    const List<std::string> name = member.MarkArguments("SavedAs");
    return name.IsEmpty() ? std::string(member.Name()) : name[0];
}

bool IsMarkedSaved(const Member& member) {
    return member.HasMark("Saved") || member.HasMark("SavedAs");
}

void CollectSavedGetters(const Type& type, std::vector<const Method*>& getters) {
    // Bases come first, and the check for duplicates below keeps a base that is reached along two
    // paths from being listed twice.
    for (const Type* base : type.Bases()) CollectSavedGetters(*base, getters);
    for (const Method& method : type.OwnMethods()) {
        if (IsMarkedSaved(method) && !std::ranges::count(getters, &method)) getters.push_back(&method);
    }
}

std::vector<SavedMember> FindSavedMembers(const Type& type) {
    std::vector<const Method*> getters;
    CollectSavedGetters(type, getters);
    // One `Saved` mark, or one marked getter, switches the whole class to saving marked members
    // only. `SavedAs` on a public field merely renames it: with public fields A and B, marking A
    // `SavedAs` still saves both, while marking it `Saved` drops B.
    const bool onlyMarked = !getters.empty() || std::ranges::any_of(type.Fields(), [](const Field* field) {
        return field->HasMark("Saved") || (field->HasMark("SavedAs") && !field->IsPublic());
    });

    std::vector<SavedMember> members;
    for (const Field* field : type.Fields()) {
        const TypeKind kind = field->GetType().Kind();
        const bool isData =
            kind != TypeKind::Callback && kind != TypeKind::Task && kind != TypeKind::Weak && kind != TypeKind::Pointer;
        // A mark outweighs both the kind of the field and its access; `NotSaved` counts only for
        // fields without a mark.
        if (IsMarkedSaved(*field) || (!onlyMarked && isData && field->IsPublic() && !field->HasMark("NotSaved"))) {
            members.push_back({SavedName(*field), field, {}, ConverterOf(*field)});
        }
    }
    for (const Method* getter : getters) {
        // The setter may be null, which ReadProperty allows for.
        members.push_back(
            {SavedName(*getter), nullptr, {getter, type.FindProperty(getter->Name()).Setter}, ConverterOf(*getter)});
    }
    return members;
}

const std::vector<SavedMember>& SavedMembers(const Type& type) {
    static auto* const known = new std::unordered_map<const Type*, std::vector<SavedMember>>();
    const auto found = known->find(&type);
    // The entry is added only after FindSavedMembers has returned, so an unknown converter, which
    // throws there, leaves no half-made list behind. Callers may keep the reference while nested
    // types are added, since the map does not move its elements.
    return found != known->end() ? found->second : known->emplace(&type, FindSavedMembers(type)).first->second;
}

Value CallConverter(const Type& converter, const char* name, ValueRef argument) {
    const Method* method = converter.FindMethod(name, 1);
    if (!method) throw KeyError("the JSON converter " + converter.Name() + " has no method " + name);
    // A static method needs no instance; otherwise a new converter is made for each call.
    const Value instance = method->IsStatic() ? Value() : Value(converter);
    return method->Invoke(instance, std::span(&argument, 1));
}

Json Write(ValueRef value, int depth, const Type* converter = nullptr);

Json WriteClass(ValueRef value, int depth) {
    if (value.GetType() == TypeOf<Json>()) return value.As<Json>();
    // Passing the converter on makes Write call it at once instead of coming back here.
    if (const Type* converter = ConverterOf(value.GetType())) return Write(value, depth, converter);
    JsonObject members;
    for (const SavedMember& member : SavedMembers(value.GetType())) {
        // A field is borrowed to avoid a copy, whereas the result of a getter has to live in
        // `item` until it is written.
        const Value item = member.Data ? Value::Borrow(member.Data->Of(value)) : member.Accessors.Get(value);
        members.Set(member.Name, Write(item, depth + 1, member.Converter));
    }
    return members;
}

Json WriteMap(ValueRef map, int depth) {
    JsonObject members;
    // An integer key 3 becomes the member name "3", which ReadMap turns back into a number.
    for (const auto& [key, value] : map.Entries()) members.Set(Write(key, depth).ToString(), Write(value, depth + 1));
    return members;
}

Json Write(ValueRef value, int depth, const Type* converter) {
    // Members, items and map values each add one level, handles none. Level 64 is still written
    // and level 65 throws.
    if (depth > DepthLimit)
        throw InvalidOperationError("a " + value.GetType().Name() + " is nested too deeply for JSON");
    if (converter) return CallConverter(*converter, "Write", value).As<Json>();
    const Type& type = value.GetType();
    switch (type.Kind()) {
        case TypeKind::Void: return {};
        case TypeKind::Bool: return value.AsBool();
        case TypeKind::Integer:
        case TypeKind::Enum: return value.AsInteger();
        // A float is passed at its own width, because 0.1f widened to a double is
        // 0.10000000149011612.
        case TypeKind::Float: return type.Size() == sizeof(float) ? Json(value.As<float>()) : Json(value.AsDouble());
        case TypeKind::String: return value.AsString();
        case TypeKind::Class: return WriteClass(value, depth);
        case TypeKind::Ref:
        case TypeKind::Weak:
        case TypeKind::Pointer:
        case TypeKind::Optional:
        case TypeKind::Any: return Write(value.Target(), depth);
        case TypeKind::Map: return WriteMap(value, depth);
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Tuple: {
            JsonArray items;
            for (const ValueRef item : value.Items()) items.Add(Write(item, depth + 1));
            return items;
        }
        default: throw CastError("a " + type.Name() + " cannot be written as JSON");
    }
}

Value Untyped(const Json& json) {
    switch (json.Kind()) {
        case Json::Form::Null: return {};
        case Json::Form::Bool: return Value::From(json.AsBool());
        case Json::Form::Integer: return Value::From(json.AsInt64());
        case Json::Form::Float: return Value::From(json.AsDouble());
        case Json::Form::String: return Value::From(json.AsString());
        // Arrays and objects have no type to be read into here, so they stay JSON.
        default: return Value::From(json);
    }
}

class Reader {
public:
    /// After a failure, the member that was being read.
    const std::string& Path() const { return _path; }

    void Read(const Json& json, ValueRef target, const Type* converter = nullptr) {
        const Type& type = target.GetType();
        // For a `Ref` the mark is looked up on the class it refers to, because the converter's
        // result replaces the handle itself instead of filling the object. This comes before the
        // test for null, so a converter is given nulls too.
        if (!converter) converter = ConverterOf(type.Kind() == TypeKind::Ref ? type.Element() : type);
        if (converter) return target.Assign(CallConverter(*converter, "Read", ValueRef::Of(json)));
        if (type == TypeOf<Json>()) return target.Assign(ValueRef::Of(json));
        if (type.Kind() == TypeKind::Any) return target.Assign(Untyped(json));
        // Null empties everything except a class held by value, which keeps its present contents.
        if (json.IsNull()) return type.Kind() == TypeKind::Class ? void() : target.Reset();

        switch (type.Kind()) {
            case TypeKind::Bool: return target.SetBool(json.AsBool());
            case TypeKind::Integer: return target.SetInteger(json.AsInt64());
            case TypeKind::Enum:
                return json.IsString() ? target.SetFromText(json.AsString()) : target.SetInteger(json.AsInt64());
            case TypeKind::Float:
                return target.SetDouble(type.Size() == sizeof(float) ? json.AsFloat() : json.AsDouble());
            // ToString, unlike a strict string read, also takes a number such as 5 and stores "5".
            case TypeKind::String: return target.SetString(json.ToString());
            case TypeKind::Class: return ReadClass(json, target);
            case TypeKind::Ref:
            case TypeKind::Optional: return Read(json, target.EnsureTarget());
            case TypeKind::Map: return ReadMap(json.AsObject(), target);
            case TypeKind::List:
            case TypeKind::Set:
            case TypeKind::Tuple: return ReadItems(json.AsArray(), target);
            // Weak handles and pointers end here unless the JSON is null, although Write follows
            // them.
            default: throw CastError("a " + type.Name() + " cannot be read from JSON");
        }
    }

private:
    void ReadPart(const std::string& name, const Json& json, ValueRef target, const Type* converter = nullptr) {
        const std::size_t length = _path.size();
        _path += (_path.empty() ? "" : ".") + name;
        Read(json, target, converter);
        // Reached only on success. An exception skips it and leaves the path at the member that
        // failed, such as "items.2.name".
        _path.resize(length);
    }

    void ReadClass(const Json& json, ValueRef target) {
        if (!json.IsObject()) throw CastError("a " + target.GetType().Name() + " must be an object");
        const std::vector<SavedMember>& members = SavedMembers(target.GetType());
        for (const SavedMember& member : members) {
            const Json* part = json.FindIgnoreCase(member.Name);
            if (!part || BelongsToAnother(json, *part, member, members)) continue;
            // A read-only field is passed over unless it is a `Ref`, whose object can still be
            // filled.
            if (member.Data && (!member.Data->IsReadOnly() || member.Data->GetType().Kind() == TypeKind::Ref)) {
                ReadPart(member.Name, *part, member.Data->Of(target), member.Converter);
            } else if (!member.Data) {
                ReadProperty(*part, target, member);
            }
        }
    }

    /// Where two members differ only in case, each takes only its own spelling.
    static bool BelongsToAnother(const Json& json, const Json& part, const SavedMember& member,
                                 const std::vector<SavedMember>& members) {
        // With members "id" and "ID" and a document that has only "ID", the search for "id" finds
        // that entry too, but it is an exact match for the other member, so "id" is left alone.
        return !json.ContainsKey(member.Name) &&
               std::ranges::any_of(members, [&](const SavedMember& other) { return json.Find(other.Name) == &part; });
    }

    void ReadProperty(const Json& json, ValueRef target, const SavedMember& member) {
        Value value = member.Accessors.Get(target);
        // A getter may give a reference into the target. With a setter, or when the reference is
        // const, the reading works on a copy; otherwise it fills the referenced value in place.
        // Starting from the present value keeps the parts that the document lacks.
        if (value.IsBorrowed() && (member.Accessors.Setter || value.IsConst())) value = Value::CopyOf(value);
        ReadPart(member.Name, json, value, member.Converter);
        if (member.Accessors.Setter) member.Accessors.Set(target, value);
    }

    void ReadMap(const JsonObject& members, ValueRef target) {
        target.Reset();
        for (const auto& [name, json] : members) {
            const Value key(target.GetType().Key());
            // The name is itself read as JSON text into the key type, so "12" can become the
            // integer 12, and a bad key is reported under its own name.
            ReadPart(name, name, key);
            ReadPart(name, json, target.GetOrAdd(key));
        }
    }

    void ReadItems(const JsonArray& items, ValueRef target) {
        target.Reset();
        const bool isTuple = target.GetType().Kind() == TypeKind::Tuple;
        for (int i = 0; i < items.Count(); ++i) {
            // A tuple's items exist already and are filled in place. For lists and sets an item is
            // read completely before it is added, so a set receives its final value.
            const Value item = isTuple ? Value::Borrow(target.Item(i)) : Value(target.GetType().Element());
            ReadPart(std::to_string(i), items[i], item);
            if (!isTuple) target.Add(item);
        }
    }

    std::string _path;
};

}  // namespace

Json WriteJson(ValueRef value) {
    // Without this step, a reference to a base class would save only the members of that base.
    Object* object = value.GetType().ObjectAt(value.Address());
    return Write(object ? ValueRef::OfObject(*object) : value, 0);
}

void ReadJson(const Json& json, ValueRef target) {
    Object* object = target.GetType().ObjectAt(target.Address());
    // Declared outside the try block because the handler needs its path. Members read before a
    // failure keep their new values.
    Reader reader;
    try {
        reader.Read(json, object ? ValueRef::OfObject(*object) : target);
    } catch (const Error& error) {
        throw FormatError("JSON" + (reader.Path().empty() ? "" : " at '" + reader.Path() + "'") + ": " + error.what());
    }
}

}  // namespace Engine
