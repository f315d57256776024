/*
 * Decides whether generated code can name, hold and pass a C++ type, and gives its spelling or
 * nothing. Parameter and Result pick a Passing on top of Stored and Referred; Stored sends classes
 * to CheckKnownTemplate and, when that has no answer, to CheckClass, and the arguments of known
 * templates come back to Stored through CheckItem. Along the way Needs gathers headers and
 * template instances, and it may have grown even when the answer is no. The answers for files and
 * for copyable classes are cached in the speller, so one object should serve a whole run.
 */
#include "tools/reflect/generator/TypeSpeller.h"

#include <clang/AST/Attr.h>
#include <clang/AST/DeclTemplate.h>
#include <clang/Basic/SourceManager.h>

#include <filesystem>

using namespace clang;

namespace Reflect {
namespace {

/// "Base::List" for `Base::List<int>`. Inline namespaces are left out.
std::string TemplateName(const CXXRecordDecl& record) {
    // The test sees through inline namespaces, so a vector that a library keeps in an inline
    // namespace of std still gives "std::vector".
    if (record.isInStdNamespace()) return "std::" + record.getNameAsString();
    const auto* space = dyn_cast<NamespaceDecl>(record.getDeclContext());
    // Only the innermost namespace is written: a class C in A::B gives "B::C", and a class nested
    // in another gives its bare name.
    return (space ? space->getNameAsString() + "::" : "") + record.getNameAsString();
}

// Packs are flattened and arguments that are no types are skipped: std::tuple<int, float> gives
// both types, std::array<int, 4> just int. Default arguments count, so a std::vector also gives
// its allocator. Empty for a class that is no template specialization.
std::vector<QualType> TypeArguments(const CXXRecordDecl& record) {
    std::vector<QualType> types;
    const auto* instance = dyn_cast<ClassTemplateSpecializationDecl>(&record);
    if (!instance) return types;
    for (const TemplateArgument& argument : instance->getTemplateArgs().asArray()) {
        const bool isPack = argument.getKind() == TemplateArgument::Pack;
        for (const TemplateArgument& item : isPack ? argument.getPackAsArray() : ArrayRef(argument)) {
            if (item.getKind() == TemplateArgument::Type) types.push_back(item.getAsType());
        }
    }
    return types;
}

bool IsNamed(QualType type, std::string_view name) {
    const CXXRecordDecl* record = type->getAsCXXRecordDecl();
    return record && TemplateName(*record) == name;
}

// True for `const char*` but not for `char*`, through which the callee could write.
bool IsCString(QualType type) {
    return type->isPointerType() && type->getPointeeType()->isCharType() && type->getPointeeType().isConstQualified();
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

// An explicit specialization is no instance here, as it is written out in full like an ordinary
// class.
bool IsInstance(const CXXRecordDecl& record) {
    return isTemplateInstantiation(record.getTemplateSpecializationKind());
}

}  // namespace

void Needs::Add(const Needs& other) {
    Includes.insert(other.Includes.begin(), other.Includes.end());
    // Unlike the set of includes, this list keeps duplicates.
    Instances.insert(Instances.end(), other.Instances.begin(), other.Instances.end());
}

// The line end after each mark is part of the format: a search for "NotReflected\n" does not match
// a mark that merely begins with that word.
std::string MarksOf(const Decl& declaration) {
    std::string marks;
    for (const auto* mark : declaration.specific_attrs<AnnotateAttr>()) marks += mark->getAnnotation().str() + "\n";
    return marks;
}

TypeSpeller::TypeSpeller(Sema& sema, const std::vector<std::string>& headers)
    : _sema(sema), _policy(sema.getLangOpts()), _headers(headers.begin(), headers.end()) {
    // These settings make the printed names fit for generated code: no `class` or `enum` in front,
    // full qualification, and no anonymous or inline namespaces.
    _policy.SuppressTagKeyword = true;
    _policy.FullyQualifiedName = true;
    _policy.SuppressUnwrittenScope = true;
}

// The answer is cached per file, with an empty string for a file that was not scanned. The
// reference stays good while the map grows, since its nodes do not move.
const std::string& TypeSpeller::HeaderOf(const Decl& declaration) {
    const SourceManager& sources = _sema.getSourceManager();
    // A declaration that a macro produces belongs to the file that uses the macro, not to the one
    // that defines it.
    const SourceLocation location = sources.getExpansionLoc(declaration.getLocation());
    const auto [entry, isNew] = _headerOfFile.try_emplace(sources.getFileID(location).getHashValue());
    if (isNew) {
        // Paths are compared as text, so the normalised form must equal the entry in `_headers`.
        const std::string path = std::filesystem::path(sources.getFilename(location).str()).lexically_normal();
        if (_headers.contains(path)) entry->second = path;
    }
    return entry->second;
}

// Walks outwards to the translation unit, as one unsuitable scope spoils all that lies in it.
bool TypeSpeller::IsNameable(const NamedDecl& declaration) {
    for (const Decl* at = &declaration; !isa<TranslationUnitDecl>(at); at = cast<Decl>(at->getDeclContext())) {
        const auto* named = dyn_cast<NamedDecl>(at);
        // A scope without a name fails too, such as an anonymous namespace or an extern "C" block.
        if (!named || !named->getIdentifier() || at->isInvalidDecl()) return false;
        // A class local to a function cannot be named from outside; the function itself may still
        // be asked about.
        if (at != &declaration && isa<FunctionDecl>(at)) return false;
        if (isa<NamespaceDecl>(at) && IsOneOf(named->getName(), {"Detail", "std"})) return false;
        if (at->hasAttrs() && MarksOf(*at).find("NotReflected\n") != std::string::npos) return false;
    }
    return true;
}

std::string TypeSpeller::Print(QualType type) const {
    // Aliases are resolved first, so two spellings of one type give the same text.
    return type.getCanonicalType().getAsString(_policy);
}

std::string TypeSpeller::Print(const TagDecl& type) const {
    return Print(_sema.Context.getTagDeclType(&type));
}

CXXRecordDecl* TypeSpeller::Complete(QualType type) {
    const CXXRecordDecl* record = type->getAsCXXRecordDecl();
    // The dependent check comes before isCompleteType, which may instantiate the template.
    if (!record || type->isDependentType() || !_sema.isCompleteType(record->getLocation(), type)) return nullptr;
    // Fetched after the completeness check, because instantiation may only then have made the
    // definition.
    CXXRecordDecl* definition = type->getAsCXXRecordDecl()->getDefinition();
    return definition && !definition->isInvalidDecl() ? definition : nullptr;
}

bool TypeSpeller::DerivesFrom(const CXXRecordDecl& record, std::string_view baseName) {
    // A class counts as derived from itself.
    if (TemplateName(record) == baseName) return true;
    // The bases of a class that is merely declared cannot be read.
    if (!record.hasDefinition()) return false;
    return std::ranges::any_of(record.bases(), [&](const CXXBaseSpecifier& base) {
        const CXXRecordDecl* parent = base.getType()->getAsCXXRecordDecl();
        return parent && DerivesFrom(*parent, baseName);
    });
}

bool TypeSpeller::IsCopyable(QualType type) {
    // An array is judged by its innermost element, so `Foo[2][3]` asks about Foo.
    type = _sema.Context.getBaseElementType(type.getCanonicalType());
    const CXXRecordDecl* declared = type->getAsCXXRecordDecl();
    if (!declared) return !type->isRValueReferenceType();

    const std::string name = TemplateName(*declared);
    // Answered by name, whatever the arguments are.
    if (IsOneOf(name, {"Base::Ref", "Base::Weak", "Base::Callback", "Engine::Task", "std::basic_string"})) return true;
    if (IsOneOf(name, {"Base::List", "Base::Map", "Base::Set", "std::vector", "std::deque", "std::list", "std::map",
                       "std::unordered_map", "std::optional", "std::pair", "std::tuple", "std::array"})) {
        // std::vector<std::unique_ptr<int>> declares a copy constructor, yet fails here because
        // its item cannot be copied. The allocator is checked like the other arguments.
        return std::ranges::all_of(TypeArguments(*declared), [&](QualType item) { return IsCopyable(item); });
    }
    CXXRecordDecl* record = Complete(type);
    if (!record) return false;
    // A class that holds a list of itself is assumed copyable while it is being checked.
    if (!_copyable.try_emplace(record, true).second) return _copyable[record];
    // For `struct Node { Base::List<Node> Children; }` the check of the field meets Node again and
    // reads the provisional true; the result then replaces it.
    const bool copyable = CheckCopyable(*record);
    return _copyable[record] = copyable;
}

bool TypeSpeller::CheckCopyable(CXXRecordDecl& record) {
    const CXXConstructorDecl* copy = _sema.LookupCopyingConstructor(&record, Qualifiers::Const);
    // Private access is refused while protected access passes.
    if (!copy || copy->isDeleted() || copy->getAccess() == AS_private) return false;
    // A copy constructor with a body of its own is taken at its word, as is the standard
    // library's. A defaulted one is examined base by base and field by field.
    if (copy->isUserProvided() || record.isInStdNamespace()) return true;
    return std::ranges::all_of(record.bases(), [&](const auto& base) { return IsCopyable(base.getType()); }) &&
           std::all_of(record.field_begin(), record.field_end(),
                       [&](const FieldDecl* field) { return IsCopyable(field->getType()); });
}

// An item is held by value and copied, so const is refused. Stored runs first and may add to
// `needs` even if the copy check then fails.
bool TypeSpeller::CheckItem(QualType type, Needs& needs) {
    return !type.isConstQualified() && Stored(type, needs) && IsCopyable(type);
}

bool TypeSpeller::CheckSignature(QualType signature, Needs& needs) {
    const auto* function = signature->getAs<FunctionProtoType>();
    if (!function) return false;
    const QualType result = function->getReturnType();
    if (!result->isVoidType() && !CheckItem(result, needs)) return false;
    return std::ranges::all_of(function->param_types(), [&](QualType parameter) {
        // A `T&&` parameter lands in CheckItem too and is refused there, since Stored has no
        // spelling for a reference.
        if (!parameter->isLValueReferenceType()) return CheckItem(parameter, needs);
        // A foreign class, such as `std::exception`, arrives as nothing; the callback is still worth having.
        return Referred(parameter.getNonReferenceType(), needs) || parameter.getNonReferenceType()->isRecordType();
    });
}

std::optional<bool> TypeSpeller::CheckKnownTemplate(const CXXRecordDecl& record, Needs& needs) {
    const std::string name = TemplateName(record);
    std::vector<QualType> arguments = TypeArguments(record);
    // Tested before the check for empty arguments, so it need not have type arguments.
    if (name == "Engine::Value") return true;
    if (arguments.empty()) return std::nullopt;
    const QualType first = arguments[0];

    // std::wstring is turned down, as its first argument is wchar_t.
    if (IsOneOf(name, {"std::basic_string", "std::basic_string_view"})) return first->isCharType();
    if (name == "Base::Callback") return CheckSignature(first, needs);
    if (name == "Engine::Task") return first->isVoidType() || CheckItem(first, needs);
    if (name == "Base::Ref" && IsNamed(first, "Base::Boxed")) {
        // For Base::Ref<Base::Boxed<T>> it is T that must do as an item, not the box.
        return CheckItem(TypeArguments(*first->getAsCXXRecordDecl())[0], needs);
    }
    if (IsOneOf(name, {"Base::Ref", "Base::Weak"})) {
        // The handle can be copied and cleared even when nothing is known of its target.
        Referred(first, needs);
        // The target must be a class that other units can name; Base::Ref<int> is refused.
        return first->isRecordType() && !first->getAsCXXRecordDecl()->isInAnonymousNamespace();
    }
    // std::vector<bool> hands out proxies instead of real elements. The allocator is left out,
    // since CheckItem would refuse it as a class in std.
    if (name == "std::vector") return !first->isBooleanType() && CheckItem(first, needs);
    if (IsOneOf(name,
                {"Base::List", "Base::Set", "Base::Map", "std::optional", "std::pair", "std::tuple", "std::array"})) {
        return std::ranges::all_of(arguments, [&](QualType item) { return CheckItem(item, needs); });
    }
    // A std::map or std::list ends here, and CheckClass then refuses it because IsNameable rejects
    // std.
    return std::nullopt;
}

// Goes through template arguments as well, so Base::List<Foo> brings in the headers of both, as
// far as they were scanned. The targets of pointers are not followed.
void TypeSpeller::RequireDefinitions(QualType type, Needs& needs) {
    const TagDecl* tag = type->getAsTagDecl();
    if (!tag) return;
    if (const auto* record = dyn_cast<CXXRecordDecl>(tag)) {
        for (const QualType argument : TypeArguments(*record)) RequireDefinitions(argument, needs);
        // An instance is not written in a header; the template that it was made from is.
        if (const CXXRecordDecl* pattern = record->getTemplateInstantiationPattern()) tag = pattern;
    }
    const TagDecl* definition = tag->getDefinition();
    if (definition && !HeaderOf(*definition).empty()) needs.Includes.insert(HeaderOf(*definition));
}

// `type` must be a class. Name and header are checked before Complete, so a foreign template is
// not instantiated for nothing.
bool TypeSpeller::CheckClass(QualType type, Needs& needs) {
    const CXXRecordDecl& declared = *type->getAsCXXRecordDecl();
    if (!IsNameable(declared) || HeaderOf(declared).empty()) return false;
    CXXRecordDecl* record = Complete(type);
    if (!record || record->isUnion()) return false;
    RequireDefinitions(type, needs);
    if (IsInstance(*record)) needs.Instances.push_back(record);
    return true;
}

std::optional<std::string> TypeSpeller::Stored(QualType type, Needs& needs) {
    // Outer const is dropped, so `const Foo` and Foo give one spelling.
    type = type.getCanonicalType().getUnqualifiedType();
    bool usable = false;
    if (type->isDependentType() || type->containsErrors()) {
        usable = false;
    } else if (const auto* enumeration = type->getAs<EnumType>()) {
        usable = IsNameable(*enumeration->getDecl());
        RequireDefinitions(type, needs);
    } else if (type->isBuiltinType()) {
        // void and std::nullptr_t are not arithmetic, and __int128 is wider than 64 bits.
        usable = type->isArithmeticType() && _sema.Context.getTypeSize(type) <= 64;
    } else if (type->isPointerType()) {
        // A pointer must be a C string or lead to a class; `int*` is refused.
        usable = IsCString(type) || (type->getPointeeType()->isRecordType() && Referred(type->getPointeeType(), needs));
    } else if (const CXXRecordDecl* record = type->getAsCXXRecordDecl()) {
        const std::optional<bool> known = CheckKnownTemplate(*record, needs);
        usable = known ? *known : CheckClass(type, needs);
    }
    return usable ? std::optional(Print(type)) : std::nullopt;
}

std::optional<std::string> TypeSpeller::Referred(QualType type, Needs& needs) {
    type = type.getCanonicalType().getUnqualifiedType();
    const CXXRecordDecl* record = type->getAsCXXRecordDecl();
    // Template instances take the way through Stored, which completes them and notes them in
    // `needs`. Types that are no classes go there as well.
    if (!record || isa<ClassTemplateSpecializationDecl>(record) || IsInstance(*record)) return Stored(type, needs);
    // Its header is not included, so that editing it does not rebuild everyone who passes it around.
    return IsNameable(*record) && !HeaderOf(*record).empty() ? std::optional(Print(type)) : std::nullopt;
}

std::optional<Use> TypeSpeller::Parameter(QualType type, Needs& needs) {
    type = type.getCanonicalType();
    const QualType plain = type.getNonReferenceType();
    // `int&` is writable; `const int&` and plain `int` are not.
    const bool isWritable = type->isLValueReferenceType() && !plain.isConstQualified();
    // Text is kept as a std::string, while the Passing records what the callee expects. A `const
    // char*&` is excluded, since the callee may set it to point elsewhere.
    if (!isWritable && IsCString(plain)) return Use{"std::string", Passing::CString};
    if (!isWritable && IsNamed(plain, "std::basic_string_view") && Stored(plain, needs))
        return Use{"std::string", Passing::TextView};

    if (type->isLValueReferenceType()) {
        const auto name = Referred(plain, needs);
        return name ? std::optional(Use{*name, isWritable ? Passing::Reference : Passing::ConstReference})
                    : std::nullopt;
    }
    const auto name = Stored(plain, needs);
    // Copyable is required even for `T&&`, which differs just in being passed as Move.
    if (!name || !IsCopyable(plain)) return std::nullopt;
    return Use{*name, type->isRValueReferenceType() ? Passing::Move : Passing::Copy};
}

std::optional<Use> TypeSpeller::Result(QualType type, Needs& needs) {
    if (type->isVoidType()) return Use{"void", Passing::Nothing};
    const CXXRecordDecl* record = type->getAsCXXRecordDecl();
    // An object returned by value is refused. A reference or pointer to one gives no record here
    // and goes on to Parameter.
    if (type->isRValueReferenceType() || (record && DerivesFrom(*record, "Base::Object"))) return std::nullopt;
    return Parameter(type, needs);
}

}  // namespace Reflect
