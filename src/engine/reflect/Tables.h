// The plain data in which generated code and `TypeOf` describe types to the registry.
#pragma once

#include <cstdint>
#include <span>
#include <typeinfo>

namespace Engine {

class Type;

enum class TypeKind : std::uint8_t {
    /// Not reflected: nothing can be done with it.
    Opaque,
    Void,
    Bool,
    Integer,
    Float,
    String,
    Enum,
    Class,
    Ref,
    Weak,
    Pointer,
    /// `std::optional`, `ListRef` and `MapRef`.
    Optional,
    /// `List` and `std::vector`.
    List,
    Set,
    Map,
    /// `std::pair`, `std::tuple` and `std::array`.
    Tuple,
    Callback,
    Task,
    /// `Value` itself.
    Any,
    /// Holds free functions and variables as static members.
    Namespace,
};

/// What a thunk can be asked, besides the members of a class, which are numbered from 0.
enum class Operation : int {
    Construct = -100,
    /// From `arguments[0]`, as are the next one and `Add`.
    CopyConstruct,
    Assign,
    Destroy,
    /// Gives a new `Object` that implements this interface through the `Receiver` in `arguments[0]`.
    MakeProxy,
    /// Appends the address of each item to the `std::vector<void*>` in `result`; for a map, of each key and value.
    Items,
    /// Writes an `int` to `result`.
    Count,
    /// Gives the item at the `int` in `arguments[0]`.
    At,
    /// Adds an item or a `Receiver`, or fills an optional. For a map, gives the value under that key.
    Add,
    /// Gives what an optional holds, or null.
    Target,
    /// Calls a callback with `arguments`, constructing its result in `result`.
    Invoke,
    /// Constructs a task that has not ended. `Add` ends it with a result, which `Target` gives.
    ConstructPending,
    /// Gives the value under the key in `arguments[0]` of a map, or null.
    Find,
    /// Removes the item at the `int` in `arguments[0]` of a list, or the key in `arguments[0]` of a map.
    Remove,
};

/// Does everything for one type, so that a type costs the compiler a single function. A result by value is
/// constructed in `result`; a result by reference is returned as an address.
using Thunk = void* (*)(int operation, void* self, void* const* arguments, void* result);
using TypeGetter = const Type& (*)();

struct Enumerator {
    const char* Name;
    std::int64_t Value;
};

namespace Tables {

enum TypeFlag : int {
    Unsigned = 1 << 0,
    UnderObject = 1 << 1,
    Abstract = 1 << 2,
    Copyable = 1 << 3,
    Trivial = 1 << 4,
    Shared = 1 << 5,
    Polymorphic = 1 << 6,
    Forwardable = 1 << 7,
};

enum MemberFlag : int {
    Public = 1 << 0,
    Protected = 1 << 1,
    Static = 1 << 2,
    ReadOnly = 1 << 3,
    /// The thunk returns the address of the result or the field.
    ByAddress = 1 << 4,
    /// A method that can be called on a constant object.
    Const = 1 << 5,
};

enum class Role : std::uint8_t { End, Base, Field, Method, Constructor, Enumerator, Alias };

struct MemberRow {
    Role What;
    const char* Name;
    int Flags;
    /// A field's offset or an enumerator's value; else the thunk's case for the fewest arguments, followed by one
    /// case for each default.
    std::int64_t Number;
    /// The type or the result, then the parameters.
    const TypeGetter* Signature;
    const char* Marks;
    std::uint8_t ParameterCount;
    std::uint8_t RequiredCount;
    std::uint32_t OutParameters;
};

struct TypeRow {
    TypeKind Kind;
    /// Of a pointer to the type. Null for a namespace.
    const std::type_info* PointerType;
    int Size;
    int Flags;
    Thunk Run;
    const TypeGetter* Arguments;
    int ArgumentCount;
    /// The rest is only for classes, enumerations and namespaces.
    const char* FullName;
    const MemberRow* Members;
    const char* Marks;
};

/// Makes the rows of one generated file known. They end with an `Opaque` one.
struct Unit {
    explicit Unit(const TypeRow* rows);

    const TypeRow* Rows;
    const Unit* Next;
};

/// The type that `row` describes, made on first use.
const Type& Describe(const TypeRow& row);
/// A class or enumeration by the `typeid` of a pointer to it; opaque when no generated file describes it.
const Type& Lookup(const std::type_info& pointerType);

/// Like `Lookup`, for any type that some reflected member mentions.
const Type& LookupMentioned(const std::type_info& pointerType);

[[noreturn]] void ThrowUnsupported(int operation);

}  // namespace Tables

}  // namespace Engine
