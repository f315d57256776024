#include "tools/reflect/weaver/Weaver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

using fmt::format;

namespace Reflect {
namespace {

using Insertions = std::multimap<const char*, std::string>;

std::string KeyOf(const FoundMethod& method) {
    return method.Owner + "::" + method.Name;
}

/// Without the namespaces, which a definition and its declaration often write differently.
std::string Unqualified(const std::string& signature) {
    std::string text = "(";
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (signature.compare(i, 2, "::") != 0) {
            text += signature[i];
            continue;
        }
        while (std::isalnum(static_cast<unsigned char>(text.back())) || text.back() == '_') text.pop_back();
        ++i;
    }
    return text + ")";
}

/// Scripts know the indexer as `Item`.
std::string SlotName(const FoundMethod& method) {
    if (method.IsConstructor) return ".ctor";
    return method.Name == "operator[]" ? "Item" : method.Name;
}

/// The call that hands the method's receiver and arguments to the patch.
std::string ForwardText(const FoundMethod& method, bool isStatic, Insertions& insertions) {
    std::vector<std::string> arguments;
    std::vector<std::string> passed;
    if (!isStatic) arguments.push_back("{typeid(this), this}");
    for (const MethodParameter& parameter : method.Parameters) {
        const std::string name = parameter.Name.empty() ? format("woven{}", passed.size()) : parameter.Name;
        if (parameter.Name.empty()) insertions.emplace(parameter.End, " " + name);
        const std::string each = parameter.IsPack ? "..." : "";
        arguments.push_back(format("{{typeid(&{0}), &{0}}}{1}", name, each));
        passed.push_back(format("static_cast<decltype({0})&&>({0}){1}", name, each));
    }
    // Inside the body the result's name may mean something else (`Ref<Lord> Lord()`), so it is asked of a call.
    const std::string className = method.Owner.substr(method.Owner.rfind(':') + 1);
    const std::string result = method.IsConstructor            ? "void"
                               : !method.DeducedResult.empty() ? "decltype(wovenBody())"
                               : method.Result.empty()
                                   ? format("decltype({}::{}({}))", className, method.Name, fmt::join(passed, ", "))
                                   : method.Result;
    return format("wovenSlot.Target->Forward<{}>(\"{}\", {{{}}})", result, method.Name, fmt::join(arguments, ", "));
}

/// What stands in for the body when the slot is set.
std::string Replacement(const FoundMethod& method, const MethodIndex::Entry& entry, const std::string& call) {
    // A caller of a method that never returns has no code after the call, so a replacement's return is raised.
    if (method.NeverReturns || entry.NeverReturns)
        return format("{}; ::Engine::Patches::Returned(\"{}\");", call, SlotName(method));
    if (!method.IsCoroutine) return format("return {};", call);
    if (method.GivesRoutine) {
        return format("for (auto woven = {}; woven.MoveNext();) co_yield woven.Current(); co_return;", call);
    }
    return format("auto woven = {}; co_return co_await woven;", call);
}

void AddHook(const FoundMethod& method, const MethodIndex::Entry& entry, Insertions& insertions) {
    const std::string call = ForwardText(method, entry.IsStatic, insertions);
    const std::string slot =
        format("{}(\"{}\", \"{}\", {});", method.IsConstexpr ? "BRANNOCK_CONSTEXPR_PATCH_SLOT" : "BRANNOCK_PATCH_SLOT",
               method.Owner, SlotName(method), entry.Overload);
    if (method.IsConstructor && method.IsConstexpr) {
        // Constant evaluation must not pass a slot, so each place has one of its own in a function that it skips;
        // patching sets them all.
        const std::string hook = format(
            "(std::is_constant_evaluated() || ([&] {{ {} (wovenSlot.Target ? {} : void()); }}(), true))", slot, call);
        insertions.emplace(method.BodyEnd, format("static_cast<void>({});", hook));
        for (const char* place : method.Returns) insertions.emplace(place, format("if ({}) ", hook));
        return;
    }
    if (method.IsConstructor && entry.QuietsMember && !method.Delegates) {
        insertions.emplace(method.InitializersEnd,
                           format("{} wovenConstructor(nullptr, this) ", method.HasInitializers ? "," : ":"));
    }
    if (method.IsConstructor) {
        const std::string after = format("(wovenSlot.Target ? {} : void())", call);
        insertions.emplace(method.BodyStart, " " + slot + " ");
        insertions.emplace(method.BodyEnd, after + ";");
        // `return;` becomes a loop that runs the hook and returns, which is still one statement.
        for (const char* place : method.Returns) insertions.emplace(place, format("for ({};;) ", after));
        return;
    }
    const std::string test = format("if (wovenSlot.Target) [[unlikely]] {{ {} }}", Replacement(method, entry, call));
    if (!method.DeducedResult.empty()) {
        // The result is known only once the body is read, so the body becomes a lambda of the same result, and the
        // test follows it.
        insertions.emplace(method.BodyStart, format(" auto wovenBody = [&]() -> {} {{", method.DeducedResult));
        insertions.emplace(
            method.BodyEnd,
            format("}}; {} return wovenBody(); ",
                   method.IsConstexpr ? format("if (!std::is_constant_evaluated()) {{ {} {} }}", slot, test)
                                      : format("{} {}", slot, test)));
        return;
    }
    insertions.emplace(method.BodyStart, method.IsConstexpr
                                             ? format(" if (!std::is_constant_evaluated()) {{ {} {} }} ", slot, test)
                                             : format(" {} {}", slot, test));
}

/// A class or structure without a written constructor, or with a defaulted one beside written ones, gets a last member
/// whose making runs the patch of that constructor; the written ones make the member quietly.
void AddConstructorHook(const FoundClass& found, Insertions& insertions) {
    insertions.emplace(found.BodyEnd,
                       format(" [[no_unique_address]] ::Engine::WovenConstructor<{0}> wovenConstructor{{"
                              "std::is_constant_evaluated() ? nullptr : +[]({0}* self) {{ "
                              "BRANNOCK_PATCH_SLOT(\"{1}\", \".ctor\", {2}); if (wovenSlot.Target) "
                              "wovenSlot.Target->Forward<void>(\"{0}\", {{{{typeid(self), self}}}}); }}, this}}; ",
                              found.Name, found.Owner, found.ConstructorSlot));
}

}  // namespace

MethodIndex MethodIndex::Parse(const std::string& text) {
    MethodIndex index;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A key may hold a space, `operator bool`; a signature starts with its bracket.
        const std::size_t end = line.find(" (");
        std::istringstream input(line.substr(end + 1));
        Entry entry;
        if (end == line.npos || !(input >> entry.Signature >> entry.IsStatic >> entry.CanHook >> entry.Overload >>
                                  entry.NeverReturns >> entry.QuietsMember)) {
            throw std::runtime_error("a line of the method index is damaged: " + line);
        }
        index._overloads[line.substr(0, end)].push_back(entry);
    }
    return index;
}

std::string MethodIndex::Write() const {
    std::string text;
    for (const auto& [key, entries] : _overloads) {
        for (const Entry& entry : entries) {
            text += format("{} {} {:d} {:d} {} {:d} {:d}\n", key, entry.Signature, entry.IsStatic, entry.CanHook,
                           entry.Overload, entry.NeverReturns, entry.QuietsMember);
        }
    }
    return text;
}

void MethodIndex::AddHeader(std::string_view header) {
    for (const FoundMethod& method : FindMethods(header)) {
        if (!method.IsInClass) continue;
        std::vector<Entry>& entries = _overloads[KeyOf(method)];
        entries.push_back({Unqualified(method.Signature), method.IsStatic, method.CanHook,
                           static_cast<int>(entries.size()), method.NeverReturns, false});
    }
    for (const FoundClass& found : FindClasses(header)) {
        if (found.ConstructorSlot < 0 || !found.HasWrittenConstructor) continue;
        const auto constructors = _overloads.find(found.Owner + "::" + found.Name);
        if (constructors == _overloads.end()) continue;
        for (Entry& entry : constructors->second) entry.QuietsMember = true;
    }
}

std::optional<MethodIndex::Entry> MethodIndex::Find(const FoundMethod& method) const {
    const auto found = _overloads.find(KeyOf(method));
    if (found == _overloads.end()) return std::nullopt;
    const std::vector<Entry>& entries = found->second;
    const auto exact = std::ranges::find(entries, Unqualified(method.Signature), &Entry::Signature);
    if (exact != entries.end()) return *exact;
    // The types are written differently, perhaps through an alias.
    const bool areAlike = std::ranges::all_of(entries, [&](const Entry& entry) {
        return entry.IsStatic == entries[0].IsStatic && entry.CanHook == entries[0].CanHook &&
               entry.NeverReturns == entries[0].NeverReturns;
    });
    return areAlike ? std::optional(entries[0]) : std::nullopt;
}

std::optional<std::string> Weave(const std::string& source, const std::string& path, const MethodIndex& index) {
    Insertions insertions;
    for (const FoundMethod& method : FindMethods(source)) {
        const auto entry = method.BodyStart && method.CanHook ? index.Find(method) : std::nullopt;
        if (entry && entry->CanHook) AddHook(method, *entry, insertions);
    }
    for (const FoundClass& found : FindClasses(source)) {
        if (found.ConstructorSlot >= 0) AddConstructorHook(found, insertions);
    }
    if (insertions.empty()) return std::nullopt;

    // `__has_include` makes the original a dependency of whatever includes the copy.
    std::string woven =
        format("#include \"engine/reflect/Patch.h\"\n#if __has_include(\"{0}\")\n#endif\n#line 1 \"{0}\"\n", path);
    const char* copied = source.data();
    for (const auto& [place, text] : insertions) {
        woven.append(copied, place).append(text);
        copied = place;
    }
    return woven.append(copied, source.data() + source.size());
}

}  // namespace Reflect
