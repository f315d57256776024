#include "tools/reflect/generator/Emitter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

using fmt::format;

namespace Reflect {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n') quoted += '\\';
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

std::string Flags(std::initializer_list<std::pair<bool, const char*>> flags) {
    std::string text;
    for (const auto& [isSet, name] : flags) {
        if (isSet) text += format("{}T::{}", text.empty() ? "" : " | ", name);
    }
    return text.empty() ? "0" : text;
}

std::string MemberFlags(Access access, bool isStatic, bool isReadOnly, bool byAddress, bool isConst = false) {
    return Flags({{access == Access::Public, "Public"},
                  {access == Access::Protected, "Protected"},
                  {isStatic, "Static"},
                  {isReadOnly, "ReadOnly"},
                  {byAddress, "ByAddress"},
                  {isConst, "Const"}});
}

std::string ArgumentText(const Use& parameter, int index) {
    const std::string readOnly = format("*({} const*)a[{}]", parameter.Type, index);
    switch (parameter.How) {
        case Passing::Reference: return format("*({}*)a[{}]", parameter.Type, index);
        case Passing::Move: return format("({})({})", parameter.Type, readOnly);
        case Passing::TextView: return format("std::string_view({})", readOnly);
        case Passing::CString: return format("({}).c_str()", readOnly);
        default: return readOnly;
    }
}

std::string ReturnText(const Use& result, const std::string& call) {
    switch (result.How) {
        case Passing::Nothing: return format("{}; return nullptr;", call);
        case Passing::Reference:
        case Passing::ConstReference: return format("return (void*)__builtin_addressof({});", call);
        case Passing::CString:
            return format("{{ auto text = {}; return ::new (r) std::string(text ? text : \"\"); }}", call);
        default: return format("return ::new (r) {}({});", result.Type, call);
    }
}

class UnitWriter {
public:
    std::string Write(const UnitModel& unit, const std::vector<std::string>& includeRoots) {
        for (const TypeModel& type : unit.Types) WriteType(type);

        std::string text = "// Generated from the headers below. Do not edit.\n#include \"engine/reflect/TypeOf.h\"\n";
        for (const std::string& header : unit.Includes) {
            const auto root = std::ranges::find_if(includeRoots, [&](auto& item) { return header.starts_with(item); });
            text += format("#include \"{}\"\n", header.substr(root == includeRoots.end() ? 0 : root->size() + 1));
        }
        return text + format(
                          "\nnamespace {{\nnamespace generated {{\nnamespace T = Engine::Tables;\n"
                          "using R = T::Role;\nusing O = Engine::Operation;\n\n{}\n{}"
                          "constexpr T::TypeRow types[] = {{\n{}{{}}}};\nconst T::Unit unit(types);\n}}\n}}\n",
                          _signatures, _body, _types);
    }

private:
    std::string Tagged(const std::string& line) const { return format("{} // #{}\n", line, _tag); }

    /// Equal lists of types are written once.
    std::string Signature(const std::vector<std::string>& types) {
        if (types.empty()) return "nullptr";
        const auto [entry, isNew] = _signatureNumbers.try_emplace(types, _signatureNumbers.size());
        if (isNew) {
            _signatures += format("constexpr Engine::TypeGetter s{0}[] = {{&Engine::TypeOf<{1}>}}; // #s{0}\n",
                                  entry->second, fmt::join(types, ">, &Engine::TypeOf<"));
        }
        return format("s{}", entry->second);
    }

    int AddCase(const std::string& code) {
        _cases += Tagged(format("case {}: {}", _caseCount, code));
        return _caseCount++;
    }

    void AddOperation(std::string_view operation, const std::string& code) {
        _cases += Tagged(format("case (int)O::{}: {}", operation, code));
        ++_tag;
    }

    void AddRow(std::string_view role, std::string_view name, const std::string& flags, const std::string& number,
                const std::vector<std::string>& signature, const std::string& marks = "",
                const std::string& rest = "") {
        _rows += Tagged(format("{{R::{}, \"{}\", {}, {}, {}, {}{}}},", role, name, flags, number, Signature(signature),
                               Quoted(marks), rest));
        ++_tag;
    }

    void WriteField(const TypeModel& type, const FieldModel& field) {
        using enum FieldModel::Place;
        const std::string name = type.Name + "::" + field.Name;
        std::string number;
        switch (field.Where) {
            case Offset: number = format("(long)__builtin_offsetof({}, {})", type.Name, field.Name); break;
            case Reference: number = AddressCase(format("(({}*)self)->{}", type.Name, field.Name)); break;
            case Static: number = AddressCase(name); break;
            case Constant:
                number = format("{}", AddCase(format("{{ static auto value = {}; return &value; }}", name)));
                break;
        }
        const bool isStatic = field.Where == Static || field.Where == Constant;
        AddRow("Field", field.Name, MemberFlags(field.Visibility, isStatic, field.IsReadOnly, field.Where != Offset),
               number, {field.Type}, field.Marks);
    }

    std::string AddressCase(const std::string& place) {
        return format("{}", AddCase(format("return (void*)__builtin_addressof({});", place)));
    }

    static std::string CallText(const TypeModel& type, const FunctionModel& function, int count) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) arguments.push_back(ArgumentText(function.Parameters[i], i));
        const std::string list = format("({})", fmt::join(arguments, ", "));
        if (function.Callee.empty()) {
            return format("return {} {}{};", type.IsObject ? "(Base::Object*)new" : "::new (r)", type.Name, list);
        }
        const std::string self = function.IsStatic ? "" : format("(({}*)self)->", type.Name);
        return ReturnText(function.Result, self + function.Callee + list);
    }

    void WriteFunction(const TypeModel& type, const FunctionModel& function) {
        const int count = static_cast<int>(function.Parameters.size());
        const int firstCase = _caseCount;
        for (int given = function.RequiredCount; given <= count; ++given) AddCase(CallText(type, function, given));

        std::vector<std::string> signature{function.Result.Type};
        unsigned outParameters = 0;
        for (int i = 0; i < count; ++i) {
            signature.push_back(function.Parameters[i].Type);
            if (function.Parameters[i].How == Passing::Reference) outParameters |= 1U << i;
        }
        const bool isConstReference = function.Result.How == Passing::ConstReference;
        const bool byAddress = isConstReference || function.Result.How == Passing::Reference;
        AddRow(function.Callee.empty() ? "Constructor" : "Method", function.Name,
               MemberFlags(function.Visibility, function.IsStatic, isConstReference, byAddress, function.IsConst),
               format("{}", firstCase), signature, function.Marks,
               format(", {}, {}, {}", count, function.RequiredCount, outParameters));
    }

    void WriteValueOperations(const TypeModel& type) {
        const std::string source = format("*({} const*)a[0]", type.Name);
        if (type.CanCopy) AddOperation("CopyConstruct", format("return ::new (self) {}({});", type.Name, source));
        if (type.CanAssign) AddOperation("Assign", format("*({0}*)self = ({0})({1}); return self;", type.Name, source));
        if (type.CanDestroy)
            AddOperation("Destroy", format("{{ using C = {}; ((C*)self)->~C(); return self; }}", type.Name));
    }

    void WriteProxy(const TypeModel& type) {
        std::string methods;
        for (const AbstractMethod& method : type.Interface) {
            std::vector<std::string> parameters;
            std::vector<std::string> names;
            std::vector<std::string> arguments;
            for (std::size_t i = 0; i < method.Parameters.size(); ++i) {
                parameters.push_back(format("{} a{}", method.Parameters[i], i));
                names.push_back(format("(decltype(a{0})&&)a{0}", i));
                arguments.push_back(format("{{typeid(&a{0}), &a{0}}}", i));
            }
            methods +=
                format(" {0} {1}({2}){3} override {{ return to->Forward<decltype({1}({5}))>(\"{1}\", {{{4}}}); }}",
                       method.Result, method.Name, fmt::join(parameters, ", "), method.Qualifiers,
                       fmt::join(arguments, ", "), fmt::join(names, ", "));
        }
        _body += Tagged(format("struct Proxy{} final : {}{} {{ Base::Ref<Engine::Receiver> to;{} }};", _tag,
                               type.IsObject ? "" : "Base::Object, ", type.Name, methods));
        AddOperation("MakeProxy", format("{{ auto* proxy = new Proxy{}; proxy->to = (Engine::Receiver*)a[0]; "
                                         "return (Base::Object*)proxy; }}",
                                         _tag));
    }

    void WriteMembers(const TypeModel& type) {
        for (const std::string& base : type.Bases) {
            const int number = AddCase(format("return static_cast<{}*>(({}*)self);", base, type.Name));
            AddRow("Base", "", "0", format("{}", number), {base});
        }
        for (const FieldModel& field : type.Fields) WriteField(type, field);
        for (const FunctionModel& function : type.Functions) WriteFunction(type, function);
        for (const auto& [name, value] : type.Enumerators)
            AddRow("Enumerator", name, "0", format("(long){}ul", static_cast<std::uint64_t>(value)), {});
        for (const auto& [name, target] : type.Aliases) AddRow("Alias", name, "0", "0", {target});
        WriteValueOperations(type);
        if (!type.Interface.empty()) WriteProxy(type);
    }

    void WriteType(const TypeModel& type) {
        _cases.clear();
        _rows.clear();
        _caseCount = 0;
        WriteMembers(type);

        const int number = _tag;
        if (!_cases.empty()) {
            _body += format(
                "void* Run{}(int operation, void* self, void* const* a, void* r) {{\nswitch (operation) {{\n{}}}\n"
                "T::ThrowUnsupported(operation);\n}}\n",
                number, _cases);
        }
        _body += format("constexpr T::MemberRow members{}[] = {{\n{}{{}}}};\n\n", number, _rows);

        const char* kinds[] = {"Class", "Enum", "Namespace"};
        const bool isNamespace = type.What == TypeModel::Kind::Namespace;
        const std::string flags = Flags({{type.IsObject, "UnderObject"},
                                         {type.IsAbstract, "Abstract"},
                                         {type.IsPolymorphic, "Polymorphic"},
                                         {type.IsTrivial, "Trivial"},
                                         {type.IsUnsigned, "Unsigned"},
                                         {type.CanCopy, "Copyable"},
                                         {!type.Interface.empty(), "Forwardable"}});
        _types += Tagged(format("{{Engine::TypeKind::{}, {}, {}, {}, {}, {}, {}, members{}, {}}},",
                                kinds[static_cast<int>(type.What)],
                                isNamespace ? "nullptr, 0" : format("&typeid({0}*), sizeof({0})", type.Name), flags,
                                _cases.empty() ? "nullptr" : format("Run{}", number), Signature(type.Arguments),
                                type.Arguments.size(), Quoted(type.Name), number, Quoted(type.Marks)));
        ++_tag;
    }

    std::map<std::vector<std::string>, std::size_t> _signatureNumbers;
    std::string _signatures;
    std::string _body;
    std::string _types;
    int _tag = 0;

    // Of the type being written.
    std::string _cases;
    std::string _rows;
    int _caseCount = 0;
};

}  // namespace

std::string Emit(const UnitModel& unit, const std::vector<std::string>& includeRoots) {
    return UnitWriter().Write(unit, includeRoots);
}

}  // namespace Reflect
