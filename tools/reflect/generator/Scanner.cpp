/*
 * Parses the headers as a single clang translation unit and turns their declarations into one unit
 * for each folder. `Scan` runs a frontend action whose consumer waits until parsing is over,
 * groups the declarations by header and hands each group to the reader of its folder. The readers
 * share one `TypeSpeller`, which depends on clang's semantic analysis and therefore exists only
 * while the action runs. Each reader gathers the includes and template instances that its members
 * need, and must be finished last, because only then are these and the namespaces added to the
 * unit.
 */
#include "tools/reflect/generator/Scanner.h"

#include <clang/AST/CXXInheritance.h>
#include <clang/AST/DeclTemplate.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendAction.h>
#include <clang/Sema/SemaConsumer.h>
#include <clang/Tooling/Tooling.h>

#include <filesystem>

#include "tools/reflect/Patchable.h"
#include "tools/reflect/generator/TypeSpeller.h"

using namespace clang;

namespace Reflect {
namespace {

/// Templates whose members mention further instances are followed this far.
constexpr int InstanceDepthLimit = 4;
// A function with more parameters than this is left out altogether, not shortened.
constexpr unsigned ParameterLimit = 32;
constexpr unsigned ReportedErrorLimit = 5;

// Free functions and variables have no access specifier and fall into the default case, so they
// count as public.
Access AccessOf(const Decl& member) {
    switch (member.getAccess()) {
        case AS_private: return Access::Private;
        case AS_protected: return Access::Protected;
        default: return Access::Public;
    }
}

// The newline is part of the search, so a mark that merely begins with this word does not hide the
// member.
bool IsHidden(const Decl& member) {
    return member.isInvalidDecl() || MarksOf(member).find("NotReflected\n") != std::string::npos;
}

// A nested class follows its outermost class: for Engine::Door::Lock the question becomes whether
// Door in "Engine" is patchable. A class at global scope is looked up with an empty namespace.
bool IsPatchableClass(const CXXRecordDecl& record) {
    if (const auto* outer = dyn_cast<CXXRecordDecl>(record.getDeclContext())) return IsPatchableClass(*outer);
    const auto* space = dyn_cast<NamespaceDecl>(record.getDeclContext());
    return IsPatchable(space ? space->getQualifiedNameAsString() : "", record.getName());
}

// The size is tested before the second letter is read. IShape passes; Image fails because its
// second letter is lower case. Only fields of the class itself are looked at, not inherited ones.
bool IsInterface(const CXXRecordDecl& record) {
    const StringRef name = record.getName();
    return record.isAbstract() && record.field_empty() && name.size() > 1 && name[0] == 'I' && std::isupper(name[1]);
}

// Climbs through all overridden methods, not just the nearest. If a protected method is made
// public by an override, the result is false for that override, so `ReadMethod` still lists it in
// the derived class.
bool OverridesPublic(const CXXMethodDecl& method) {
    return std::ranges::any_of(method.overridden_methods(), [](const CXXMethodDecl* base) {
        return base->getAccess() == AS_public || OverridesPublic(*base);
    });
}

/// Turns the declarations of one folder into its unit.
class UnitReader {
public:
    UnitReader(TypeSpeller& speller, UnitModel& unit) : _speller(speller), _sema(speller.GetSema()), _unit(unit) {}

    void ReadClass(CXXRecordDecl& record) {
        // Built as a local and appended at the end: `ReadMembers` can append a nested enum to
        // `_unit.Types`, which may move the vector's elements and would leave a reference into it
        // dangling.
        TypeModel type;
        type.Name = _speller.Print(record);
        type.Marks = MarksOf(record);
        type.IsObject = TypeSpeller::DerivesFrom(record, "Base::Object");
        type.IsAbstract = record.isAbstract();
        type.IsPolymorphic = record.isPolymorphic();
        // Must come before the constructors are considered, since they depend on `CanDestroy`. For
        // objects and abstract classes the value flags all stay false.
        if (!type.IsObject && !type.IsAbstract) ReadValueTraits(record, type);
        ReadArguments(record, type);

        for (const CXXBaseSpecifier& base : record.bases()) {
            // A base that is not public, or whose type cannot be expressed, is left out without
            // dropping the class.
            const auto name =
                base.getAccessSpecifier() == AS_public ? _speller.Stored(base.getType(), _needs) : std::nullopt;
            if (name) type.Bases.push_back(*name);
        }
        ReadMembers(record, type);
        // A value needs a public destructor before its constructors are listed. Objects are
        // exempt, because their `CanDestroy` is never worked out.
        if (!type.IsAbstract && (type.IsObject || type.CanDestroy)) ReadConstructors(record, type);
        if (IsInterface(record)) ReadInterface(record, type);
        _unit.Types.push_back(std::move(type));
    }

    void ReadEnum(const EnumDecl& enumeration) {
        TypeModel& type = _unit.Types.emplace_back();
        type.What = TypeModel::Kind::Enum;
        type.Name = _speller.Print(enumeration);
        type.Marks = MarksOf(enumeration);
        type.IsUnsigned = enumeration.getIntegerType()->isUnsignedIntegerType();
        for (const EnumConstantDecl* item : enumeration.enumerators()) {
            const llvm::APSInt& value = item->getInitVal();
            // Extension follows the enumerator's own signedness: 255 in a `uint8_t` enum stays
            // 255, where sign extension would give -1. An unsigned 64-bit value above the signed
            // range wraps to a negative number, and `IsUnsigned` tells the two readings apart.
            type.Enumerators.emplace_back(item->getName(),
                                          value.isSigned() ? value.getSExtValue() : value.getZExtValue());
        }
    }

    void ReadFreeFunction(FunctionDecl& function) {
        // Later redeclarations are skipped so that a function is added once. Templates and their
        // specialisations are left out.
        if (!function.isFirstDecl() || function.getTemplatedKind() != FunctionDecl::TK_NonTemplate) return;
        TypeModel& space = NamespaceOf(function);
        AddFunction(function, function.getNameAsString(), space.Name + "::" + function.getNameAsString(), space);
    }

    void ReadFreeVariable(const VarDecl& variable) {
        if (variable.isFirstDecl() && !isa<VarTemplateSpecializationDecl>(variable)) {
            ReadVariable(variable, NamespaceOf(variable));
        }
    }

    void ReadAlias(const TypedefNameDecl& alias) {
        const QualType target = alias.getUnderlyingType();
        // The test sees through chains of aliases, so an alias of an alias to a class is kept,
        // while one for `int` or a pointer is not.
        if (!target->isRecordType() && !target->isEnumeralType()) return;
        if (const auto name = _speller.Stored(target, _needs)) {
            NamespaceOf(alias).Aliases.emplace_back(alias.getName(), *name);
        }
    }

    /// Adds the template instances that the unit's members mention.
    void Finish() {
        std::set<const CXXRecordDecl*> seen;
        for (int depth = 0; depth < InstanceDepthLimit; ++depth) {
            // Reading an instance can ask for more, so the set is taken out and left empty to
            // collect the next round. If a member mentions `Box<Box<int>>`, the first pass reads
            // that and the second can read `Box<int>`. `seen` keeps an instance from being read
            // again when a later round names it, and what the last pass asks for is not followed.
            for (CXXRecordDecl* instance : std::exchange(_needs.Instances, {})) {
                if (seen.insert(instance).second) ReadClass(*instance);
            }
        }
        // Moves the namespaces out, so a reader can be finished only once.
        for (auto& [name, space] : _namespaces) _unit.Types.push_back(std::move(space));
        // Merged after the passes, because reading the instances can add includes as well.
        _unit.Includes.merge(_needs.Includes);
    }

private:
    // Creates the entry on first use and then returns the same one, so functions, variables and
    // aliases from several headers of the folder gather in one type. The global scope has the
    // empty name. A map keeps its elements in place, so the returned reference survives later
    // insertions.
    TypeModel& NamespaceOf(const Decl& declaration) {
        const auto* space = dyn_cast<NamespaceDecl>(declaration.getDeclContext());
        const std::string name = space ? space->getQualifiedNameAsString() : "";
        TypeModel& type = _namespaces[name];
        type.What = TypeModel::Kind::Namespace;
        type.Name = name;
        return type;
    }

    void ReadValueTraits(CXXRecordDecl& record, TypeModel& type) {
        const CXXDestructorDecl* destructor = _sema.LookupDestructor(&record);
        type.CanDestroy = destructor && !destructor->isDeleted() && destructor->getAccess() == AS_public;
        type.CanCopy = type.CanDestroy && _speller.IsCopyable(_sema.Context.getRecordType(&record));
        // Assignment and triviality are recorded only for copyable types; for others both flags
        // stay false.
        if (!type.CanCopy) return;
        // Asks which operator would accept a temporary, so a class that has only a copy assignment
        // counts as assignable too.
        const CXXMethodDecl* assignment = _sema.LookupMovingAssignment(&record, 0, false, 0);
        type.CanAssign = assignment && !assignment->isDeleted();
        type.IsTrivial = record.isTriviallyCopyable();
    }

    void ReadArguments(const CXXRecordDecl& record, TypeModel& type) {
        const auto* instance = dyn_cast<ClassTemplateSpecializationDecl>(&record);
        if (!instance) return;
        for (const TemplateArgument& argument : instance->getTemplateArgs().asArray()) {
            // Values and packs are passed over: `std::array<int, 4>` yields just "int".
            if (argument.getKind() != TemplateArgument::Type) continue;
            // The "void" placeholder keeps later type arguments in position when one cannot be
            // expressed.
            type.Arguments.push_back(_speller.Referred(argument.getAsType(), _needs).value_or("void"));
        }
    }

    void ReadMembers(CXXRecordDecl& record, TypeModel& type) {
        const bool isPatchable = IsPatchableClass(record);
        const bool isComponent = TypeSpeller::DerivesFrom(record, "Engine::Component");
        // Walks a copy of the list, because semantic lookups made while reading may declare
        // further members in the record.
        for (Decl* member : std::vector<Decl*>(record.decls_begin(), record.decls_end())) {
            if (member->isImplicit() || IsHidden(*member)) continue;
            if (const auto* field = dyn_cast<FieldDecl>(member)) {
                ReadField(*field, type);
            } else if (const auto* variable = dyn_cast<VarDecl>(member)) {
                ReadVariable(*variable, type);
            } else if (auto* method = dyn_cast<CXXMethodDecl>(member)) {
                ReadMethod(*method, isPatchable, isComponent, type);
            } else if (auto* nested = dyn_cast<EnumDecl>(member); nested && nested->getInstantiatedFromMemberEnum()) {
                // Only enums of class template instances arrive here. `Collect` skips templates
                // and so never meets these, while it finds the enum of an ordinary class by
                // itself.
                if (nested->isComplete() && nested->getIdentifier()) ReadEnum(*nested);
            }
        }
    }

    /// What a member needs counts only when all of the member can be expressed.
    void AddField(const ValueDecl& field, FieldModel::Place place, TypeModel& type) {
        Needs needs;
        const QualType declared = field.getType();
        const auto name = declared->isReferenceType() ? _speller.Referred(declared.getNonReferenceType(), needs)
                                                      : _speller.Stored(declared, needs);
        // An anonymous struct or union member has no identifier to list it under.
        if (!name || !field.getIdentifier()) return;
        _needs.Add(needs);
        // A reference cannot be made to refer to something else, so it counts as read-only. For
        // pointers only the outer const matters: `const char* text` remains writable, `char* const
        // text` does not.
        const bool isReadOnly = declared.isConstQualified() || declared->isReferenceType();
        type.Fields.push_back({field.getNameAsString(), *name, MarksOf(field), AccessOf(field), place, isReadOnly});
    }

    void ReadField(const FieldDecl& field, TypeModel& type) {
        // A bit-field has neither an address nor an offset through which it could be reached.
        if (field.isBitField()) return;
        AddField(field, field.getType()->isReferenceType() ? FieldModel::Place::Reference : FieldModel::Place::Offset,
                 type);
    }

    void ReadVariable(const VarDecl& variable, TypeModel& type) {
        // A constant that is initialised in its class without `inline` has no address.
        const bool hasNoAddress = variable.isStaticDataMember() && !variable.isInline() && variable.hasInit();
        // `static const int Max = 8;` becomes a Constant. A `static constexpr` member is
        // implicitly inline since C++17, has an address and becomes a Static.
        AddField(variable, hasNoAddress ? FieldModel::Place::Constant : FieldModel::Place::Static, type);
    }

    void ReadMethod(CXXMethodDecl& method, bool isPatchable, bool isComponent, TypeModel& type) {
        const bool isIndexer = method.getOverloadedOperator() == OO_Subscript;
        // Constructors, destructors, conversions and operators have no plain identifier; of these
        // only `operator[]` goes on. A method qualified with && cannot be called through a
        // pointer.
        if ((!method.getIdentifier() && !isIndexer) || method.getRefQualifier() == RQ_RValue) return;
        const std::string name = method.getNameAsString();
        if (name == "begin" || name == "end") return;

        const bool isOverride = method.size_overridden_methods() > 0;
        // A component's own methods with at most one parameter are taken whatever their access: a
        // private `void OnHit(Hit& hit)` is listed for a component, but in a class that is neither
        // a component nor patchable it needs an annotation.
        const bool mayBeHandler = isComponent && !isOverride && !method.isStatic() && method.getNumParams() <= 1;
        const bool isWanted = method.getAccess() == AS_public || mayBeHandler || isPatchable;
        // An annotation lists the method unconditionally. Without one, an override of a public
        // method is left to the class that first declares it.
        if (method.hasAttr<AnnotateAttr>() || (isWanted && !OverridesPublic(method))) {
            AddFunction(method, isIndexer ? "Item" : name, method.isStatic() ? type.Name + "::" + name : name, type);
        }
        // Gives patches a way to the overridden version. For an `Update` that overrides
        // Engine::Component's, the entry is `base_Update` with the callee
        // `::Engine::Component::Update`; the qualified name after `self->` switches off virtual
        // dispatch, which would otherwise lead straight back to the override.
        if (isPatchable && isOverride) {
            const CXXMethodDecl& base = **method.begin_overridden_methods();
            if (base.isPureVirtual()) return;
            AddFunction(method, "base_" + name, "::" + _speller.Print(*base.getParent()) + "::" + name, type);
        }
    }

    void ReadConstructors(CXXRecordDecl& record, TypeModel& type) {
        // The lookup also declares the implicit constructors, so a class that writes none still
        // offers its default one.
        const DeclContextLookupResult found = _sema.LookupConstructors(&record);
        std::vector<NamedDecl*> declarations(found.begin(), found.end());
        // Sorted by source position so that the order does not hang on how the lookup stores its
        // results.
        std::ranges::sort(declarations, {},
                          [](const NamedDecl* item) { return item->getUnderlyingDecl()->getLocation(); });
        for (NamedDecl* declaration : declarations) {
            auto* constructor = dyn_cast<CXXConstructorDecl>(declaration->getUnderlyingDecl());
            // Constructor templates fail the cast. Copying is described by `CanCopy`, so copy and
            // move constructors are not listed.
            if (!constructor || constructor->isCopyOrMoveConstructor() || IsHidden(*constructor)) continue;
            if (constructor->getAccess() == AS_public) AddFunction(*constructor, "", "", type);
        }
    }

    bool IsCallable(FunctionDecl& function) {
        if (function.isDeleted() || function.isVariadic() || function.isConsteval()) return false;
        if (function.getNumParams() > ParameterLimit) return false;
        if (const FunctionDecl* pattern = function.getInstantiatedFromMemberFunction()) {
            // A member of a template instance whose pattern has no definition in the headers may
            // have no body to link against. Virtual ones are let through, because they are called
            // through the object's table.
            if (!pattern->isDefined() && !function.isVirtualAsWritten() && !function.isPureVirtual()) return false;
        }
        if (!function.getTrailingRequiresClause()) return true;
        ConstraintSatisfaction satisfaction;
        // `CheckFunctionConstraints` returns true on an error, so both parts are needed. A method
        // with `requires std::totally_ordered<T>` is dropped from an instance whose T has no
        // ordering.
        return !_sema.CheckFunctionConstraints(&function, satisfaction) && satisfaction.IsSatisfied;
    }

    void AddFunction(FunctionDecl& function, std::string name, std::string callee, TypeModel& type) {
        if (!IsCallable(function)) return;
        Needs needs;
        const auto result = _speller.Result(function.getReturnType(), needs);
        if (!result) return;

        // The values are given in the order of `FunctionModel`'s first four fields, so reordering
        // these would break this line.
        FunctionModel model{std::move(name), std::move(callee), MarksOf(function), AccessOf(function)};
        model.IsStatic = !isa<CXXMethodDecl>(function) || function.isStatic();
        model.Result = *result;
        model.RequiredCount = static_cast<int>(function.getMinRequiredArguments());
        for (const ParmVarDecl* parameter : function.parameters()) {
            const auto use = _speller.Parameter(parameter->getType(), needs);
            // The list ends at the first parameter that cannot be expressed. If that one has a
            // default, the function survives in a shorter form.
            if (!use) break;
            model.Parameters.push_back(*use);
        }
        // Suppose Odd cannot be expressed. `F(int, Odd = {})` requires one parameter and has one,
        // so it stays as `F(int)`; `F(int, Odd)` requires two and is dropped.
        if (std::ssize(model.Parameters) < model.RequiredCount) return;

        // Of a const and a non-const twin, the call through a plain pointer reaches the non-const one.
        const auto twin = std::ranges::find_if(type.Functions, [&](const FunctionModel& other) {
            return other.Name == model.Name &&
                   std::ranges::equal(other.Parameters, model.Parameters, {}, &Use::Type, &Use::Type);
        });
        const auto* method = dyn_cast<CXXMethodDecl>(&function);
        model.IsConst = method && method->isInstance() && method->isConst();
        if (twin == type.Functions.end()) {
            type.Functions.push_back(std::move(model));
        } else if (method && method->isInstance() && !method->isConst()) {
            // The non-const twin takes over the entry but keeps the const flag. `const Item& Get()
            // const` followed by `Item& Get()` leaves the second one's result with `IsConst` true;
            // in the opposite order the branch below gives the same.
            model.IsConst = twin->IsConst;
            *twin = std::move(model);
        } else {
            twin->IsConst = twin->IsConst || model.IsConst;
        }
        _needs.Add(needs);
    }

    void ReadInterface(const CXXRecordDecl& record, TypeModel& type) {
        CXXFinalOverriderMap overriders;
        // Covers inherited methods too, so an interface that extends another also lists the pure
        // methods it has not implemented.
        record.getFinalOverriders(overriders);
        std::set<const CXXMethodDecl*> seen;
        for (const auto& [declared, subobjects] : overriders) {
            const CXXMethodDecl& method = *subobjects.begin()->second.front().Method;
            // One final overrider can stand for several declarations up the hierarchy, hence
            // `seen`. Methods that already have an implementation, and unnamed ones such as a pure
            // destructor, are not entered.
            if (!method.isPureVirtual() || !method.getIdentifier() || !seen.insert(&method).second) continue;
            AbstractMethod& entry = type.Interface.emplace_back();
            entry.Name = method.getNameAsString();
            entry.Result = _speller.Print(method.getReturnType());
            entry.Qualifiers = method.isConst() ? " const" : "";
            // Called only for what it adds to `_needs`, as is `Parameter` below. The entry itself
            // keeps the declared spelling, since an override has to repeat the signature.
            _speller.Result(method.getReturnType(), _needs);
            for (const ParmVarDecl* parameter : method.parameters()) {
                _speller.Parameter(parameter->getType(), _needs);
                entry.Parameters.push_back(_speller.Print(parameter->getType()));
            }
        }
    }

    TypeSpeller& _speller;
    Sema& _sema;
    UnitModel& _unit;
    Needs _needs;
    std::map<std::string, TypeModel> _namespaces;
};

class ProgramReader : public SemaConsumer {
public:
    ProgramReader(const std::vector<std::string>& headers, Program& program) : _headers(headers), _program(program) {}

    // Clang calls this before parsing starts. The speller cannot be made in the constructor,
    // because the semantic analysis does not exist yet.
    void InitializeSema(Sema& sema) override { _speller.emplace(sema, _headers); }

    void HandleTranslationUnit(ASTContext& context) override {
        // Reading the tree makes clang look up and instantiate more, and the errors of such
        // probing are not about the headers. Errors from parsing have been reported by now.
        context.getDiagnostics().setSuppressAllDiagnostics(true);
        Collect(*context.getTranslationUnitDecl());
        // By header, so that a unit's text does not depend on which header happened to include which first.
        std::map<std::string, UnitReader> readers;
        for (const auto& [header, declarations] : _declarations) {
            const std::string folder = std::filesystem::path(header).parent_path();
            _program[folder].Includes.insert(header);
            // The reader holds a reference to the folder's unit, which stays valid because
            // `Program` is a map. Headers of the same folder share the reader.
            UnitReader& reader = readers.try_emplace(folder, Speller(), _program[folder]).first->second;
            for (NamedDecl* declaration : declarations) Read(*declaration, reader);
        }
        // Waits until every header has been read, since a namespace's entries may come from
        // several headers of a folder.
        for (auto& [folder, reader] : readers) reader.Finish();
    }

private:
    /// Made when the compiler's semantic analysis starts, before any unit is read.
    TypeSpeller& Speller() {
        if (!_speller) throw std::logic_error("the headers are read before the compiler has started");
        return *_speller;
    }

    void Collect(const DeclContext& scope) {
        for (Decl* declaration : scope.decls()) {
            auto* named = dyn_cast<NamedDecl>(declaration);
            // A declaration without a header is dropped together with all that it contains. An
            // `extern "C"` block is not a named declaration, so its contents are passed over.
            if (!named || named->isImplicit() || Speller().HeaderOf(*named).empty()) continue;
            // Templates are not entered here; the instances that members mention are read in
            // `Finish`.
            if (!Speller().IsNameable(*named) || named->isTemplated()) continue;
            if (const auto* space = dyn_cast<NamespaceDecl>(named)) {
                if (space->getQualifiedNameAsString() != "Engine::Tables") Collect(*space);
            } else if (auto* tag = dyn_cast<TagDecl>(named)) {
                // Forward declarations are skipped, so a type is read at its definition, and under
                // the header that holds it.
                if (!tag->isThisDeclarationADefinition() || tag->isUnion() || IsBuiltIn(*tag)) continue;
                _declarations[Speller().HeaderOf(*tag)].push_back(tag);
                Collect(*tag);
            } else if (named->getDeclContext()->isFileContext()) {
                _declarations[Speller().HeaderOf(*named)].push_back(named);
            }
        }
    }

    bool IsBuiltIn(const TagDecl& tag) {
        const std::string name = Speller().Print(tag);
        return name == "Engine::Value" || name.starts_with("Engine::Task<");
    }

    static void Read(NamedDecl& declaration, UnitReader& reader) {
        if (auto* record = dyn_cast<CXXRecordDecl>(&declaration)) {
            reader.ReadClass(*record);
        } else if (const auto* enumeration = dyn_cast<EnumDecl>(&declaration)) {
            reader.ReadEnum(*enumeration);
        } else if (auto* function = dyn_cast<FunctionDecl>(&declaration)) {
            reader.ReadFreeFunction(*function);
        } else if (const auto* variable = dyn_cast<VarDecl>(&declaration)) {
            reader.ReadFreeVariable(*variable);
        } else if (const auto* alias = dyn_cast<TypedefNameDecl>(&declaration)) {
            reader.ReadAlias(*alias);
        }
    }

    // A reference to the list passed to `Scan`, which outlives the run.
    const std::vector<std::string>& _headers;
    Program& _program;
    std::optional<TypeSpeller> _speller;
    // The map orders the headers by path, and each vector keeps the order of declaration.
    std::map<std::string, std::vector<NamedDecl*>> _declarations;
};

/// Names the first few errors without failing: the compiler explains them where the header is used.
class ErrorSummary : public DiagnosticConsumer {
public:
    // Deliberately does not call the base class, which would count the errors: clang reports a run
    // with counted errors as failed, and `Scan` would then throw.
    void HandleDiagnostic(DiagnosticsEngine::Level level, const Diagnostic& diagnostic) override {
        // The level is tested first, so warnings do not use up the limit. The sixth error and
        // later ones are silent.
        if (level < DiagnosticsEngine::Error || ++_count > ReportedErrorLimit) return;
        SmallString<128> text;
        diagnostic.FormatDiagnostic(text);
        if (diagnostic.hasSourceManager()) diagnostic.getLocation().print(llvm::errs(), diagnostic.getSourceManager());
        llvm::errs() << ": warning: reflection skips this: " << text << "\n";
    }

private:
    unsigned _count = 0;
};

class ScanAction : public ASTFrontendAction {
public:
    ScanAction(const std::vector<std::string>& headers, Program& program) : _headers(headers), _program(program) {}

protected:
    bool BeginInvocation(CompilerInstance& compiler) override {
        // Declarations are enough here. A skipped body still counts as a definition, which
        // `IsCallable` relies on for members of template instances.
        compiler.getFrontendOpts().SkipFunctionBodies = true;
        // After a fatal error, such as a missing include, clang would suppress later diagnostics
        // and refuse further template instantiation.
        compiler.getDiagnostics().setFatalsAsError(true);
        // The diagnostics engine takes ownership of the client.
        compiler.getDiagnostics().setClient(new ErrorSummary());
        return true;
    }

    std::unique_ptr<ASTConsumer> CreateASTConsumer(CompilerInstance&, StringRef) override {
        return std::make_unique<ProgramReader>(_headers, _program);
    }

private:
    const std::vector<std::string>& _headers;
    Program& _program;
};

}  // namespace

Program Scan(const std::vector<std::string>& headers, std::vector<std::string> compilerFlags) {
    std::string source;
    // All headers share one translation unit, so macros and declarations of one are visible to
    // those after it.
    for (const std::string& header : headers) source += "#include \"" + header + "\"\n";
    const std::string resources = std::string("-resource-dir=") + BRANNOCK_CLANG_RESOURCES;
    // Without `-ferror-limit=0` clang would give up after a fixed number of errors and leave later
    // headers unread. The resource folder supplies the compiler's own headers, such as stddef.h.
    compilerFlags.insert(compilerFlags.end(),
                         {"-std=c++20", "-w", "-ferror-limit=0", "-DBRANNOCK_REFLECTING", resources});
    Program program;
    // The call returns only when the action has finished, so the references it holds to `headers`
    // and the local `program` stay valid.
    if (!tooling::runToolOnCodeWithArgs(std::make_unique<ScanAction>(headers, program), source, compilerFlags)) {
        throw std::runtime_error("clang could not read the headers");
    }
    return program;
}

}  // namespace Reflect
