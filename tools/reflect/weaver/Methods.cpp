#include "tools/reflect/weaver/Methods.h"

#include <algorithm>
#include <optional>

#include "tools/reflect/Patchable.h"
#include "tools/reflect/weaver/Tokens.h"

namespace Reflect {
namespace {

bool IsOneOf(std::string_view token, std::initializer_list<std::string_view> words) {
    return std::ranges::count(words, token) > 0;
}

/// Words whose brackets are no parameter list.
bool TakesBrackets(std::string_view token) {
    return IsOneOf(token, {"MARK", "SAVED_AS", "ENCODED_BY", "alignas", "decltype", "requires", "explicit",
                           "static_assert", "__attribute__"});
}

struct Scope {
    std::string Namespace;
    /// From the outermost inwards.
    std::vector<std::string> Classes;
};

class Finder {
public:
    explicit Finder(std::string_view source) : _tokens(Tokenize(source)), _count(static_cast<int>(_tokens.size())) {}

    std::vector<FoundMethod> Run() {
        ReadScope(0, _count, {});
        return std::move(_found);
    }

private:
    std::string_view At(int index) const { return index >= 0 && index < _count ? _tokens[index] : ""; }
    const char* EndOf(int index) const { return At(index).data() + At(index).size(); }

    bool Contains(int first, int last, std::initializer_list<std::string_view> words) const {
        for (int i = first; i < last; ++i) {
            if (IsOneOf(At(i), words)) return true;
        }
        return false;
    }

    /// The bracket that closes the one at `open`.
    int Closing(int open) const {
        int depth = 0;
        for (int i = open; i < _count; ++i) {
            depth += IsOneOf(At(i), {"(", "[", "{"}) - IsOneOf(At(i), {")", "]", "}"});
            if (depth == 0) return i;
        }
        return _count;
    }

    /// The next token after the one at `index` and any brackets that it opens, angle brackets included.
    int Next(int index) const {
        if (IsOneOf(At(index), {"(", "[", "{"})) return Closing(index) + 1;
        if (At(index) != "<") return index + 1;
        int i = index + 1;
        while (i < _count && !IsOneOf(At(i), {">", ";", ")", "}"})) i = Next(i);
        return At(i) == ">" ? i + 1 : index + 1;
    }

    /// After the semicolon, or after the body if `stopAtBody` and one comes first.
    int SkipDeclaration(int index, int last, bool stopAtBody) const {
        while (index < last && At(index) != ";" && !(stopAtBody && At(index) == "{")) {
            index = At(index) == "<" ? index + 1 : Next(index);
        }
        return Next(index);
    }

    void ReadScope(int index, int last, const Scope& scope) {
        while (index < last) {
            if (IsOneOf(At(index), {"public", "protected", "private"})) {
                index += 2;
            } else if (At(index) == "namespace") {
                index = ReadNamespace(index + 1, scope);
            } else {
                index = ReadDeclaration(index, last, scope);
            }
        }
    }

    int ReadNamespace(int index, Scope scope) {
        if (!scope.Namespace.empty()) scope.Namespace += "::";
        if (At(index) == "{") return Next(index);
        for (; index < _count && !IsOneOf(At(index), {"{", ";"}); ++index) scope.Namespace += At(index);
        if (At(index) == "{") ReadScope(index + 1, Closing(index), scope);
        return Next(index);
    }

    int ReadDeclaration(int first, int last, const Scope& scope) {
        int start = first;
        while (At(start) == "template" && At(start + 1) == "<") start = Next(start + 1);
        for (int i = start; i < last; i = Next(i)) {
            if (At(i) == ";") return i + 1;
            if (IsOneOf(At(i), {"=", "{", "using", "typedef", "enum", "union"}))
                return SkipDeclaration(i, last, At(i) == "{");
            if (IsOneOf(At(i), {"operator", "friend", "~"})) return SkipDeclaration(i, last, true);
            if (IsOneOf(At(i), {"class", "struct"})) return ReadClass(i + 1, last, scope);
            if (At(i) == "(" && IsIdentifier(At(i - 1)) && !TakesBrackets(At(i - 1))) {
                return ReadFunction(first, start, i, last, scope);
            }
        }
        return last;
    }

    int ReadClass(int index, int last, Scope scope) {
        std::string name;
        for (; index < last && !IsOneOf(At(index), {":", "{", ";"}); index = Next(index)) {
            if (At(index) == "::") scope.Classes.push_back(name);
            if (IsIdentifier(At(index)) && At(index) != "final" && !TakesBrackets(At(index))) name = At(index);
        }
        while (index < last && !IsOneOf(At(index), {"{", ";"})) index = Next(index);
        scope.Classes.push_back(name);
        if (At(index) == "{") ReadScope(index + 1, Closing(index), scope);
        return SkipDeclaration(index, last, false);
    }

    /// The opening brace of the body, or the semicolon.
    int FindBody(int index, int last) const {
        while (index < last && !IsOneOf(At(index), {"{", ";", ":"})) index = Next(index);
        if (At(index) != ":") return index;
        // A brace that follows a name initialises a member.
        while (index < last && !(At(index) == "{" && IsOneOf(At(index - 1), {")", "}", "..."}))) index = Next(index);
        return index;
    }

    /// Adds the classes of `Outer<T>::Inner::Name` to `scope`, and gives the index of the first.
    int ReadQualifiers(int start, int name, Scope& scope) const {
        std::vector<std::string> classes;
        int first = name;
        for (int i = start; i < name; i = Next(i)) {
            if (!IsIdentifier(At(i))) continue;
            if (At(i - 1) != "::") classes.clear();
            if (classes.empty()) first = i;
            classes.emplace_back(At(i));
        }
        if (At(name - 1) != "::") return name;
        scope.Classes.insert(scope.Classes.end(), classes.begin(), classes.end());
        return first;
    }

    int ReadFunction(int first, int start, int open, int last, Scope scope) {
        const int close = Closing(open);
        const int body = FindBody(close + 1, last);
        FoundMethod method;
        method.IsInClass = !scope.Classes.empty();
        const int resultEnd = ReadQualifiers(start, open - 1, scope);
        if (scope.Classes.empty() || !IsPatchable(scope.Namespace, scope.Classes.front())) return Next(body);

        method.Owner = scope.Namespace;
        for (const std::string& name : scope.Classes) method.Owner += (method.Owner.empty() ? "" : "::") + name;
        method.Name = At(open - 1);
        method.IsConstructor = method.Name == scope.Classes.back();
        method.IsStatic = Contains(start, resultEnd, {"static"});
        method.GivesRoutine = Contains(start, resultEnd, {"Routine"}) && !Contains(start, resultEnd, {"<"});
        // A macro that stands alone, such as a list of members, looks like a method without a result.
        if (!method.IsConstructor && resultEnd == start) return close + 1;
        method.CanHook =
            !Contains(start, resultEnd,
                      {"constexpr", "consteval", "auto", "requires", "noreturn", "NO_SCRIPT", "NOT_REFLECTED"}) &&
            !Contains(close, body, {"noexcept", "try", "delete"});
        if (start != first) method.Result = ResultText(start, resultEnd);
        ReadParameters(open + 1, close, method);
        if (At(body) == "{") ReadBody(body, method);
        _found.push_back(std::move(method));
        return Next(body);
    }

    std::string ResultText(int first, int last) const {
        std::string text;
        for (int i = first; i < last; ++i) {
            if (At(i) == "[") {
                i = Closing(i);
            } else if (!IsOneOf(At(i), {"static", "inline", "virtual", "explicit"})) {
                text += std::string(At(i)) + " ";
            }
        }
        return text;
    }

    void ReadParameters(int index, int close, FoundMethod& method) const {
        if (index + 1 == close && At(index) == "void") return;
        while (index < close) {
            if (At(index) == "[") index = Next(index);
            int end = index;
            for (; end < close && !IsOneOf(At(end), {",", "="}); end = Next(end)) {
                if (IsOneOf(At(end), {"(", "[", "...", "auto"})) method.CanHook = false;
            }
            const bool isNamed = IsParameterName(index, end - 1);
            method.Parameters.push_back({isNamed ? std::string(At(end - 1)) : "", EndOf(end - 1)});
            for (int i = index; i < end - isNamed; ++i) method.Signature += At(i) == "const" ? "" : At(i);
            method.Signature += ",";
            while (end < close && At(end) != ",") end = Next(end);
            index = end + 1;
        }
    }

    bool IsParameterName(int first, int last) const {
        const bool followsType =
            last > first + (At(first) == "const" || At(first) == "typename") && At(last - 1) != "::";
        return followsType && IsIdentifier(At(last)) &&
               !IsOneOf(At(last), {"const", "int", "long", "char", "short", "double"});
    }

    /// The closing brace of the lambda that starts at `index`, if one does.
    std::optional<int> LambdaEnd(int index) const {
        const std::string_view before = At(index - 1);
        const bool followsValue = IsOneOf(before, {")", "]"}) || (IsIdentifier(before) && !before.ends_with("return"));
        if (At(index) != "[" || At(index + 1) == "[" || before == "[" || followsValue) return std::nullopt;
        if (before == "&" && At(index - 2) != "," && At(index - 2) != "(") return std::nullopt;
        while (index < _count && !IsOneOf(At(index), {"{", ";", ")", ","})) index = Next(index);
        return At(index) == "{" ? std::optional(Closing(index)) : std::nullopt;
    }

    void ReadBody(int open, FoundMethod& method) const {
        const int close = Closing(open);
        if (close == _count) return;
        method.BodyStart = EndOf(open);
        method.BodyEnd = At(close).data();
        for (int i = open + 1; i < close; ++i) {
            if (const std::optional<int> end = LambdaEnd(i)) i = *end;
            if (IsOneOf(At(i), {"co_await", "co_yield", "co_return"})) method.IsCoroutine = true;
            if (At(i) == "return" && At(i + 1) == ";") method.Returns.push_back(At(i).data());
        }
    }

    std::vector<std::string_view> _tokens;
    int _count;
    std::vector<FoundMethod> _found;
};

}  // namespace

std::vector<FoundMethod> FindMethods(std::string_view source) {
    return Finder(source).Run();
}

}  // namespace Reflect
