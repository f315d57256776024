/*
 * Keeps callbacks by name in maps shared by the whole program, and sets object fields from loosely
 * typed values. Handlers form a list for each key and hear what is emitted, while a getter and a
 * setter are single and answer Get and Set. DBInt uses both sides under one key: its constructor
 * registers its accessors, and its assignments emit the old and new value to the handlers.
 */
#include "data/store/ViewModels.h"

#include "engine/reflect/JsonMapping.h"
#include "foundation/Static.h"

namespace Oxbow::DataCenter {

namespace {

Static<Map<std::string, List<Value>>> methods;
Static<Map<std::string, Value>> methods_get;
Static<Map<std::string, Value>> methods_set;

std::string InternalKey(const std::string& key) {
    return VMManager::EMIT_HEAD + key;
}

// VMBase binds a new callback for Off instead of keeping the one it gave to On, so handlers are
// matched by type and equality.
int IndexOf(const List<Value>& handlers, const Value& method) {
    return handlers.FindIndex(
        [&](const Value& other) { return other.GetType() == method.GetType() && other.Equals(method); });
}

int ParameterCount(const Value& method) {
    return method.GetType().ArgumentCount() - 1;
}

// The argument count is not compared here: EmitValues does that for each handler, while a getter
// must take none and a setter exactly what Set passes.
Value Call(const Value& method, const List<Value>& param) {
    return method.Invoke(std::vector<ValueRef>(param.begin(), param.end()));
}

}  // namespace

void VMManager::Off(const std::string& key) {
    methods->Remove(InternalKey(key));
}

void VMManager::AddMethod(const std::string& key, const Value& method) {
    List<Value>& handlers = methods->GetOrAdd(InternalKey(key));
    if (IndexOf(handlers, method) < 0) handlers.Add(method);
}

void VMManager::DelMethod(const std::string& key, const Value& method) {
    List<Value>* handlers = methods->Find(InternalKey(key));
    if (!handlers) return;
    if (const int index = IndexOf(*handlers, method); index >= 0) handlers->RemoveAt(index);
    // A list goes with its last handler, so a key in the map has at least one.
    if (handlers->IsEmpty()) Off(key);
}

void VMManager::EmitValues(const std::string& key, const List<Value>& param) {
    const std::string internalKey = InternalKey(key);
    const List<Value>* handlers = methods->Find(internalKey);
    if (!handlers) return;
    // The list is read again at every index, so a handler sees what earlier ones changed; a key whose last handler
    // went fails here.
    for (int index = handlers->Count() - 1; index >= 0; --index) {
        // Copied out, because the handler may take itself off the list while it runs. Going
        // downwards, if the last of three leaves during its call, index 1 is still the second; one
        // added meanwhile lands behind the index and waits for the next emit.
        const Value handler = (*methods)[internalKey][index];
        if (ParameterCount(handler) == param.Count()) Call(handler, param);
    }
}

void VMManager::SetMethod(const std::string& key, const Value& methodGet, const Value& methodSet) {
    methods_get->Set(InternalKey(key), methodGet);
    methods_set->Set(InternalKey(key), methodSet);
}

void VMManager::Del(const std::string& key) {
    methods_get->Remove(InternalKey(key));
    methods_set->Remove(InternalKey(key));
}

Value VMManager::Get(const std::string& key) {
    const Value getter = methods_get->GetOrDefault(InternalKey(key));
    return getter ? Call(getter, {}) : Value();
}

void VMManager::SetValues(const std::string& key, const List<Value>& param) {
    if (const Value setter = methods_set->GetOrDefault(InternalKey(key))) Call(setter, param);
}

DBInt::DBInt(int value, std::string emitKey) : _value(value), _key(std::move(emitKey)) {
    VMManager::On(_key, Callback<int()>(Bind(this, &DBInt::Get)), Action<int>(Bind(this, &DBInt::Set)));
}

bool DBInt::Equals(const Ref<Object>& other) const {
    const Ref<DBInt> number = As<DBInt>(other);
    return number && number->_value == _value;
}

int DBInt::Hash() const {
    constexpr int Spread = 397;
    return (_key.empty() ? 0 : static_cast<int>(std::hash<std::string>()(_key))) ^ (_value * Spread);
}

void Utility::DBUtils::SetValue(const Ref<Object>& cls, const std::string& key, ValueRef value) {
    const Field* field = TypeOfObject(*cls).FindField(key);
    if (field && field->IsPublic() && field->Name() == key) SetValue(cls, *field, value);
}

namespace {

/// What an untyped value holds.
ValueRef Held(ValueRef value) {
    while (value.GetType().Kind() == TypeKind::Any) value = *static_cast<Value*>(value.Address());
    return value;
}

/// A JSON scalar as its own type: a flag, a 64-bit integer, a double or a text; nothing for null.
Value AsItStands(const Json& value) {
    switch (value.Kind()) {
        case Json::Form::Bool: return Value::From(value.AsBool());
        case Json::Form::Integer: return Value::From(value.AsInt64());
        case Json::Form::Float: return Value::From(value.AsDouble());
        case Json::Form::String: return Value::From(value.AsString());
        default: return {};
    }
}

}  // namespace

void Utility::DBUtils::SetValue(const Ref<Object>& cls, const Field& field, ValueRef value) {
    const Type& type = field.GetType();
    const ValueRef target = field.Of(*cls);
    // Declared out here because `given` may refer to it until the final assignment.
    Value scalar;
    ValueRef given = Held(value);
    if (given.GetType() == TypeOf<Json>()) {
        const Json& json = given.As<Json>();
        if (json.IsArray() || json.IsObject()) {
            // Read into a fresh value first, so the field keeps its old content if ReadJson
            // throws.
            Value converted(type);
            ReadJson(json, converted);
            return target.Assign(converted);
        }
        scalar = AsItStands(json);
        given = scalar;
    }
    // A JSON 5 arrives as a 64-bit integer, which the exact type check below would refuse for an
    // int field, so these two types leave the conversion to Assign.
    if (type == TypeOf<int>() || type == TypeOf<float>()) return target.Assign(given);
    if (!given) return target.Reset();
    const bool handles = type.IsHandle() && given.GetType().IsHandle();
    if (!handles && given.GetType() != type) {
        throw CastError("a " + given.GetType().Name() + " cannot be set as a " + type.Name());
    }
    target.Assign(given);
}

}  // namespace Oxbow::DataCenter
