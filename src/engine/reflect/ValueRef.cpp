// Reading and writing a value through its reflected type.
#include <cstring>
#include <set>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/Core.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {
namespace {

/// Handles have one layout whatever their target, and callbacks whatever their signature.
struct Unknown;
using AnyRef = Ref<Unknown>;
using AnyCallback = Base::Detail::CallbackBase;

// Mirrors the two fields of a weak handle, so that any of them can be read or written without
// knowing its target type. Pointer is the target as the element type sees it, while Link follows
// the root object, and the two addresses may differ.
struct AnyWeak {
    void* Pointer;
    WeakHandle Link;
};
static_assert(sizeof(AnyWeak) == sizeof(Weak<Object>));

// Copies the bytes out rather than reading through a cast pointer, so an enum or a bool can be
// read as an integer of the same size without breaking the aliasing rules. T must be trivially
// copyable.
template <class T>
T Load(const void* address) {
    T value;
    std::memcpy(static_cast<void*>(&value), address, sizeof(T));
    return value;
}

template <class Signed>
std::int64_t LoadInteger(const void* address, bool isUnsigned) {
    // The unsigned type has to come first, or the top bit would be taken for a sign: the byte 0xFF
    // gives 255 when unsigned and -1 when signed.
    return isUnsigned ? static_cast<std::int64_t>(Load<std::make_unsigned_t<Signed>>(address)) : Load<Signed>(address);
}

// Returns false and leaves the memory untouched when the value is out of range: 200 fits an
// unsigned byte but not a signed one.
template <class Signed>
bool StoreInteger(void* address, bool isUnsigned, std::int64_t value) {
    if (!(isUnsigned ? std::in_range<std::make_unsigned_t<Signed>>(value) : std::in_range<Signed>(value))) return false;
    // The cast keeps the bits even for an unsigned target: 200 is stored as 0xC8, which
    // LoadInteger reads back as 200.
    const auto narrow = static_cast<Signed>(value);
    std::memcpy(address, &narrow, sizeof(narrow));
    return true;
}

/// A view needs text that stays.
const std::string& Intern(std::string_view text) {
    // The set is never destroyed and its nodes never move, so views and c_str pointers into it
    // stay valid however many texts follow. Equal texts share one entry.
    static auto* const texts = new std::set<std::string, std::less<>>();
    return *texts->emplace(text).first;
}

// The addresses point at the container's own elements, so they hold only until it changes. For a
// map, keys and values alternate.
std::vector<void*> AddressesIn(ValueRef container) {
    std::vector<void*> addresses;
    container.GetType().Run(Operation::Items, container.Address(), nullptr, &addresses);
    return addresses;
}

// Lets a reflected method serve as a callback's receiver. The target is held weakly, so the
// subscription does not keep it alive; the method is held by reference and must outlive the
// receiver.
class MethodReceiver final : public Receiver {
public:
    MethodReceiver(Object& target, const Method& method) : _target(&target), _method(method) {}

    Value Receive(std::string_view, std::span<const ValueRef> arguments, const Type& result) override {
        // The strong handle keeps the target alive until the method returns, even if the method
        // drops the last other one.
        const Ref<Object> target = _target;
        if (!target) return Value(result);
        // Surplus callback arguments are dropped: a method with one parameter on a callback with
        // three gets just the first.
        const std::size_t count = std::min<std::size_t>(arguments.size(), _method.ParameterCount());
        const Value returned = _method.Invoke(ValueRef::OfObject(*target), arguments.first(count));
        return result.Kind() == TypeKind::Void ? Value() : Value::Converted(returned, result);
    }

private:
    Weak<Object> _target;
    const Method& _method;
};

}  // namespace

ValueRef ValueRef::OfObject(Object& object) {
    const Type& type = TypeOfObject(object);
    // The address has to be cast to match the type it is paired with, because the Object part need
    // not lie at the start of the whole object.
    return {type, type.CastFrom(&object)};
}

// An empty reference counts as void, so callers can ask for its kind without a null check.
const Type& ValueRef::GetType() const {
    return _type ? *_type : TypeOf<void>();
}

void ValueRef::Expect(bool fits, const char* wanted) const {
    if (!fits) throw CastError("a " + GetType().Name() + " is not " + wanted);
}

void* ValueRef::AddressAs(const Type& type) const {
    if (!_address) throw NullReferenceError("there is no " + type.Name());
    void* address = _type->Upcast(_address, type);
    // When the wanted type is not a base of the declared one, the search goes through the root
    // object, which also finds derived and sibling types.
    if (!address) address = type.CastFrom(_type->ObjectAt(_address));
    if (!address) throw CastError("a " + _type->Name() + " is not a " + type.Name());
    return address;
}

bool ValueRef::AsBool() const {
    // Going through a double keeps fractions true: 0.5 is not 0, whereas AsInteger would cut it
    // down to 0.
    return AsDouble() != 0;
}

std::int64_t ValueRef::AsInteger() const {
    const Type& type = GetType();
    if (type.Kind() == TypeKind::Float) {
        constexpr double Limit = 0x1p63;
        const double value = AsDouble();
        // The upper bound is exclusive because 2^63 is one more than the largest integer. Written
        // as a negation, the test also rejects NaN, for which both comparisons are false.
        if (!(value >= -Limit && value < Limit)) throw OverflowError("the number is outside the range of integers");
        return static_cast<std::int64_t>(value);
    }
    Expect(type.Kind() == TypeKind::Bool || type.Kind() == TypeKind::Integer || type.Kind() == TypeKind::Enum,
           "a number");
    switch (type.Size()) {
        case 1: return LoadInteger<std::int8_t>(_address, type.IsUnsigned());
        case 2: return LoadInteger<std::int16_t>(_address, type.IsUnsigned());
        case 4: return LoadInteger<std::int32_t>(_address, type.IsUnsigned());
        // Eight bytes are passed on as they are, so an unsigned value from 2^63 up appears
        // negative here. SetInteger writes the same bits back.
        default: return Load<std::int64_t>(_address);
    }
}

double ValueRef::AsDouble() const {
    // AsInteger calls back only for floats and this calls it only for the rest, so the two never
    // loop. Integers beyond 2^53 may be rounded.
    if (GetType().Kind() != TypeKind::Float) return static_cast<double>(AsInteger());
    return _type->Size() == sizeof(float) ? Load<float>(_address) : Load<double>(_address);
}

std::string_view ValueRef::AsString() const {
    Expect(GetType().Kind() == TypeKind::String, "text");
    // Size alone tells the three text types apart, so they must differ in size. The view returned
    // for an owned string points into it and lasts only until that string changes.
    if (_type->Size() == sizeof(std::string)) return *static_cast<std::string*>(_address);
    if (_type->Size() == sizeof(std::string_view)) return Load<std::string_view>(_address);
    const auto* text = Load<const char*>(_address);
    // A view must not be built from a null pointer, so null reads as empty text.
    return text ? text : "";
}

void ValueRef::SetBool(bool value) const {
    SetInteger(value);
}

void ValueRef::SetInteger(std::int64_t value) const {
    const Type& type = GetType();
    if (type.Kind() == TypeKind::Float) return SetDouble(static_cast<double>(value));
    // Reduces any number to 0 or 1 before the range check, so 256 becomes true instead of
    // overflowing a one-byte bool.
    if (type.Kind() == TypeKind::Bool) value = value != 0;
    Expect(type.Kind() == TypeKind::Bool || type.Kind() == TypeKind::Integer || type.Kind() == TypeKind::Enum,
           "a number");
    const bool fits = type.Size() == 1   ? StoreInteger<std::int8_t>(_address, type.IsUnsigned(), value)
                      : type.Size() == 2 ? StoreInteger<std::int16_t>(_address, type.IsUnsigned(), value)
                      : type.Size() == 4 ? StoreInteger<std::int32_t>(_address, type.IsUnsigned(), value)
                                         : StoreInteger<std::int64_t>(_address, false, value);
    if (!fits) throw OverflowError(std::to_string(value) + " does not fit in a " + type.Name());
}

void ValueRef::SetDouble(double value) const {
    if (GetType().Kind() != TypeKind::Float) {
        // Borrows the range check and the truncation of AsInteger: 3.9 is stored as 3, and NaN
        // throws.
        SetInteger(Of(value).AsInteger());
    } else if (_type->Size() == sizeof(float)) {
        *static_cast<float*>(_address) = static_cast<float>(value);
    } else {
        *static_cast<double*>(_address) = value;
    }
}

void ValueRef::SetString(std::string_view value) const {
    Expect(GetType().Kind() == TypeKind::String, "text");
    // Only a std::string keeps its own copy. Views and pointers would dangle once the caller's
    // text is gone, so they are given interned text.
    if (_type->Size() == sizeof(std::string)) {
        *static_cast<std::string*>(_address) = value;
    } else if (_type->Size() == sizeof(std::string_view)) {
        *static_cast<std::string_view*>(_address) = Intern(value);
    } else {
        *static_cast<const char**>(_address) = Intern(value).c_str();
    }
}

void ValueRef::SetFromText(std::string_view text) const {
    switch (GetType().Kind()) {
        case TypeKind::Bool: return SetBool(ParseBool(text));
        case TypeKind::Integer: return SetInteger(ParseInt64(text));
        // A float is parsed as a float, because rounding to double first and then to float can
        // give a different last bit.
        case TypeKind::Float: return SetDouble(_type->Size() == sizeof(float) ? ParseFloat(text) : ParseDouble(text));
        case TypeKind::Enum: return SetInteger(Detail::ParseEnum(*_type, text));
        case TypeKind::Optional: return EnsureTarget().SetFromText(text);
        // The text is kept as a string; nothing tries to read a number or a bool from it.
        case TypeKind::Any: return Assign(Value::From(std::string(text)));
        default: return SetString(text);
    }
}

std::string ValueRef::ToText() const {
    switch (GetType().Kind()) {
        case TypeKind::Void: return "";
        case TypeKind::Bool: return Base::ToText(AsBool());
        case TypeKind::Integer: return std::to_string(AsInteger());
        case TypeKind::Float:
            // Widening first could show digits the float never had: 0.1f as a double is about
            // 0.10000000149.
            return _type->Size() == sizeof(float) ? Base::ToText(Load<float>(_address)) : Base::ToText(AsDouble());
        case TypeKind::Enum: return Detail::EnumName(*_type, AsInteger());
        // An empty optional has an empty target, which counts as void and so gives empty text.
        case TypeKind::Optional: return Target().ToText();
        case TypeKind::Any: return static_cast<Value*>(_address)->ToText();
        default: return std::string(AsString());
    }
}

Ref<Object> ValueRef::GetObject() const {
    switch (GetType().Kind()) {
        case TypeKind::Ref: return static_cast<AnyRef*>(_address)->Root();
        case TypeKind::Weak: return static_cast<AnyWeak*>(_address)->Link.Held();
        case TypeKind::Pointer: return _type->Element().ObjectAt(Load<void*>(_address));
        case TypeKind::Any: return static_cast<Value*>(_address)->GetObject();
        case TypeKind::Void: return nullptr;
        default: Expect(_type->IsPolymorphic(), "an object"); return _type->ObjectAt(_address);
    }
}

void ValueRef::SetObject(const Ref<Object>& object) const {
    if (GetType().Kind() == TypeKind::Any) return Assign(Of(object));
    Expect(GetType().IsHandle(), "a handle");
    Object* root = object.Root();
    void* pointer = _type->Element().CastFrom(root);
    // Thrown before anything is written, so a failed assignment leaves the handle with its old
    // target.
    if (root && !pointer) throw CastError("a " + TypeOfObject(*root).Name() + " is not a " + _type->Element().Name());
    // Ref and weak handles store the cast pointer beside a handle to the root; a plain pointer
    // stores the address alone and does not keep the object alive.
    if (_type->Kind() == TypeKind::Ref) {
        *static_cast<AnyRef*>(_address) = AnyRef(static_cast<Unknown*>(pointer), Handle(root));
    } else if (_type->Kind() == TypeKind::Weak) {
        *static_cast<AnyWeak*>(_address) = {pointer, WeakHandle(root)};
    } else {
        *static_cast<void**>(_address) = pointer;
    }
}

ValueRef ValueRef::Target() const {
    if (GetType().Kind() == TypeKind::Any) return *static_cast<Value*>(_address);
    void* plain = nullptr;
    if (GetType().Kind() == TypeKind::Optional) {
        plain = _type->Run(Operation::Target, _address);
    } else {
        Expect(GetType().IsHandle(), "a handle");
        // The result carries the object's own type rather than the handle's declared one, so
        // Member also finds fields of derived types.
        if (Object* object = GetObject().Root()) return OfObject(*object);
        // A pointer that leads to no Object can still be followed, as the declared element type.
        if (_type->Kind() == TypeKind::Pointer) plain = Load<void*>(_address);
    }
    return plain ? ValueRef(_type->Element(), plain) : ValueRef();
}

ValueRef ValueRef::EnsureTarget() const {
    if (const ValueRef target = Target()) return target;
    if (_type->Kind() == TypeKind::Optional) {
        // The temporary Value lives until the end of this statement, long enough for Run to take
        // its content.
        _type->Run(Operation::Add, _address, Value(_type->Element()).Address());
    } else {
        // A weak handle or plain pointer would not keep the new object alive, so only a Ref may
        // create one.
        Expect(_type->Kind() == TypeKind::Ref, "able to own an object");
        SetObject(_type->Element().NewObject());
    }
    return Target();
}

ValueRef ValueRef::Member(std::string_view name) const {
    const ValueRef self = GetType().IsHandle() ? Target() : *this;
    const Field* field = self.GetType().FindField(name);
    if (!field) throw KeyError(self.GetType().Name() + " has no field '" + std::string(name) + "'");
    return field->Of(self);
}

int ValueRef::Count() const {
    int count = 0;
    switch (GetType().Kind()) {
        // A list reports its size directly through the last argument; sets and tuples are counted
        // by collecting their items, and maps by collecting their entries.
        case TypeKind::List: _type->Run(Operation::Count, _address, nullptr, &count); return count;
        case TypeKind::Map: return static_cast<int>(Entries().size());
        case TypeKind::Callback: return static_cast<AnyCallback*>(_address)->Count();
        default: return static_cast<int>(Items().size());
    }
}

ValueRef ValueRef::Item(int index) const {
    if (index < 0 || index >= Count()) ThrowBadIndex(index, Count());
    if (_type->Kind() != TypeKind::List) return Items()[index];
    return {_type->Element(), _type->Run(Operation::At, _address, &index), _isConst};
}

std::vector<ValueRef> ValueRef::Items() const {
    std::vector<ValueRef> items;
    if (GetType().Kind() == TypeKind::List) {
        const Type& element = _type->Element();
        for (int i = 0, count = Count(); i < count; ++i)
            items.emplace_back(element, _type->Run(Operation::At, _address, &i));
        return items;
    }
    Expect(GetType().Kind() == TypeKind::Set || GetType().Kind() == TypeKind::Tuple, "a list");
    for (void* address : AddressesIn(*this)) {
        // A tuple has one type argument for each position and a set has one in all, so the
        // position stops at the last: three items use 0, 1, 2 in a tuple of three and 0, 0, 0 in a
        // set.
        const int position = std::min(static_cast<int>(items.size()), _type->ArgumentCount() - 1);
        items.emplace_back(_type->ArgumentType(position), address);
    }
    return items;
}

ValueRef ValueRef::AddItem() const {
    Expect(GetType().Kind() == TypeKind::List, "a list");
    Add(Value(_type->Element()));
    // The new item is looked up again because the added Value was a separate one; the caller needs
    // the element inside the list.
    return Item(Count() - 1);
}

void ValueRef::Add(ValueRef item) const {
    Expect(GetType().Kind() == TypeKind::List || GetType().Kind() == TypeKind::Set, "a list");
    const Type& element = _type->Element();
    // An item of the exact type is borrowed to spare a conversion. The Value is named so that its
    // address stays valid during Run.
    const Value converted = item.GetType() == element ? Value::Borrow(item) : Value::Converted(item, element);
    _type->Run(Operation::Add, _address, converted.Address());
}

std::vector<ValueRef::Entry> ValueRef::Entries() const {
    Expect(GetType().Kind() == TypeKind::Map, "a map");
    const std::vector<void*> addresses = AddressesIn(*this);
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < addresses.size(); i += 2) {
        // Addresses 0 and 1 make the first entry, 2 and 3 the second. Keys are marked const, since
        // changing one in place would upset the map's lookup.
        entries.push_back({{_type->Key(), addresses[i], true}, {_type->Element(), addresses[i + 1]}});
    }
    return entries;
}

ValueRef ValueRef::GetOrAdd(ValueRef key) const {
    Expect(GetType().Kind() == TypeKind::Map, "a map");
    return {_type->Element(), _type->Run(Operation::Add, _address, Value::Converted(key, _type->Key()).Address())};
}

ValueRef ValueRef::Find(ValueRef key) const {
    Expect(GetType().Kind() == TypeKind::Map, "a map");
    void* found = _type->Run(Operation::Find, _address, Value::Converted(key, _type->Key()).Address());
    // A missing key gives an empty reference and adds nothing, unlike GetOrAdd. A value that is
    // found inherits this reference's constness.
    return found ? ValueRef(_type->Element(), found, _isConst) : ValueRef();
}

void ValueRef::RemoveAt(int index) const {
    Expect(GetType().Kind() == TypeKind::List, "a list");
    if (index < 0 || index >= Count()) ThrowBadIndex(index, Count());
    _type->Run(Operation::Remove, _address, &index);
}

bool ValueRef::Remove(ValueRef key) const {
    Expect(GetType().Kind() == TypeKind::Map, "a map");
    const Value converted = Value::Converted(key, _type->Key());
    // Looking first is what lets the result tell whether the key was there; the key is converted
    // once for both steps.
    if (!_type->Run(Operation::Find, _address, converted.Address())) return false;
    _type->Run(Operation::Remove, _address, converted.Address());
    return true;
}

void ValueRef::AddReceiver(const Ref<Receiver>& receiver) const {
    Expect(GetType().Kind() == TypeKind::Callback, "a callback");
    _type->Run(Operation::Add, _address, &*receiver);
}

void ValueRef::RemoveReceiver(const Ref<Receiver>& receiver) const {
    // Builds a second callback of the same type holding just this receiver and subtracts it, so
    // that matching is left to the callback's own operator.
    const Value unwanted(GetType());
    unwanted.AddReceiver(receiver);
    *static_cast<Action<>*>(_address) -= *static_cast<Action<>*>(unwanted.Address());
}

void ValueRef::AddMethod(Object& target, std::string_view name) const {
    Expect(GetType().Kind() == TypeKind::Callback, "a callback");
    const Type& type = TypeOfObject(target);
    // Type argument 0 is the result, hence the minus one. Counting down prefers the method that
    // takes the most arguments: a callback with two parameters tries 2, then 1, then 0.
    for (int count = _type->ArgumentCount() - 1; count >= 0; --count) {
        if (const Method* method = type.FindMethod(name, count))
            return AddReceiver(New<MethodReceiver>(target, *method));
    }
    throw KeyError(type.Name() + " has no method '" + std::string(name) + "' that fits the callback");
}

Value ValueRef::Invoke(std::span<const ValueRef> arguments) const {
    Expect(GetType().Kind() == TypeKind::Callback, "a callback");
    if (std::ssize(arguments) != _type->ArgumentCount() - 1)
        throw ArgumentError("wrong number of arguments for a callback");
    std::vector<Value> converted;
    std::vector<void*> addresses;
    for (const ValueRef given : arguments) {
        const Type& wanted = _type->ArgumentType(static_cast<int>(addresses.size()) + 1);
        // An argument that already fits is passed by its own address, uncopied; the others are
        // converted, and the vector owns the results until the call ends. The index is one higher
        // because type argument 0 is the result.
        addresses.push_back(given.GetType().IsA(wanted)
                                ? given.AddressAs(wanted)
                                : converted.emplace_back(Value::Converted(given, wanted)).Address());
    }
    const auto call = [&](void* result) { _type->RunWith(Operation::Invoke, _address, addresses.data(), result); };
    // Make supplies the storage that the call writes its result into; a void callback has none and
    // gets null.
    if (_type->Element().Kind() != TypeKind::Void) return Value::Make(_type->Element(), call);
    call(nullptr);
    return {};
}

}  // namespace Engine
