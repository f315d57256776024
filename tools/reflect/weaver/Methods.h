// Finds the methods of patchable classes in a file, from its tokens alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Reflect {

struct MethodParameter {
    /// Empty when it has none.
    std::string Name;
    /// Where a name would go.
    const char* End;
    /// A pack, `Args&&... args`, which is handed on element by element.
    bool IsPack = false;
};

/// Positions point into the text that was searched.
struct FoundMethod {
    /// The full name of the class, without template arguments.
    std::string Owner;
    /// As C++ spells it: `Open`, `operator==`, `operator Color`.
    std::string Name;
    /// The parameters' types, as written.
    std::string Signature;
    std::vector<MethodParameter> Parameters;
    /// For a member template, whose result cannot be asked of a call, for a friend, which is no member to call, and
    /// for a result written after the parameters.
    std::string Result;

    bool IsInClass = false;
    bool IsConstructor = false;
    /// False for one that is `= default` or `= delete`.
    bool IsWritten = true;
    bool IsDefaulted = false;
    /// Before the brace of a constructor's body; whether a list of initialisers comes first, and whether it hands the
    /// work to another constructor.
    const char* InitializersEnd = nullptr;
    bool HasInitializers = false;
    bool Delegates = false;
    bool IsStatic = false;
    /// A function defined in the class as its friend; it has no receiver.
    bool IsFriend = false;
    /// Its hook stays out of constant evaluation.
    bool IsConstexpr = false;
    bool NeverReturns = false;
    /// False for what a script cannot stand in for: consteval, deleted, C variadic arguments.
    bool CanHook = true;
    /// For a result that the body deduces, how it is written (`auto`, `const auto&`, `decltype(auto)`); else empty.
    std::string DeducedResult;

    /// Just inside the braces; null for a mere declaration.
    const char* BodyStart = nullptr;
    const char* BodyEnd = nullptr;
    bool IsCoroutine = false;
    bool GivesRoutine = false;
    /// Each `return` of the body itself, outside its lambdas.
    std::vector<const char*> Returns;
};

/// A class or structure of a patchable namespace, as far as its constructors go.
struct FoundClass {
    /// The full name, without template arguments.
    std::string Owner;
    std::string Name;
    /// At its closing brace.
    const char* BodyEnd = nullptr;
    /// Some constructor has a body, here or in a source.
    bool HasWrittenConstructor = false;
    /// The overload of the constructor that C++ gives it or that is defaulted, which the last member stands for; -1
    /// when there is none.
    int ConstructorSlot = -1;
};

std::vector<FoundMethod> FindMethods(std::string_view source);
/// Those defined in `source`, interfaces left out.
std::vector<FoundClass> FindClasses(std::string_view source);

}  // namespace Reflect
