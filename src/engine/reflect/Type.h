// The run-time description of a type and of its members, and the ways to find one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/List.h"
#include "engine/reflect/Tables.h"
#include "engine/reflect/Value.h"

namespace Engine {

/// What was written in `MARK(...)` before a class or a member.
class Marked {
public:
    bool HasMark(std::string_view name) const;
    /// `MARK(Range(1, "a"))` gives `1` and `a` for "Range". Empty when the mark is missing.
    Base::List<std::string> MarkArguments(std::string_view name) const;

protected:
    const char* _marks = "";
};

class Member : public Marked {
public:
    /// As declared.
    std::string_view Name() const { return _row->Name; }
    /// The class that declares it.
    const Type& Owner() const { return *_owner; }
    bool IsPublic() const { return Has(Tables::Public); }
    bool IsProtected() const { return Has(Tables::Protected); }
    bool IsStatic() const { return Has(Tables::Static); }

    Member(const Type& owner, const Tables::MemberRow& row, Thunk thunk);

protected:
    bool Has(int flag) const { return (_row->Flags & flag) != 0; }
    void* SelfAddress(ValueRef self) const;

    const Type* _owner;
    const Tables::MemberRow* _row;
    Thunk _thunk;
};

class Field : public Member {
public:
    using Member::Member;

    const Type& GetType() const { return _row->Signature[0](); }
    /// Const, or a reference.
    bool IsReadOnly() const { return Has(Tables::ReadOnly); }
    /// The field inside `self`, which is of the owner class or one derived from it, or a handle to such a value.
    /// A static field needs no `self`.
    ValueRef Of(ValueRef self = {}) const;
    ValueRef Of(Base::Object& self) const { return Of(ValueRef::OfObject(self)); }
};

/// A method or a constructor. An override is listed only where its base is not public; calls are virtual.
class Method : public Member {
public:
    using Member::Member;

    const Type& ResultType() const { return _row->Signature[0](); }
    int ParameterCount() const { return _row->ParameterCount; }
    /// How many parameters have no default.
    int RequiredCount() const { return _row->RequiredCount; }
    /// Without const and reference.
    const Type& ParameterType(int index) const;
    /// Whether the parameter is a reference through which the method may write.
    bool IsOutParameter(int index) const { return (_row->OutParameters >> index & 1) != 0; }
    bool Takes(int count) const { return count >= RequiredCount() && count <= ParameterCount(); }
    /// Declared `const`, or has a `const` twin: it does not change its object.
    bool IsConst() const { return Has(Tables::Const); }

    /// Converts the arguments as `ValueRef::Assign` does. A reference result is borrowed, and so is a new object
    /// under `Object`, which the result keeps alive.
    Value Invoke(ValueRef self, std::span<const ValueRef> arguments = {}) const;

private:
    friend class Type;
};

/// A getter `X()`, with the setter `SetX(value)` if there is one.
struct Property {
    const Method* Getter = nullptr;
    const Method* Setter = nullptr;

    explicit operator bool() const { return Getter || Setter; }
    const Type& GetType() const;
    Value Get(ValueRef self) const;
    void Set(ValueRef self, ValueRef value) const;
};

/// There is one of these for each type, so they compare by address. All live until the program ends.
class Type : public Marked {
public:
    Type(const Type&) = delete;
    bool operator==(const Type& other) const { return this == &other; }

    TypeKind Kind() const { return _kind; }
    /// "HeroConfig"
    const std::string& Name() const { return _name; }
    /// "App::Config::HeroConfig"
    const std::string& FullName() const { return _fullName; }
    /// In bytes; tells `int` from `int64_t` and `float` from `double`.
    int Size() const { return _size; }
    bool IsUnsigned() const { return Has(Tables::Unsigned); }
    bool IsNumber() const { return _kind == TypeKind::Integer || _kind == TypeKind::Float; }
    bool IsHandle() const { return _kind == TypeKind::Ref || _kind == TypeKind::Weak || _kind == TypeKind::Pointer; }

    /// What a handle, an Optional, a List, a Set or a Task holds; the values of a Map.
    const Type& Element() const;
    const Type& Key() const;
    /// The parts of a Tuple; the result and then the parameters of a Callback; the type arguments of a class template.
    int ArgumentCount() const { return _argumentCount; }
    const Type& ArgumentType(int index) const;
    /// True for the Optionals `ListRef` and `MapRef`, whose copies share one value.
    bool IsShared() const { return Has(Tables::Shared); }

    /// The `typeid` of the type; null for a namespace, a built-in type, or one that no generated file describes.
    const std::type_info* TypeInfo() const;
    /// True for a class under `Object`.
    bool IsObject() const { return Has(Tables::UnderObject); }
    bool IsPolymorphic() const { return Has(Tables::Polymorphic); }
    bool IsAbstract() const { return Has(Tables::Abstract); }
    bool IsCopyable() const { return Has(Tables::Copyable); }
    /// True for numbers and for structures made only of such.
    bool IsTrivial() const { return Has(Tables::Trivial); }
    bool IsDefaultConstructible() const;
    /// The direct bases, in order.
    const std::vector<const Type*>& Bases() const;
    /// The same type, or one derived from it.
    bool IsA(const Type& base) const;
    /// Null when this is no `base`.
    void* Upcast(void* address, const Type& base) const;
    /// Null when `object` is not of this class or interface.
    void* CastFrom(Base::Object* object) const;
    /// The object that a value of this class or interface is part of; null when there is none.
    Base::Object* ObjectAt(void* address) const;

    /// All instance fields, inherited ones first, in declaration order.
    const std::vector<const Field*>& Fields() const;
    /// Those this class itself declares, static ones too.
    const std::vector<Field>& OwnFields() const;
    const std::vector<Method>& OwnMethods() const;
    const std::vector<Method>& Constructors() const;

    /// Also looks in the bases and at static fields. When no name matches exactly, a leading underscore and the case
    /// of the first letter are ignored. Null when there is none.
    const Field* FindField(std::string_view name) const;
    /// Every overload, the most derived class's first. Private methods are reflected where they can be handlers
    /// (in a component, with at most one parameter) and in patchable classes.
    std::vector<const Method*> FindMethods(std::string_view name) const;
    const Method* FindMethod(std::string_view name, int argumentCount) const;
    /// The case of the first letter is ignored. False when there is neither getter nor setter.
    Property FindProperty(std::string_view name) const;

    /// A new object of a class under `Object`, made by its default constructor. Throws when there is none.
    Base::Ref<Base::Object> NewObject() const;
    /// Uses the first constructor that takes that many arguments.
    Value Construct(std::span<const ValueRef> arguments) const;

    /// The values of an Enum, ascending.
    const std::vector<Enumerator>& Enumerators() const;
    /// Null when there is none. Names are case-sensitive.
    const Enumerator* FindEnumerator(std::string_view name) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;

    /// Runs one of the standard operations. For the registry and the script bindings.
    void* Run(Operation operation, void* self, void* argument = nullptr, void* result = nullptr) const;
    void* RunWith(Operation operation, void* self, void* const* arguments, void* result) const {
        return _thunk(static_cast<int>(operation), self, arguments, result);
    }
    /// True for an interface that a `Receiver` can implement.
    bool CanForward() const { return Has(Tables::Forwardable); }

private:
    friend class Registry;
    struct Members;

    Type() = default;
    bool Has(int flag) const { return (_flags & flag) != 0; }
    Members& GetMembers() const;
    const Method* DefaultConstructor() const;

    TypeKind _kind = TypeKind::Opaque;
    int _size = 0;
    int _flags = 0;
    Thunk _thunk = nullptr;
    const TypeGetter* _arguments = nullptr;
    int _argumentCount = 0;
    std::string _name;
    std::string _fullName;
    /// A namespace has one for each header that adds to it.
    std::vector<const Tables::TypeRow*> _rows;
    mutable Members* _members = nullptr;
};

/// By full name, with "::" or "." between its parts, or by any tail of it that only one type has; aliases count too.
/// With `base`, only types derived from it are considered. Null when there is none, or more than one.
const Type* FindType(std::string_view name, const Type* base = nullptr);
/// All that `FindType` would choose from.
std::vector<const Type*> FindTypes(std::string_view name, const Type* base = nullptr);
/// Null when the type is not reflected.
const Type* FindType(const std::type_info& type);
/// Every class, enumeration and namespace, sorted by full name.
const std::vector<const Type*>& AllTypes();
/// The most derived reflected class of `object`.
const Type& TypeOfObject(const Base::Object& object);

}  // namespace Engine
