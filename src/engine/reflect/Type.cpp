/*
 * Turns the rows of generated code into lists of members and carries out field access, calls,
 * construction and casts on them. The first question about a type's bases or members builds its
 * Members from its rows, and later ones reuse them. A Field or Method keeps its row and the type's
 * thunk; it finds the object with SelfAddress, then adds an offset or calls the thunk with a case
 * number. Searches by name start at the type and go on to its bases. Casts to a base follow the
 * listed bases, while the other casts rely on the C++ runtime.
 */
#include "engine/reflect/Type.h"

#include <cxxabi.h>

#include <cstring>

#include "base/Text.h"
#include "engine/Core.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {
namespace {

using Tables::Role;

/// What follows the mark's name on its line: nothing, or its arguments in brackets.
std::optional<std::string_view> FindMark(std::string_view marks, std::string_view name) {
    while (!marks.empty()) {
        const std::string_view line = marks.substr(0, marks.find('\n'));
        // The last line may have no newline after it, so the length is capped at what is left.
        marks.remove_prefix(std::min(marks.size(), line.size() + 1));
        if (!line.starts_with(name)) continue;
        const std::string_view rest = line.substr(name.size());
        // The name must end here, or "Range" would also match a line "RangeMax(5)". For "Range(1,
        // 2)" the result is "(1, 2)".
        if (rest.empty() || rest.front() == '(') return rest;
    }
    return std::nullopt;
}

// Drops one leading underscore from each name and ignores the case of the first letter that
// remains. "_maxHealth" equals "MaxHealth" but not "maxhealth". A name that is empty or only an
// underscore equals nothing, which also keeps the access to the first letter valid.
bool EqualsLoosely(std::string_view a, std::string_view b) {
    if (a.starts_with('_')) a.remove_prefix(1);
    if (b.starts_with('_')) b.remove_prefix(1);
    return !a.empty() && !b.empty() && std::tolower(a[0]) == std::tolower(b[0]) && a.substr(1) == b.substr(1);
}

// Depth first, with a class's own fields before those of its bases, so a derived field hides one
// of the same name further up.
template <class Test>
const Field* FindFieldWhere(const Type& type, Test matches) {
    for (const Field& field : type.OwnFields()) {
        if (matches(field.Name())) return &field;
    }
    for (const Type* base : type.Bases()) {
        if (const Field* field = FindFieldWhere(*base, matches)) return field;
    }
    return nullptr;
}

// The casts are unchecked: the argument must be the typeid of a pointer to a class.
const abi::__class_type_info* ClassInfo(const std::type_info& pointerType) {
    return static_cast<const abi::__class_type_info*>(
        static_cast<const abi::__pointer_type_info&>(pointerType).__pointee);
}

/// `dynamic_cast` between classes that are known only at run time.
void* DynamicCast(void* address, const std::type_info& fromPointer, const std::type_info& toPointer) {
    // In the C++ ABI this value means that nothing is known about how the two classes are related,
    // so the runtime searches the whole object.
    constexpr std::ptrdiff_t UnknownOffset = -1;
    // The runtime call reads the object's virtual table, so it must not see a null address, and
    // the source class must be polymorphic.
    if (!address || fromPointer == toPointer) return address;
    return abi::__dynamic_cast(address, ClassInfo(fromPointer), ClassInfo(toPointer), UnknownOffset);
}

}  // namespace

bool Marked::HasMark(std::string_view name) const {
    return FindMark(_marks, name).has_value();
}

List<std::string> Marked::MarkArguments(std::string_view name) const {
    const std::string_view text = FindMark(_marks, name).value_or("");
    // Covers a missing mark, a mark without brackets and empty brackets "()".
    if (text.size() <= 2) return {};
    List<std::string> arguments{""};
    int depth = 0;
    bool isQuoted = false;
    for (const char letter : text.substr(1, text.size() - 2)) {
        if (letter == '"') isQuoted = !isQuoted;
        // Brackets inside quotes do not count. A comma splits only outside quotes and inner
        // brackets, so (1, "a,b", Vec(2, 3)) gives three arguments: 1, then a,b and then Vec(2,
        // 3).
        if (!isQuoted) depth += (letter == '(') - (letter == ')');
        if (letter == ',' && depth == 0 && !isQuoted) {
            arguments.Add("");
        } else {
            arguments.Last() += letter;
        }
    }
    // Spaces go first, so that the quotes are at the ends when the second trim looks for them.
    return arguments.Select([](const std::string& argument) { return Strings::Trim(Strings::Trim(argument), "\""); });
}

Member::Member(const Type& owner, const Tables::MemberRow& row, Thunk thunk)
    : _owner(&owner), _row(&row), _thunk(thunk) {
    _marks = row.Marks;
}

void* Member::SelfAddress(ValueRef self) const {
    if (IsStatic() || _row->What == Role::Constructor) return nullptr;
    // A handle or an optional is replaced by what it holds. If it holds nothing, the check below
    // throws instead of passing a null object to the thunk.
    if (self.GetType().IsHandle() || self.GetType().Kind() == TypeKind::Optional) self = self.Target();
    if (!self) throw NullReferenceError(_owner->Name() + "::" + _row->Name + " was used without an object");
    // The owner may be a base of the value's type, and its part need not start at the same
    // address.
    return self.AddressAs(*_owner);
}

ValueRef Field::Of(ValueRef self) const {
    void* owner = SelfAddress(self);
    // A field flagged ByAddress has no usable offset, so the thunk gives its address. Otherwise
    // Number is the offset in bytes from the start of the owner's part.
    void* address = Has(Tables::ByAddress) ? _thunk(static_cast<int>(_row->Number), owner, nullptr, nullptr)
                                           : static_cast<char*>(owner) + _row->Number;
    return {GetType(), address, IsReadOnly()};
}

const Type& Method::ParameterType(int index) const {
    if (index < 0 || index >= ParameterCount()) ThrowBadIndex(index, ParameterCount());
    // The first entry of the signature is the result, so parameter 0 is entry 1.
    return _row->Signature[index + 1]();
}

// Brings each argument to the address of a value of the parameter's type, then calls the thunk
// case for that number of arguments. The type of the result decides whether it is built in a new
// Value or borrowed.
Value Method::Invoke(ValueRef self, std::span<const ValueRef> arguments) const {
    const int count = static_cast<int>(arguments.size());
    if (!Takes(count)) {
        throw ArgumentError(_owner->Name() + "::" + _row->Name + " does not take " + std::to_string(count) +
                            " arguments");
    }
    std::vector<Value> converted;
    std::vector<void*> addresses;
    for (int i = 0; i < count; ++i) {
        const Type& wanted = ParameterType(i);
        const ValueRef given = arguments[i];
        if (given.GetType() == wanted) {
            // The caller's own value is passed on, so what the method writes through a reference
            // reaches the caller.
            addresses.push_back(given.Address());
        } else if (wanted.Kind() == TypeKind::Class && given.GetType().Kind() != TypeKind::Any) {
            // A class argument is not converted: a handle is opened and the address is moved to
            // the part that the parameter expects.
            addresses.push_back((given.GetType().IsHandle() ? given.Target() : given).AddressAs(wanted));
        } else {
            // Converted arguments live in this vector until the method has returned.
            addresses.push_back(converted.emplace_back(Value::Converted(given, wanted)).Address());
        }
    }

    void* const owner = SelfAddress(self);
    // There is one case for each permitted number of arguments. With Number 7 and one required
    // parameter, a call with one argument runs case 7 and one with three arguments runs case 9.
    const int number = static_cast<int>(_row->Number) + count - RequiredCount();
    const auto call = [&](void* result) { return _thunk(number, owner, addresses.data(), result); };
    if (_row->What == Role::Constructor) {
        if (!_owner->IsObject()) return Value::Make(*_owner, call);
        // For a class under Object the thunk returns the address of a new object instead of
        // building it in a result buffer. The handle takes it over, and the returned Value holds
        // on to it.
        const Handle object(static_cast<Object*>(call(nullptr)), Handle::Adopt{});
        return Value::Borrow(ValueRef::OfObject(*object.Held()), object.Held());
    }
    const Type& result = ResultType();
    if (Has(Tables::ByAddress)) {
        const ValueRef target(result, call(nullptr), Has(Tables::ReadOnly));
        // The reference may be to an argument that is about to go.
        const bool isTemporary = std::ranges::count(converted, target.Address(), &Value::Address) > 0;
        // The copy is made while the converted arguments still exist; they are destroyed on
        // return.
        return isTemporary ? Value::CopyOf(target) : Value::Borrow(target);
    }
    if (result.Kind() != TypeKind::Void) return Value::Make(result, call);
    // A void method has nowhere to put a result, so the caller gets an empty Value.
    call(nullptr);
    return {};
}

const Type& Property::GetType() const {
    // Needs a property that has a getter or a setter.
    return Getter ? Getter->ResultType() : Setter->ParameterType(0);
}

Value Property::Get(ValueRef self) const {
    if (!Getter) throw InvalidOperationError("the property cannot be read");
    return Getter->Invoke(self);
}

void Property::Set(ValueRef self, ValueRef value) const {
    if (!Setter) throw InvalidOperationError("the property cannot be set");
    Setter->Invoke(self, std::span(&value, 1));
}

// Built once for each type that has rows and then kept. BaseCases runs parallel to Bases and holds
// the thunk case that converts to that base. AllFields points into Fields here and in the bases,
// so those vectors must not grow afterwards.
struct Type::Members {
    std::vector<const Type*> Bases;
    std::vector<int> BaseCases;
    std::vector<Field> Fields;
    std::vector<const Field*> AllFields;
    std::vector<Method> Methods;
    std::vector<Method> Constructors;
    std::vector<Enumerator> Enumerators;

    void Add(const Type& owner, const Tables::MemberRow& row, Thunk thunk) {
        switch (row.What) {
            case Role::Base:
                Bases.push_back(&row.Signature[0]());
                BaseCases.push_back(static_cast<int>(row.Number));
                break;
            case Role::Field: Fields.emplace_back(owner, row, thunk); break;
            case Role::Method: Methods.emplace_back(owner, row, thunk); break;
            case Role::Constructor: Constructors.emplace_back(owner, row, thunk); break;
            case Role::Enumerator:
                // Keeps the values ascending, and equal ones in the order of their rows. Rows B=2,
                // A=1, C=2 end as A, B, C.
                Enumerators.insert(std::ranges::upper_bound(Enumerators, row.Number, {}, &Enumerator::Value),
                                   {row.Name, row.Number});
                break;
            // Aliases are the registry's business and are no members of the type.
            default: break;
        }
    }
};

Type::Members& Type::GetMembers() const {
    static Members none;
    // Types without rows, such as built-in ones, share one empty set.
    if (_rows.empty()) return none;
    if (_members) return *_members;

    // Stored before the rows are read, so a call that comes back for the same type meanwhile gets
    // this object and does not build a second one.
    Members& members = *(_members = new Members());
    for (const Tables::TypeRow* table : _rows) {
        for (const Tables::MemberRow* row = table->Members; row->What != Role::End; ++row)
            members.Add(*this, *row, table->Run);
    }
    for (const Type* base : members.Bases) {
        // The counts of the root are bookkeeping, not data of the class.
        if (base->FullName() == "Base::Object") continue;
        for (const Field* field : base->Fields()) {
            // A base reached by two paths gives its fields only once.
            if (!std::ranges::count(members.AllFields, field)) members.AllFields.push_back(field);
        }
    }
    // Pointers are taken only now, when Fields has its final size; growing it would leave them
    // dangling.
    for (const Field& field : members.Fields) {
        if (!field.IsStatic()) members.AllFields.push_back(&field);
    }
    return members;
}

// clang-format off
const std::vector<const Type*>& Type::Bases() const { return GetMembers().Bases; }
const std::vector<const Field*>& Type::Fields() const { return GetMembers().AllFields; }
const std::vector<Field>& Type::OwnFields() const { return GetMembers().Fields; }
const std::vector<Method>& Type::OwnMethods() const { return GetMembers().Methods; }
const std::vector<Method>& Type::Constructors() const { return GetMembers().Constructors; }
const std::vector<Enumerator>& Type::Enumerators() const { return GetMembers().Enumerators; }
const Type& Type::Element() const { return ArgumentType(0); }
// For a map the values are argument 0 and the keys argument 1.
const Type& Type::Key() const { return ArgumentType(1); }
// clang-format on

const Type& Type::ArgumentType(int index) const {
    if (index < 0 || index >= _argumentCount) throw CastError(_fullName + " holds no other type");
    return _arguments[index]();
}

bool Type::IsA(const Type& base) const {
    return *this == base || std::ranges::any_of(Bases(), [&](const Type* parent) { return parent->IsA(base); });
}

// Tries the bases in order and goes up through each, letting the thunk move the address at every
// step. For a class with bases A and B and the target B, the path through A ends in null and the
// second one gives the address.
void* Type::Upcast(void* address, const Type& base) const {
    if (*this == base || !address) return address;
    const Members& members = GetMembers();
    for (std::size_t i = 0; i < members.Bases.size(); ++i) {
        void* part = members.Bases[i]->Upcast(_thunk(members.BaseCases[i], address, nullptr, nullptr), base);
        if (part) return part;
    }
    return nullptr;
}

const std::type_info* Type::TypeInfo() const {
    if (_rows.empty() || !_rows[0]->PointerType) return nullptr;
    // Rows hold the typeid of a pointer, and its ABI record leads to the typeid of the class.
    return static_cast<const abi::__pointer_type_info*>(_rows[0]->PointerType)->__pointee;
}

void* Type::CastFrom(Object* object) const {
    // A run-time cast, so it also reaches an interface that is not itself under Object.
    return IsPolymorphic() ? DynamicCast(object, typeid(Object*), *_rows[0]->PointerType) : nullptr;
}

Object* Type::ObjectAt(void* address) const {
    // Under Object the listed bases lead there. An interface has no such path, so the runtime must
    // look at the whole object behind it.
    if (IsObject()) return static_cast<Object*>(Upcast(address, TypeOf<Object>()));
    return IsPolymorphic() ? static_cast<Object*>(DynamicCast(address, *_rows[0]->PointerType, typeid(Object*)))
                           : nullptr;
}

const Field* Type::FindField(std::string_view name) const {
    // The exact search covers all bases before the loose one begins. With _speed in the class and
    // speed in its base, "speed" finds the one in the base.
    const Field* exact = FindFieldWhere(*this, [&](std::string_view declared) { return declared == name; });
    return exact ? exact
                 : FindFieldWhere(*this, [&](std::string_view declared) { return EqualsLoosely(declared, name); });
}

std::vector<const Method*> Type::FindMethods(std::string_view name) const {
    std::vector<const Method*> found;
    for (const Method& method : OwnMethods()) {
        if (method.Name() == name) found.push_back(&method);
    }
    for (const Type* base : Bases()) std::ranges::copy(base->FindMethods(name), std::back_inserter(found));
    return found;
}

const Method* Type::FindMethod(std::string_view name, int argumentCount) const {
    // Only the number of arguments counts, not their types. Parameters with defaults may be left
    // out.
    for (const Method* method : FindMethods(name)) {
        if (method->Takes(argumentCount)) return method;
    }
    return nullptr;
}

Property Type::FindProperty(std::string_view name) const {
    if (name.empty()) return {};
    std::string getter(name);
    // "health" looks for Health() and SetHealth(value). The empty name was turned away above, so
    // there is a first letter.
    getter[0] = static_cast<char>(std::toupper(getter[0]));
    Property property{FindMethod(getter, 0), nullptr};
    // A method that returns nothing is no getter, even when its name fits.
    if (property.Getter && property.Getter->ResultType().Kind() == TypeKind::Void) property.Getter = nullptr;
    for (const Method* setter : FindMethods("Set" + getter)) {
        if (!setter->Takes(1)) continue;
        // A setter that takes just what the getter returns wins at once; otherwise the first one
        // that accepts a single argument is kept. With int Speed(), SetSpeed(string) and
        // SetSpeed(int), the last is chosen.
        if (property.Getter && setter->ParameterType(0) == property.Getter->ResultType())
            return {property.Getter, setter};
        if (!property.Setter) property.Setter = setter;
    }
    return property;
}

const Method* Type::DefaultConstructor() const {
    // A constructor whose parameters all have defaults counts too.
    const auto found = std::ranges::find(Constructors(), 0, &Method::RequiredCount);
    return found == Constructors().end() ? nullptr : &*found;
}

bool Type::IsDefaultConstructible() const {
    // Kinds other than classes are judged by whether they can be copied.
    return _kind == TypeKind::Class ? DefaultConstructor() != nullptr : IsCopyable();
}

Ref<Object> Type::NewObject() const {
    if (!IsObject()) throw CastError(_fullName + " is no class under Object");
    return Construct({}).Owner();
}

Value Type::Construct(std::span<const ValueRef> arguments) const {
    for (const Method& constructor : Constructors()) {
        // The first constructor that fits the number of arguments is used; their types play no
        // part in the choice.
        if (constructor.Takes(static_cast<int>(arguments.size()))) return constructor.Invoke({}, arguments);
    }
    throw ArgumentError(_fullName + " has no constructor that takes " + std::to_string(arguments.size()) +
                        " arguments");
}

const Enumerator* Type::FindEnumerator(std::string_view name) const {
    const auto found = std::ranges::find_if(Enumerators(), [&](const Enumerator& item) { return item.Name == name; });
    return found == Enumerators().end() ? nullptr : &*found;
}

const Enumerator* Type::FindEnumerator(std::int64_t value) const {
    // When several names share the value, the one whose row came first is given.
    const auto found = std::ranges::find(Enumerators(), value, &Enumerator::Value);
    return found == Enumerators().end() ? nullptr : &*found;
}

void* Type::Run(Operation operation, void* self, void* argument, void* result) const {
    // Enumerations are handled as plain bytes: construction clears them, destruction does nothing,
    // and any other operation copies from the argument, which must then not be null.
    if (_kind == TypeKind::Enum) {
        if (operation == Operation::Destroy) return self;
        return operation == Operation::Construct ? std::memset(self, 0, _size) : std::memmove(self, argument, _size);
    }
    if (_kind == TypeKind::Class && operation == Operation::Construct) {
        const Method* constructor = DefaultConstructor();
        // Objects under Object are created by the thunk itself and cannot be built in memory that
        // the caller supplies.
        if (!constructor || IsObject()) throw InvalidOperationError(_fullName + " cannot be made without arguments");
        // Number is the case with the fewest arguments, here none. The memory to build in goes in
        // as the result, not as the object.
        return _thunk(static_cast<int>(constructor->_row->Number), nullptr, nullptr, self);
    }
    const bool copies = operation == Operation::CopyConstruct || operation == Operation::Assign;
    if (!_thunk || (copies && !IsCopyable())) throw InvalidOperationError(_fullName + " is not a reflected value type");
    // The address of the single pointer serves as an array of one argument. Operations that need
    // more go through RunWith.
    return _thunk(static_cast<int>(operation), self, &argument, result);
}

}  // namespace Engine
