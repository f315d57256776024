/*
 * Finds methods and classes for the weaver by walking the tokens of a source, without resolving
 * names or types. ReadScope goes through namespaces and class bodies, ReadDeclaration tells what
 * each declaration is, and ReadFunction and ReadClass record what they find. Most readers take a
 * token index and give the index after what they consumed, which is how the walk moves on.
 * Function bodies are searched just for returns and coroutine words. The results hold raw pointers
 * taken from the token views, so they last no longer than the text behind those views.
 */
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

// Readers that extend a scope take it by value, so their additions end with them and the caller's
// scope stays as it was.
struct Scope {
    std::string Namespace;
    /// From the outermost inwards.
    std::vector<std::string> Classes;
};

// Holds the tokens and both result lists; one walk fills the two lists together.
class Finder {
public:
    explicit Finder(std::string_view source) : _tokens(Tokenize(source)), _count(static_cast<int>(_tokens.size())) {}

    // The list is moved out, so a Finder is good for one run.
    std::vector<FoundMethod> Run() {
        ReadScope(0, _count, {});
        return std::move(_found);
    }

    std::vector<FoundClass> RunForClasses() {
        ReadScope(0, _count, {});
        return std::move(_classes);
    }

private:
    // An index out of range gives an empty token, so callers may look a token or two ahead or
    // behind without checking bounds.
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
        // The three kinds of bracket share one depth: `( a [ 0 ] )` counts 1 1 2 2 1 0 and ends at
        // the last token. Without a match the result is `_count`, which ends the loops of the
        // callers.
        int depth = 0;
        for (int i = open; i < _count; ++i) {
            depth += IsOneOf(At(i), {"(", "[", "{"}) - IsOneOf(At(i), {")", "]", "}"});
            if (depth == 0) return i;
        }
        return _count;
    }

    /// The next token after the one at `index` and any brackets that it opens, angle brackets included.
    int Next(int index) const {
        // Unlike `<`, these are brackets wherever they stand.
        if (IsOneOf(At(index), {"(", "[", "{"})) return Closing(index) + 1;
        if (At(index) != "<") return index + 1;
        int i = index + 1;
        while (i < _count && !IsOneOf(At(i), {">", ";", ")", "}"})) i = Next(i);
        // `<int>` is jumped as a whole. In `a < b;` the semicolon comes before a `>`, so the `<`
        // was a comparison and only it is stepped over.
        return At(i) == ">" ? i + 1 : index + 1;
    }

    /// After the semicolon, or after the body if `stopAtBody` and one comes first.
    int SkipDeclaration(int index, int last, bool stopAtBody) const {
        while (index < last && At(index) != ";" && !(stopAtBody && At(index) == "{")) {
            // A `<` is stepped over alone, so that a comparison in an initialiser is not paired
            // with a later `>`.
            index = At(index) == "<" ? index + 1 : Next(index);
        }
        // On a semicolon this moves one token on, on a brace past the whole body.
        return Next(index);
    }

    void ReadScope(int index, int last, const Scope& scope) {
        while (index < last) {
            if (IsOneOf(At(index), {"public", "protected", "private"})) {
                // Steps over the word and its colon.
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
        // What stands in an anonymous namespace is skipped as a whole.
        if (At(index) == "{") return Next(index);
        // The tokens are joined as they stand: inside A, `namespace B::C {` gives "A::B::C". An
        // alias ends at its semicolon and opens no scope.
        for (; index < _count && !IsOneOf(At(index), {"{", ";"}); ++index) scope.Namespace += At(index);
        if (At(index) == "{") ReadScope(index + 1, Closing(index), scope);
        return Next(index);
    }

    // The first telling token decides what the declaration is. For `template <class T> T
    // Get(int);` `first` is at `template`, `start` at the result type T, and the bracket after Get
    // leads to ReadFunction.
    int ReadDeclaration(int first, int last, const Scope& scope) {
        int start = first;
        while (At(start) == "template" && At(start + 1) == "<") start = Next(start + 1);
        if (At(start) == "requires") start = SkipConstraint(start + 1);
        bool isFriend = false;
        // Next jumps over brackets, so the parentheses in `std::function<void(int)> F();` are not
        // taken for a parameter list.
        for (int i = start; i < last; i = Next(i)) {
            if (At(i) == ";") return i + 1;
            // An initialiser is skipped before its calls can look like functions: `int x = F();`.
            // `enum` must be met before `class`, or `enum class` would be read as a class.
            if (IsOneOf(At(i), {"=", "{", "using", "typedef", "enum", "union"}))
                return SkipDeclaration(i, last, At(i) == "{");
            // No slot for a destructor: a script handed the dying object could keep a handle to freed memory.
            if (At(i) == "~") return SkipDeclaration(i, last, true);
            if (At(i) == "friend") {
                // This names a class and declares no function, unlike the friends handled below.
                if (IsOneOf(At(i + 1), {"class", "struct"})) return SkipDeclaration(i, last, false);
                isFriend = true;
                continue;
            }
            if (At(i) == "operator") return ReadFunction({first, start, i, OperatorOpen(i), isFriend}, last, scope);
            if (IsOneOf(At(i), {"class", "struct"})) return ReadClass(i + 1, last, scope);
            // In `MARK(...) void F()` the brackets of MARK are passed over and those of F are
            // taken.
            if (At(i) == "(" && IsIdentifier(At(i - 1)) && !TakesBrackets(At(i - 1))) {
                return ReadFunction({first, start, i - 1, i, isFriend}, last, scope);
            }
        }
        // No terminator was found, so the rest of the scope counts as consumed.
        return last;
    }

    /// The bracket that opens the parameters of the operator at `index`.
    int OperatorOpen(int index) const {
        // In `operator()(int)` the first pair belongs to the name, so the parameters open three
        // tokens after `operator`.
        if (IsOneOf(At(index + 1), {"(", "["})) return index + 3;
        while (index < _count && At(index) != "(") ++index;
        return index;
    }

    /// After the constraint of a requires clause that starts at `index`.
    int SkipConstraint(int index) const {
        for (;;) {
            if (At(index) == "requires") {
                // A requires expression may have a parameter list before its braces; both are
                // skipped.
                index = At(index + 1) == "(" ? Next(Next(index + 1)) : Next(index + 1);
            } else if (At(index) == "(") {
                index = Next(index);
            } else {
                // A name, perhaps qualified, with template arguments.
                for (index += At(index) == "::"; IsIdentifier(At(index)); index += 1) {
                    index = At(index + 1) == "<" ? Next(index + 1) : index + 1;
                    if (At(index) != "::") break;
                }
            }
            // `&&` and `||` are matched as two equal tokens, and another term follows them. In
            // `requires Small<T> && Plain<T> void F(T)` the loop ends at `void`, where the
            // declaration goes on.
            if (!(IsOneOf(At(index), {"&", "|"}) && At(index + 1) == At(index))) return index;
            index += 2;
        }
    }

    // `index` is just after `class` or `struct`. A mere declaration ends at its semicolon and
    // notes nothing.
    int ReadClass(int index, int last, Scope scope) {
        std::string name;
        for (; index < last && !IsOneOf(At(index), {":", "{", ";"}); index = Next(index)) {
            // For `class Outer::Inner {` Outer joins the enclosing classes and Inner becomes the
            // name.
            if (At(index) == "::") scope.Classes.push_back(name);
            // The last suitable identifier wins, so a macro before the name does no harm, and
            // neither does `final` after it.
            if (IsIdentifier(At(index)) && At(index) != "final" && !TakesBrackets(At(index))) name = At(index);
        }
        while (index < last && !IsOneOf(At(index), {"{", ";"})) index = Next(index);
        scope.Classes.push_back(name);
        if (At(index) == "{") {
            // Methods found from here on lie in this class or in one nested in it.
            const std::size_t methodsBefore = _found.size();
            ReadScope(index + 1, Closing(index), scope);
            // Comes after ReadScope, as it picks the constructors from what that has found.
            NoteClass(scope, index, methodsBefore);
        }
        // Skips what may stand between the closing brace and the semicolon, such as a variable's
        // name.
        return SkipDeclaration(index, last, false);
    }

    void NoteClass(const Scope& scope, int open, std::size_t methodsBefore) {
        const std::string& name = scope.Classes.back();
        // "IShape" counts as an interface, "Image" does not, because its second letter is small.
        const bool isInterface = name.size() > 1 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
        if (name.empty() || isInterface || !IsPatchable(scope.Namespace, scope.Classes.front())) return;
        FoundClass found{scope.Namespace, name, At(Closing(open)).data()};
        for (const std::string& part : scope.Classes) found.Owner += (found.Owner.empty() ? "" : "::") + part;
        // The pointers into `_found` hold because nothing is added to it in this method.
        std::vector<const FoundMethod*> constructors;
        for (auto method = _found.begin() + static_cast<std::ptrdiff_t>(methodsBefore); method != _found.end();
             ++method) {
            // Constructors of nested classes lie in the same range, so the owner must match too.
            if (method->IsConstructor && method->Owner == found.Owner) constructors.push_back(&*method);
        }
        found.HasWrittenConstructor =
            std::ranges::any_of(constructors, [](const FoundMethod* constructor) { return constructor->IsWritten; });
        // Without a declared constructor there is just the implicit one, which gets slot 0.
        if (constructors.empty()) found.ConstructorSlot = 0;
        for (std::size_t i = 0; i < constructors.size(); ++i) {
            // The slot is the position among the declared constructors: in `Foo(int); Foo() =
            // default;` it is 1. A defaulted copy constructor has a parameter and does not count.
            if (constructors[i]->IsDefaulted && constructors[i]->Parameters.empty()) {
                found.ConstructorSlot = static_cast<int>(i);
            }
        }
        _classes.push_back(std::move(found));
    }

    /// The opening brace of the body, or the semicolon.
    int FindBody(int index, int last) const {
        while (index < last && !IsOneOf(At(index), {"{", ";", ":"})) index = Next(index);
        // A colon starts the initialisers of a constructor. In `: _a{1}, _b(2) {` the first brace
        // follows the name `_a` and is jumped, and the one after `)` is the body.
        if (At(index) != ":") return index;
        // A brace that follows a name initialises a member.
        while (index < last && !(At(index) == "{" && IsOneOf(At(index - 1), {")", "}", "..."}))) index = Next(index);
        return index;
    }

    /// Adds the classes of `Outer<T>::Inner::Name` to `scope`, and gives the index of the first.
    int ReadQualifiers(int start, int name, Scope& scope) const {
        std::vector<std::string> classes;
        int first = name;
        // In `void Outer<T>::Inner::Name` the word `void` is collected first, then dropped at
        // Outer, which has no `::` before it. Outer and Inner remain, and `first` is at Outer.
        for (int i = start; i < name; i = Next(i)) {
            if (!IsIdentifier(At(i))) continue;
            if (At(i - 1) != "::") classes.clear();
            if (classes.empty()) first = i;
            classes.emplace_back(At(i));
        }
        // An unqualified name has no classes to add; what was collected belongs to the result
        // type.
        if (At(name - 1) != "::") return name;
        scope.Classes.insert(scope.Classes.end(), classes.begin(), classes.end());
        return first;
    }

    /// Where the parts of a function's declaration begin.
    struct Declaration {
        /// The first token, which may be `template`.
        int First;
        /// After the template heads.
        int Start;
        // The name itself, or the word `operator`.
        int Name;
        // The bracket that opens the parameters.
        int Open;
        bool IsFriend;
    };

    // Records one method and gives the index after its body or semicolon. A function that belongs
    // to no patchable class is skipped.
    int ReadFunction(const Declaration& at, int last, Scope scope) {
        const int close = Closing(at.Open);
        const int body = FindBody(close + 1, last);
        FoundMethod method;
        // Asked before ReadQualifiers adds the classes of a qualified name, so `void Foo::Bar()
        // {}` outside the class gives false.
        method.IsInClass = !scope.Classes.empty();
        const int start = at.Start;
        // Everything from `start` up to here is the result type and its specifiers; a
        // constructor's name leaves this range empty unless specifiers precede it.
        const int resultEnd = ReadQualifiers(start, at.Name, scope);
        if (scope.Classes.empty() || !IsPatchable(scope.Namespace, scope.Classes.front())) return Next(body);
        // A friend that is only declared here is no part of the class.
        if (at.IsFriend && At(body) != "{") return Next(body);

        method.Owner = scope.Namespace;
        for (const std::string& name : scope.Classes) method.Owner += (method.Owner.empty() ? "" : "::") + name;
        method.Name = NameText(at.Name, at.Open);
        const bool isOperator = At(at.Name) == "operator";
        // The name equals that of the innermost class, so this also holds for `Foo::Foo` outside
        // the class.
        method.IsConstructor = !isOperator && !at.IsFriend && method.Name == scope.Classes.back();
        method.IsFriend = at.IsFriend;
        // A friend has no `this`, so it is treated like a static method.
        method.IsStatic = at.IsFriend || Contains(start, resultEnd, {"static"});
        method.IsConstexpr = Contains(start, resultEnd, {"constexpr"});
        // Contains looks at each token in turn, those inside brackets too, so it sees the word
        // within `[[noreturn]]`.
        method.NeverReturns = Contains(start, resultEnd, {"noreturn"});
        method.GivesRoutine = Contains(start, resultEnd, {"Routine"}) && !Contains(start, resultEnd, {"<"});
        // A macro that stands alone, such as a list of members, looks like a method without a result.
        if (!method.IsConstructor && !isOperator && resultEnd == start) return close + 1;
        // Equals `body` when there is no trailing result. `auto F() -> int` has an arrow and
        // therefore is not deduced.
        const int arrow = Find(close, body, "->");
        const bool isDeduced = Contains(start, resultEnd, {"auto"}) && arrow == body;
        // A constructor that is declared without a body counts as written too, as long as it is
        // neither defaulted nor deleted.
        method.IsWritten = !Contains(close, body, {"default", "delete"});
        method.IsDefaulted = Contains(close, body, {"default"});
        if (method.IsConstructor && At(body) == "{") {
            // Looked for after the parameters, so what stands inside them cannot be taken for the
            // start of the initialisers.
            const int colon = Find(close, body, ":");
            method.InitializersEnd = At(body).data();
            method.HasInitializers = colon != body;
            // The first initialiser names the class itself, as in `Foo(int) : Foo() {`.
            method.Delegates = method.HasInitializers && At(colon + 1) == scope.Classes.back();
        }
        method.CanHook = !Contains(start, resultEnd, {"consteval"}) && !Contains(close, body, {"delete"});
        if (isDeduced) method.DeducedResult = DeducedText(start, resultEnd);
        // The result is noted when it trails, or for templates and friends; for other methods it
        // stays unset.
        if (arrow != body) {
            method.Result = ResultText(arrow + 1, body);
        } else if (start != at.First || at.IsFriend) {
            method.Result = ResultText(start, resultEnd);
        }
        ReadParameters(at.Open + 1, close, method);
        if (At(body) == "{") ReadBody(body, method);
        _found.push_back(std::move(method));
        return Next(body);
    }

    /// `Open`; an operator as it is written without spaces, but for one after a word: `operator Color`.
    std::string NameText(int first, int open) const {
        std::string name;
        for (int i = first; i < open; ++i) {
            if (!name.empty() && IsIdentifier(At(i)) && IsIdentifier(At(i - 1))) name += " ";
            name += At(i);
        }
        return name;
    }

    /// `last` when there is none.
    int Find(int first, int last, std::string_view word) const {
        for (int i = first; i < last; ++i) {
            if (At(i) == word) return i;
        }
        return last;
    }

    /// The words of a deduced result that say how it is deduced.
    std::string DeducedText(int first, int last) const {
        // For `[[nodiscard]] static const auto&` this gives "const auto & ": attributes are jumped
        // and other words dropped.
        std::string text;
        for (int i = first; i < last; ++i) {
            if (At(i) == "[") {
                i = Closing(i);
            } else if (IsOneOf(At(i), {"const", "volatile", "auto", "decltype", "(", ")", "&", "&&", "*"})) {
                text += std::string(At(i)) + " ";
            }
        }
        return text;
    }

    std::string ResultText(int first, int last) const {
        // Specifiers that belong to the declaration and not to the type are left out, so `static
        // List<int>` gives "List < int > ".
        std::string text;
        for (int i = first; i < last; ++i) {
            if (At(i) == "[") {
                i = Closing(i);
            } else if (!IsOneOf(At(i), {"static", "inline", "virtual", "explicit", "friend", "constexpr", "override",
                                        "final"})) {
                text += std::string(At(i)) + " ";
            }
        }
        return text;
    }

    void ReadParameters(int index, int close, FoundMethod& method) const {
        // `(void)` declares no parameters.
        if (index + 1 == close && At(index) == "void") return;
        while (index < close) {
            // Jumps over an attribute in front of the parameter.
            if (At(index) == "[") index = Next(index);
            int end = index;
            // A function, a pointer or reference to one, or an array keeps its name before its own brackets.
            int inner = -1;
            bool isPack = false;
            // Stops at `=` as well, so a default argument does not become part of the parameter.
            for (; end < close && !IsOneOf(At(end), {",", "="}); end = Next(end)) {
                if (At(end) == "...") isPack = true;
                if (inner >= 0 || end == index || !IsOneOf(At(end), {"(", "["}) || TakesBrackets(At(end - 1))) continue;
                // In `void (*handler)(int)` the name is the last token inside the first brackets;
                // in `int values[3]` it is the one before the bracket. Just the first match
                // counts, so the later `(int)` does not replace it.
                inner = At(end) == "(" && IsOneOf(At(end + 1), {"*", "&"}) ? Closing(end) - 1 : end - 1;
            }
            // C variadic arguments cannot be handed on.
            if (At(index) == "..." && end == index + 1) method.CanHook = false;
            const int nameAt = inner >= 0 ? inner : end - 1;
            const bool isNamed = inner >= 0 ? IsIdentifier(At(inner)) && !IsTypeWord(At(inner)) && inner > index
                                            : IsParameterName(index, end - 1);
            // The pointer marks the end of the name or, for an unnamed parameter, the place after
            // which a name would stand.
            MethodParameter parameter{isNamed ? std::string(At(nameAt)) : "", EndOf(nameAt), isPack};
            method.Parameters.push_back(std::move(parameter));
            // Names and const are left out: `const Foo& foo, int n = 3` gives "Foo&,int,". Thus a
            // declaration and a definition that name their parameters differently give the same
            // text.
            for (int i = index; i < end; ++i) {
                if (!(isNamed && i == nameAt)) method.Signature += At(i) == "const" ? "" : At(i);
            }
            method.Signature += ",";
            while (end < close && At(end) != ",") end = Next(end);
            index = end + 1;
        }
    }

    static bool IsTypeWord(std::string_view token) {
        return IsOneOf(token, {"const", "int", "long", "char", "short", "double", "float", "bool", "void", "unsigned",
                               "signed", "auto"});
    }

    // A name needs a type before it. `Foo foo` has one; `const Foo`, `std::string` and `unsigned
    // int` are types alone.
    bool IsParameterName(int first, int last) const {
        const bool followsType =
            last > first + (At(first) == "const" || At(first) == "typename") && At(last - 1) != "::";
        return followsType && IsIdentifier(At(last)) && !IsTypeWord(At(last));
    }

    /// The closing brace of the lambda that starts at `index`, if one does.
    std::optional<int> LambdaEnd(int index) const {
        // After a value a `[` is a subscript, as in `values[i]`. After `return` or `co_return` it
        // can start a lambda, although these look like identifiers.
        const std::string_view before = At(index - 1);
        const bool followsValue = IsOneOf(before, {")", "]"}) || (IsIdentifier(before) && !before.ends_with("return"));
        if (At(index) != "[" || At(index + 1) == "[" || before == "[" || followsValue) return std::nullopt;
        // In `auto& [key, value]` the bracket binds names; after `(&` or `,&` it may open a
        // lambda.
        if (before == "&" && At(index - 2) != "," && At(index - 2) != "(") return std::nullopt;
        while (index < _count && !IsOneOf(At(index), {"{", ";", ")", ","})) index = Next(index);
        return At(index) == "{" ? std::optional(Closing(index)) : std::nullopt;
    }

    void ReadBody(int open, FoundMethod& method) const {
        const int close = Closing(open);
        // Without a closing brace there is no end to give, so the body fields are left as they
        // were.
        if (close == _count) return;
        // The range lies between the braces and does not include them.
        method.BodyStart = EndOf(open);
        method.BodyEnd = At(close).data();
        // Goes token by token instead of by Next, because a return inside a nested block counts as
        // well.
        for (int i = open + 1; i < close; ++i) {
            // The returns and coroutine words of a lambda belong to the lambda, so its body is
            // skipped.
            if (const std::optional<int> end = LambdaEnd(i)) i = *end;
            if (IsOneOf(At(i), {"co_await", "co_yield", "co_return"})) method.IsCoroutine = true;
            // Just a bare `return;` is noted; one that gives a value is not.
            if (At(i) == "return" && At(i + 1) == ";") method.Returns.push_back(At(i).data());
        }
    }

    // Must be declared before `_count`, whose initialiser reads its size.
    std::vector<std::string_view> _tokens;
    int _count;
    std::vector<FoundMethod> _found;
    std::vector<FoundClass> _classes;
};

}  // namespace

std::vector<FoundMethod> FindMethods(std::string_view source) {
    return Finder(source).Run();
}

std::vector<FoundClass> FindClasses(std::string_view source) {
    return Finder(source).RunForClasses();
}

}  // namespace Reflect
