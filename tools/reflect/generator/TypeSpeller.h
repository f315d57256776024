// Decides which C++ types the registry can express, and writes them.
#pragma once

#include <clang/AST/DeclCXX.h>
#include <clang/Sema/Sema.h>

#include <optional>
#include <unordered_map>

#include "tools/reflect/generator/Model.h"

namespace Reflect {

/// What generated code needs in order to mention some types.
struct Needs {
    std::set<std::string> Includes;
    /// Instances of the project's class templates; no header describes these, so their users do.
    std::vector<clang::CXXRecordDecl*> Instances;

    void Add(const Needs& other);
};

class TypeSpeller {
public:
    TypeSpeller(clang::Sema& sema, const std::vector<std::string>& headers);

    clang::Sema& GetSema() const { return _sema; }

    /// Empty when `declaration` is not in one of the scanned headers.
    const std::string& HeaderOf(const clang::Decl& declaration);
    /// False for what is anonymous, in a `Detail` namespace, invalid or marked as not reflected.
    bool IsNameable(const clang::NamedDecl& declaration);

    std::string Print(clang::QualType type) const;
    std::string Print(const clang::TagDecl& type) const;

    /// Each gives nothing for a type that cannot be expressed.
    std::optional<std::string> Stored(clang::QualType type, Needs& needs);
    /// A class that is only pointed at.
    std::optional<std::string> Referred(clang::QualType type, Needs& needs);
    std::optional<Use> Parameter(clang::QualType type, Needs& needs);
    std::optional<Use> Result(clang::QualType type, Needs& needs);

    /// Looks into members and items too: the standard containers claim to be copyable whatever they hold.
    bool IsCopyable(clang::QualType type);
    static bool DerivesFrom(const clang::CXXRecordDecl& record, std::string_view baseName);

private:
    /// Instantiates a template if need be. Null when the type is no complete class.
    clang::CXXRecordDecl* Complete(clang::QualType type);
    bool CheckCopyable(clang::CXXRecordDecl& record);
    /// Nothing when `record` is none of the templates that `TypeOf` knows; else whether its arguments will do.
    std::optional<bool> CheckKnownTemplate(const clang::CXXRecordDecl& record, Needs& needs);
    bool CheckSignature(clang::QualType signature, Needs& needs);
    bool CheckItem(clang::QualType type, Needs& needs);
    bool CheckClass(clang::QualType type, Needs& needs);
    void RequireDefinitions(clang::QualType type, Needs& needs);

    clang::Sema& _sema;
    clang::PrintingPolicy _policy;
    std::set<std::string> _headers;
    std::unordered_map<unsigned, std::string> _headerOfFile;
    std::unordered_map<const clang::CXXRecordDecl*, bool> _copyable;
};

/// The text of each `MARK`, one a line.
std::string MarksOf(const clang::Decl& declaration);

}  // namespace Reflect
