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
};

/// Positions point into the text that was searched.
struct FoundMethod {
    /// The full name of the class, without template arguments.
    std::string Owner;
    std::string Name;
    /// The parameters' types, as written.
    std::string Signature;
    std::vector<MethodParameter> Parameters;
    /// Only for a member template, whose result cannot be asked of a call.
    std::string Result;

    bool IsInClass = false;
    bool IsConstructor = false;
    bool IsStatic = false;
    /// False for what a script cannot stand in for: constexpr, noexcept, variadic, deduced result...
    bool CanHook = true;

    /// Just inside the braces; null for a mere declaration.
    const char* BodyStart = nullptr;
    const char* BodyEnd = nullptr;
    bool IsCoroutine = false;
    bool GivesRoutine = false;
    /// Each `return` of the body itself, outside its lambdas.
    std::vector<const char*> Returns;
};

std::vector<FoundMethod> FindMethods(std::string_view source);

}  // namespace Reflect
