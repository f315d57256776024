// Finds types by name and by `typeid`.
#include <cxxabi.h>

#include <map>
#include <unordered_map>

#include "base/Text.h"
#include "engine/reflect/TypeOf.h"
#include "engine/tasks/Task.h"

namespace Engine {
namespace {

// Head of a linked list of units, newest first. Constant initialization sets it before any Unit
// constructor runs, so units in other source files can add themselves during static initialization
// in whatever order they come.
constinit const Tables::Unit* newestUnit = nullptr;

/// The mangled name of `T`, from the `typeid` of `T*` or `const T*`.
std::string_view KeyOf(const std::type_info& pointerType) {
    // A pointer's mangled name is "P" followed by the name of what it points to, with a "K"
    // between them for const. So int* is "Pi", const int* is "PKi", and both give "i".
    const std::string_view name = pointerType.name() + 1;
    return name.starts_with('K') ? name.substr(1) : name;
}

/// What follows the last "::" outside angle brackets.
std::string LastPart(std::string_view fullName) {
    // Each colon outside brackets moves the start behind it, so the second one of "::" decides.
    // "Base::List<App::Hero>" gives "List<App::Hero>", because the colons inside the brackets are
    // at depth 1.
    std::size_t start = 0;
    for (std::size_t i = 0, depth = 0; i < fullName.size(); ++i) {
        if (fullName[i] == '<') ++depth;
        if (fullName[i] == '>') --depth;
        if (fullName[i] == ':' && depth == 0) start = i + 1;
    }
    return std::string(fullName.substr(start));
}

// The direct bases as the C++ ABI records them, whether reflected or not. A class with one plain
// base has its own kind of type_info; other classes with bases carry an array. A class without
// bases gives an empty list.
std::vector<const std::type_info*> BasesOf(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {single->__base_type};
    std::vector<const std::type_info*> bases;
    if (const auto* many = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        const abi::__base_class_type_info* base = many->__base_info;
        for (unsigned i = 0; i < many->__base_count; ++i) bases.push_back(base[i].__base_type);
    }
    return bases;
}

}  // namespace

// Owns the Type objects and the indexes that lead to them. A Type is made opaque when it is first
// asked for and filled in place once a row describes it, so references handed out earlier stay
// valid and see the description.
class Registry {
public:
    /// Never freed: static objects may use it while they are destroyed.
    static Registry& Get() {
        static Registry* const registry = new Registry();
        // Units may register after the registry was first used, for example when a static
        // initializer asks for a type early. Checking the list head on each access picks them up
        // before the answer is given.
        if (registry->_newestIndexed != newestUnit) registry->IndexUnits();
        return *registry;
    }

    Type& Lookup(const std::type_info& pointerType) {
        // The address of the type_info is only a shortcut. The typeid of T* and of const T* are
        // different objects, but both end at the one Type that ByKey keeps for the name.
        Type*& cached = _byPointerType[&pointerType];
        if (!cached) cached = &ByKey(KeyOf(pointerType));
        return *cached;
    }

    const Type& Describe(const Tables::TypeRow& row) {
        Type& type = Lookup(*row.PointerType);
        if (type._kind != TypeKind::Opaque) return type;
        // Filling comes before the arguments are visited. A type that leads back to itself through
        // its arguments is then no longer opaque and returns above instead of recursing without
        // end.
        Fill(type, row);
        for (int i = 0; i < row.ArgumentCount; ++i) row.Arguments[i]();
        return type;
    }

    const Type& LookupMentioned(const std::type_info& pointerType) {
        const Type& type = Lookup(pointerType);
        // A type such as a list may be known only through the signature of some member. Describing
        // what the members mention fills this same Type object, so the reference is still right
        // afterwards. The flag is set before the walk starts, so nested calls do not start
        // another.
        if (type._kind == TypeKind::Opaque && !std::exchange(_describedAll, true)) DescribeAll();
        return type;
    }

    const Type* Find(const std::type_info& info) const {
        // Takes the typeid of the type itself, not of a pointer to it. Its name equals the key
        // that KeyOf cuts out of the pointer's name. A type that is known but still opaque counts
        // as not found.
        const auto found = _byKey.find(info.name());
        return found != _byKey.end() && found->second->_kind != TypeKind::Opaque ? found->second : nullptr;
    }

    std::vector<const Type*> Find(std::string_view name, const Type* base) {
        const std::string wanted = Strings::Replace(name, ".", "::");
        std::vector<const Type*> found;
        // Only entries with the same last part can match, so "Config.HeroConfig" becomes
        // "Config::HeroConfig" and looks just under "HeroConfig".
        for (const NamedType& candidate : _byLastPart[LastPart(wanted)]) {
            const Type* type = candidate.Alias ? &candidate.Alias() : candidate.Target;
            // The base is tested before the names, so even an exact full name is passed over when
            // its type does not derive from it.
            if (base && !type->IsA(*base)) continue;
            if (candidate.FullName == wanted) return {type};
            // The added "::" makes the tail begin at a whole part: "Config::HeroConfig" fits
            // "App::Config::HeroConfig", but "fig::HeroConfig" does not. A type reached both
            // directly and by an alias is listed once, or it would look ambiguous to FindType.
            if (candidate.FullName.ends_with("::" + wanted) && !std::ranges::count(found, type)) found.push_back(type);
        }
        return found;
    }

    const Type& Nearest(const std::type_info& dynamicType) {
        if (const auto cached = _nearest.find(&dynamicType); cached != _nearest.end()) return *cached->second;
        const Type* best = Find(dynamicType);
        if (!best) {
            const Type& root = TypeOf<Object>();
            best = &root;
            // An unreflected class takes the answer of its bases, found by recursion and cached at
            // each level. The first base that gives more than the root wins, except that a class
            // under Object replaces an interface: with bases IClickable and Hero, both reflected,
            // the result is Hero.
            for (const std::type_info* base : BasesOf(dynamicType)) {
                const Type& candidate = Nearest(*base);
                if (best == &root || (candidate != root && candidate.IsObject() && !best->IsObject()))
                    best = &candidate;
            }
        }
        return *(_nearest[&dynamicType] = best);
    }

    const std::vector<const Type*>& All() const { return _all; }

private:
    // Either Target or Alias is set. An alias keeps its getter uncalled until a search reaches it.
    struct NamedType {
        std::string FullName;
        const Type* Target;
        TypeGetter Alias;
    };

    // Runs inside the initializer of the static in Get, so it must work on its own members and not
    // go through Get.
    Registry() {
        AddBuiltIn<bool>(TypeKind::Bool, "bool");
        AddNumbers<char, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
                   long long, unsigned long long, char16_t, char32_t, float, double>();
        AddBuiltIn<std::string>(TypeKind::String, "string");
        AddBuiltIn<std::string_view>(TypeKind::String, "string_view");
        AddBuiltIn<const char*>(TypeKind::String, "const char*");
        AddBuiltIn<Value>(TypeKind::Any, "Engine::Value");

        // Static because the Type keeps a pointer to the array. Only the address of the getter is
        // taken; it is called when someone asks for the argument.
        static constexpr TypeGetter noResult[] = {&TypeOf<void>};
        Type& task = AddBuiltIn<Task<>>(TypeKind::Task, "Engine::Task<void>");
        task._thunk = &Tables::RunVoidTask;
        task._arguments = noResult;
        task._argumentCount = 1;
        Lookup(typeid(void*))._kind = TypeKind::Void;
    }

    // Built-in types get no row, so they have no members, no TypeInfo and no place in AllTypes.
    template <class T>
    Type& AddBuiltIn(TypeKind kind, std::string name) {
        Type& type = Lookup(typeid(T*));
        type._kind = kind;
        type._size = sizeof(T);
        type._thunk = &Tables::RunValue<T>;
        type._flags = Tables::Copyable | (std::is_unsigned_v<T> ? Tables::Unsigned : 0) |
                      (std::is_arithmetic_v<T> ? Tables::Trivial : 0);
        SetName(type, std::move(name));
        return type;
    }

    template <class... T>
    void AddNumbers() {
        (AddBuiltIn<T>(std::is_integral_v<T> ? TypeKind::Integer : TypeKind::Float, Demangle(typeid(T).name())), ...);
    }

    static void SetName(Type& type, std::string fullName) {
        // The short name must be taken before the full name is moved away.
        type._name = LastPart(fullName);
        type._fullName = std::move(fullName);
    }

    Type& ByKey(std::string_view key) {
        // The map keeps a view of the name, not a copy, so the key must point into the name of a
        // type_info, which outlives it.
        Type*& type = _byKey[key];
        if (!type) {
            type = new Type();
            SetName(*type, Demangle(std::string(key).c_str()));
        }
        return *type;
    }

    static void Fill(Type& type, const Tables::TypeRow& row) {
        type._kind = row.Kind;
        type._size = row.Size;
        type._flags = row.Flags | (row.Kind == TypeKind::Enum ? Tables::Copyable | Tables::Trivial : 0);
        type._thunk = row.Run;
        type._arguments = row.Arguments;
        type._argumentCount = row.ArgumentCount;
        // Rows without a name describe types such as lists or handles. These keep the demangled
        // name from ByKey and add nothing to _rows, which leaves them without members.
        if (!row.FullName) return;
        type._marks = row.Marks;
        type._rows.push_back(&row);
        SetName(type, row.FullName);
    }

    void IndexUnits() {
        // New units are put in front, so the walk stops at the unit that was newest last time. If
        // B was indexed and C came later, only C is read.
        const Tables::Unit* const done = std::exchange(_newestIndexed, newestUnit);
        for (const Tables::Unit* unit = newestUnit; unit != done; unit = unit->Next) {
            for (const Tables::TypeRow* row = unit->Rows; row->Kind != TypeKind::Opaque; ++row) Index(*row);
        }
        std::ranges::sort(_all, {}, &Type::FullName);
    }

    void Index(const Tables::TypeRow& row) {
        const bool isNamespace = row.Kind == TypeKind::Namespace;
        // A namespace has no typeid, so it is kept by name. The lookup in the condition already
        // inserts a null entry, which is then filled.
        if (isNamespace && !_namespaces[row.FullName]) _namespaces[row.FullName] = new Type();
        Type& type = isNamespace ? *_namespaces[row.FullName] : Lookup(*row.PointerType);
        // Must be read before Fill, which adds the row. Later rows of a namespace are still filled
        // in, but it enters _all only once.
        const bool isNew = type._rows.empty();
        // Every unit that uses an instance of a template describes it.
        if (!isNew && !isNamespace) return;
        Fill(type, row);
        if (isNew) _all.push_back(&type);
        if (isNamespace) {
            IndexAliases(row);
        } else {
            _byLastPart[type._name].push_back({type._fullName, &type, nullptr});
        }
    }

    void IndexAliases(const Tables::TypeRow& space) {
        // A namespace with an empty name gives its aliases no leading "::".
        const std::string prefix = *space.FullName ? std::string(space.FullName) + "::" : "";
        for (const Tables::MemberRow* row = space.Members; row->What != Tables::Role::End; ++row) {
            if (row->What != Tables::Role::Alias) continue;
            _byLastPart[row->Name].push_back({prefix + row->Name, nullptr, row->Signature[0]});
        }
    }

    // The results are dropped on purpose: calling each getter is what makes the mentioned types
    // known to the registry.
    void DescribeAll() {
        for (const Type* type : _all) {
            for (const Field& field : type->OwnFields()) field.GetType();
            for (const auto* methods : {&type->OwnMethods(), &type->Constructors()}) {
                for (const Method& method : *methods) {
                    method.ResultType();
                    for (int i = 0; i < method.ParameterCount(); ++i) method.ParameterType(i);
                }
            }
        }
    }

    const Tables::Unit* _newestIndexed = nullptr;
    bool _describedAll = false;
    std::unordered_map<std::string_view, Type*> _byKey;
    std::unordered_map<const std::type_info*, Type*> _byPointerType;
    // Keyed by the typeid of the class itself, unlike _byPointerType.
    std::unordered_map<const std::type_info*, const Type*> _nearest;
    std::unordered_map<std::string, std::vector<NamedType>> _byLastPart;
    std::map<std::string_view, Type*> _namespaces;
    std::vector<const Type*> _all;
};

const Type* FindType(std::string_view name, const Type* base) {
    const std::vector<const Type*> found = FindTypes(name, base);
    return found.size() == 1 ? found[0] : nullptr;
}

std::vector<const Type*> FindTypes(std::string_view name, const Type* base) {
    return Registry::Get().Find(name, base);
}

const Type* FindType(const std::type_info& type) {
    return Registry::Get().Find(type);
}

const std::vector<const Type*>& AllTypes() {
    return Registry::Get().All();
}

const Type& TypeOfObject(const Object& object) {
    // For a polymorphic class, typeid of a reference gives the class the object really has, not
    // the declared one.
    return Registry::Get().Nearest(typeid(object));
}

namespace Tables {

// Only links itself into the list and leaves the registry alone, so it can run during static
// initialization. The list keeps the address, so a unit must stay where it is for as long as types
// are looked up.
Unit::Unit(const TypeRow* rows) : Rows(rows), Next(std::exchange(newestUnit, this)) {}

const Type& Describe(const TypeRow& row) {
    return Registry::Get().Describe(row);
}

const Type& Lookup(const std::type_info& pointerType) {
    return Registry::Get().Lookup(pointerType);
}

const Type& LookupMentioned(const std::type_info& pointerType) {
    return Registry::Get().LookupMentioned(pointerType);
}

}  // namespace Tables

}  // namespace Engine
