// Owning values, and the conversions between types.
#include "engine/reflect/Value.h"

#include "engine/Core.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {
namespace {

bool IsNumeric(const Type& type) {
    return type.IsNumber() || type.Kind() == TypeKind::Bool || type.Kind() == TypeKind::Enum;
}

bool IsSequence(const Type& type) {
    return type.Kind() == TypeKind::List || type.Kind() == TypeKind::Set || type.Kind() == TypeKind::Tuple;
}

// Follows a Value inside a Value to the innermost one. The result points at what that one holds
// and owns nothing.
ValueRef Unboxed(ValueRef value) {
    return value.GetType().Kind() == TypeKind::Any ? Unboxed(*static_cast<Value*>(value.Address())) : value;
}

/// Builds the result aside, so that a failure leaves `target` as it was.
void AssignItems(ValueRef target, ValueRef source) {
    const Value result(target.GetType());
    if (target.GetType().Kind() == TypeKind::Map) {
        for (const auto& [key, value] : source.Entries()) result.GetOrAdd(key).Assign(value);
    } else if (target.GetType().Kind() == TypeKind::Tuple) {
        for (int i = 0; i < source.Count(); ++i) result.Item(i).Assign(source.Item(i));
    } else {
        for (const ValueRef item : source.Items()) result.Add(item);
    }
    target.Assign(result);
}

/// False when there is no conversion.
bool Convert(ValueRef target, ValueRef source) {
    const Type& to = target.GetType();
    const Type& from = source.GetType();
    // An empty source resets the target, whatever its type. An empty optional assigned to an int
    // ends here too, by way of its empty Target, and gives 0.
    if (!source) {
        target.Reset();
    } else if (IsNumeric(to) && IsNumeric(from)) {
        from.Kind() == TypeKind::Float ? target.SetDouble(source.AsDouble()) : target.SetInteger(source.AsInteger());
    } else if (to.Kind() == TypeKind::String && from.Kind() == TypeKind::String) {
        target.SetString(source.AsString());
    } else if (from.Kind() == TypeKind::Optional) {
        // The source's optional is opened before the target's is filled: an optional int of 5
        // going into an optional float is first assigned as a plain 5, which the next branch
        // converts to 5.0.
        target.Assign(source.Target());
    } else if (to.Kind() == TypeKind::Optional) {
        // The converted temporary lives until Run returns, which is long enough, since Add copies
        // it into the optional or into a new box.
        to.Run(Operation::Add, target.Address(), Value::Converted(source, to.Element()).Address());
    } else if (to.Kind() == TypeKind::Pointer && (from.Kind() == TypeKind::Class || from.IsHandle())) {
        // The pointer is aimed at the source's own value, not at a copy, so that value must
        // outlive its use. An empty handle gives a null pointer.
        const ValueRef pointee = from.IsHandle() ? source.Target() : source;
        *static_cast<void**>(target.Address()) = pointee ? pointee.AddressAs(to.Element()) : nullptr;
    } else if (to.IsHandle() && (from.IsHandle() || from.IsPolymorphic())) {
        target.SetObject(source.GetObject());
    } else if ((IsSequence(to) && IsSequence(from)) || (to.Kind() == TypeKind::Map && from.Kind() == TypeKind::Map)) {
        AssignItems(target, source);
    } else if (to.Kind() == TypeKind::Class && from.IsA(to)) {
        to.Run(Operation::Assign, target.Address(), source.AddressAs(to));
    } else {
        return false;
    }
    return true;
}

bool FieldsEqual(ValueRef a, ValueRef b) {
    return std::ranges::all_of(a.GetType().Fields(),
                               [&](const Field* field) { return field->Of(a).Equals(field->Of(b)); });
}

bool EntriesEqual(ValueRef a, ValueRef b) {
    // The order of entries does not count, only that each one has an equal partner.
    return std::ranges::is_permutation(a.Entries(), b.Entries(), [](const auto& left, const auto& right) {
        return left.Key.Equals(right.Key) && left.Value.Equals(right.Value);
    });
}

}  // namespace

void ValueRef::Assign(ValueRef source) const {
    source = Unboxed(source);
    const Type& type = GetType();
    // A Value takes whatever it is given, so this comes before any comparison or conversion of
    // types. The copy is finished before the old content goes, so the source may lie inside it.
    if (type.Kind() == TypeKind::Any) {
        *static_cast<Value*>(_address) = Value::CopyOf(source);
    } else if (source && type == source.GetType()) {
        type.Run(Operation::Assign, _address, source.Address());
    } else if (!Convert(*this, source)) {
        throw CastError("a " + source.GetType().Name() + " cannot become a " + type.Name());
    }
}

void ValueRef::Reset() const {
    GetType().Run(Operation::Assign, _address, Value(GetType()).Address());
}

bool ValueRef::Equals(ValueRef other) const {
    const ValueRef a = Unboxed(*this);
    const ValueRef b = Unboxed(other);
    const Type& left = a.GetType();
    const Type& right = b.GetType();
    // Has to come before the contents are read: two empty sides are equal, an empty and a filled
    // one are not.
    if (!a || !b) return !a && !b;
    if (IsNumeric(left) && IsNumeric(right)) {
        // One Float side is enough to compare as double, so an integer 1 equals 1.0 but not 1.5.
        // Without one, the integers are compared exactly.
        const bool isFloat = left.Kind() == TypeKind::Float || right.Kind() == TypeKind::Float;
        return isFloat ? a.AsDouble() == b.AsDouble() : a.AsInteger() == b.AsInteger();
    }
    if (left.IsHandle() && right.IsHandle()) return a.Target().Address() == b.Target().Address();
    // Numbers and handles are dealt with above. From here a filled List never equals a Tuple with
    // the same items, although Assign converts between them.
    if (left.Kind() != right.Kind()) return false;
    switch (left.Kind()) {
        case TypeKind::String: return a.AsString() == b.AsString();
        case TypeKind::Optional: return a.Target().Equals(b.Target());
        case TypeKind::List:
        case TypeKind::Tuple: return std::ranges::equal(a.Items(), b.Items(), &ValueRef::Equals);
        case TypeKind::Set: return std::ranges::is_permutation(a.Items(), b.Items(), &ValueRef::Equals);
        case TypeKind::Map: return EntriesEqual(a, b);
        case TypeKind::Callback: return *static_cast<Action<>*>(a.Address()) == *static_cast<Action<>*>(b.Address());
        case TypeKind::Class:
            // Only a copyable class is compared field by field; an instance of another class
            // equals nothing but itself.
            return left == right && (left.IsCopyable() ? FieldsEqual(a, b) : a.Address() == b.Address());
        default: return a.Address() == b.Address();
    }
}

Value::Value(const Type& type) {
    if (type.IsObject()) {
        *this = type.Construct({});
    } else if (type.Kind() != TypeKind::Void) {
        *this = Make(type, [&](void* storage) { type.Run(Operation::Construct, storage); });
    }
}

// A borrowed value is copied as a borrow of the same target with the same owner; only an owned one
// is duplicated.
Value::Value(const Value& other) : Value(other._owns ? CopyOf(other) : Borrow(other, other.Owner())) {}

Value::Value(Value&& other) noexcept
    : ValueRef(std::exchange<ValueRef>(other, {})),
      _owner(std::move(other._owner)),
      _owns(std::exchange(other._owns, false)) {}

// The parameter is already a separate value, so assigning a value to itself works. After the swap,
// its destructor releases what this one held.
Value& Value::operator=(Value other) noexcept {
    std::swap<ValueRef>(*this, other);
    std::swap(_owner, other._owner);
    std::swap(_owns, other._owns);
    return *this;
}

Value::~Value() {
    if (!_owns) return;
    _type->Run(Operation::Destroy, _address);
    FreeStorage()(_address);
}

Value Value::CopyOf(ValueRef source) {
    source = Unboxed(source);
    const Type& type = source.GetType();
    if (!source) return {};
    // An object is shared, not copied: the result borrows it and keeps it as its owner.
    if (Object* object = type.ObjectAt(source.Address())) return Borrow(source, object);
    return Make(type, [&](void* storage) { type.Run(Operation::CopyConstruct, storage, source.Address()); });
}

Value Value::Converted(ValueRef source, const Type& type) {
    // The kind Any goes the long way, because CopyOf unboxes its source and the result would no
    // longer be of that type.
    if (source && source.GetType() == type && type.Kind() != TypeKind::Any) return CopyOf(source);
    Value result(type);
    result.Assign(source);
    return result;
}

// Without an owner nothing here keeps the target alive, so it must outlive the value.
Value Value::Borrow(ValueRef target, Object* owner) {
    Value value;
    static_cast<ValueRef&>(value) = target;
    value._owner = Handle(owner);
    return value;
}

void* Value::Allocate(const Type& type) {
    return ::operator new(static_cast<std::size_t>(type.Size()));
}

// The storage must come from Allocate and already hold a constructed value, since the destructor
// destroys that value and then frees the storage. Make calls this last, so if construction throws,
// just the raw storage is freed.
Value Value::Adopt(const Type& type, void* storage) {
    Value value = Borrow({type, storage});
    value._owns = true;
    return value;
}

}  // namespace Engine
