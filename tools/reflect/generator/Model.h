// What the scan learns about the headers. Types are C++ text that is valid at global scope.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Reflect {

enum class Access { Public, Protected, Private };

/// How a value crosses a thunk.
enum class Passing { Nothing, Copy, Reference, ConstReference, Move, TextView, CString };

struct Use {
    std::string Type;
    Passing How = Passing::Nothing;
};

struct FieldModel {
    enum class Place { Offset, Reference, Static, Constant };

    std::string Name;
    std::string Type;
    std::string Marks;
    Access Visibility = Access::Public;
    Place Where = Place::Offset;
    bool IsReadOnly = false;
};

/// A method, a free function or a constructor.
struct FunctionModel {
    std::string Name;
    /// What follows `self->`, or the full name of a static one. Empty for a constructor.
    std::string Callee;
    std::string Marks;
    Access Visibility = Access::Public;
    bool IsStatic = false;
    /// An instance method declared `const`, or with a `const` twin.
    bool IsConst = false;
    Use Result;
    std::vector<Use> Parameters;
    int RequiredCount = 0;
};

/// A pure virtual method, with its types as declared.
struct AbstractMethod {
    std::string Name;
    std::string Result;
    std::vector<std::string> Parameters;
    std::string Qualifiers;
};

struct TypeModel {
    enum class Kind { Class, Enum, Namespace };

    Kind What = Kind::Class;
    std::string Name;
    std::string Marks;
    /// Of a namespace: each name with the type that it stands for.
    std::vector<std::pair<std::string, std::string>> Aliases;

    bool IsObject = false;
    bool IsAbstract = false;
    bool IsPolymorphic = false;
    bool IsTrivial = false;
    bool IsUnsigned = false;
    bool CanDestroy = false;
    bool CanCopy = false;
    bool CanAssign = false;

    std::vector<std::string> Arguments;
    std::vector<std::string> Bases;
    std::vector<FieldModel> Fields;
    std::vector<FunctionModel> Functions;
    /// Only for an interface that scripts may implement.
    std::vector<AbstractMethod> Interface;
    std::vector<std::pair<std::string, std::int64_t>> Enumerators;
};

/// One generated file.
struct UnitModel {
    /// Absolute paths.
    std::set<std::string> Includes;
    std::vector<TypeModel> Types;
};

/// By the absolute path of a folder of headers.
using Program = std::map<std::string, UnitModel>;

}  // namespace Reflect
