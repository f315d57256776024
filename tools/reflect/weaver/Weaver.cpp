#include "tools/reflect/weaver/Weaver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>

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

/// The call that hands the method's receiver and arguments to the patch.
std::string ForwardText(const FoundMethod& method, bool isStatic, Insertions& insertions) {
    std::vector<std::string> arguments;
    std::vector<std::string> passed;
    if (!isStatic) arguments.push_back("{typeid(this), this}");
    for (const MethodParameter& parameter : method.Parameters) {
        const std::string name = parameter.Name.empty() ? format("woven{}", passed.size()) : parameter.Name;
        if (parameter.Name.empty()) insertions.emplace(parameter.End, " " + name);
        arguments.push_back(format("{{typeid(&{0}), &{0}}}", name));
        passed.push_back(format("static_cast<decltype({0})&&>({0})", name));
    }
    // Inside the body the result's name may mean something else (`Ref<Lord> Lord()`), so it is asked of a call.
    const std::string className = method.Owner.substr(method.Owner.rfind(':') + 1);
    const std::string result = method.IsConstructor ? "void"
                               : method.Result.empty()
                                   ? format("decltype({}::{}({}))", className, method.Name, fmt::join(passed, ", "))
                                   : method.Result;
    return format("wovenSlot.Target->Forward<{}>(\"{}\", {{{}}})", result, method.Name, fmt::join(arguments, ", "));
}

void AddHook(const FoundMethod& method, const MethodIndex::Entry& entry, Insertions& insertions) {
    const std::string call = ForwardText(method, entry.IsStatic, insertions);
    const std::string slot = format(" BRANNOCK_PATCH_SLOT(\"{}\", \"{}\", {}); ", method.Owner,
                                    method.IsConstructor ? ".ctor" : method.Name, entry.Overload);
    if (method.IsConstructor) {
        const std::string after = format("(wovenSlot.Target ? {} : void())", call);
        insertions.emplace(method.BodyStart, slot);
        insertions.emplace(method.BodyEnd, after + ";");
        // `return;` becomes a loop that runs the hook and returns, which is still one statement.
        for (const char* place : method.Returns) insertions.emplace(place, format("for ({};;) ", after));
        return;
    }
    const std::string replacement =
        !method.IsCoroutine ? format("return {};", call)
        : method.GivesRoutine
            ? format("for (auto woven = {}; woven.MoveNext();) co_yield woven.Current(); co_return;", call)
            : format("auto woven = {}; co_return co_await woven;", call);
    insertions.emplace(method.BodyStart, format("{}if (wovenSlot.Target) [[unlikely]] {{ {} }}", slot, replacement));
}

}  // namespace

MethodIndex MethodIndex::Parse(const std::string& text) {
    MethodIndex index;
    std::istringstream input(text);
    std::string key;
    for (Entry entry; input >> key >> entry.Signature >> entry.IsStatic >> entry.CanHook >> entry.Overload;) {
        index._overloads[key].push_back(entry);
    }
    return index;
}

std::string MethodIndex::Write() const {
    std::string text;
    for (const auto& [key, entries] : _overloads) {
        for (const Entry& entry : entries) {
            text += format("{} {} {:d} {:d} {}\n", key, entry.Signature, entry.IsStatic, entry.CanHook, entry.Overload);
        }
    }
    return text;
}

void MethodIndex::AddHeader(std::string_view header) {
    for (const FoundMethod& method : FindMethods(header)) {
        if (!method.IsInClass) continue;
        std::vector<Entry>& entries = _overloads[KeyOf(method)];
        entries.push_back(
            {Unqualified(method.Signature), method.IsStatic, method.CanHook, static_cast<int>(entries.size())});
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
        return entry.IsStatic == entries[0].IsStatic && entry.CanHook == entries[0].CanHook;
    });
    return areAlike ? std::optional(entries[0]) : std::nullopt;
}

std::optional<std::string> Weave(const std::string& source, const std::string& path, const MethodIndex& index) {
    Insertions insertions;
    for (const FoundMethod& method : FindMethods(source)) {
        const auto entry = method.BodyStart && method.CanHook ? index.Find(method) : std::nullopt;
        if (entry && entry->CanHook) AddHook(method, *entry, insertions);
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
