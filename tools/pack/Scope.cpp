// Substitution of names, and the arithmetic inside `$(...)`.
#include "tools/pack/Scope.h"

#include <fmt/format.h>

#include <charconv>

namespace Pack {

namespace {

/// The length of the name at the start of `text`.
std::size_t NameLength(std::string_view text) {
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // A name cannot begin with a digit, so Factor reads `2*n` as a number first, and `$5` in a
    // text stays as it is.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
    return std::find_if_not(text.begin(), text.end(), isNameCharacter) - text.begin();
}

/// The length of the bracketed group at the start of `text`; 0 when it is never closed.
std::size_t GroupLength(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        // Only the bracket that brings the depth back to zero ends the group: `(a*(b+1))c` gives
        // 9, which leaves `c` behind.
        if (text[i] == ')' && --depth == 0) return i + 1;
    }
    return 0;
}

/// Sums, products, remainders, brackets and `floor(...)`, over numbers and names.
class Calculator {
public:
    Calculator(std::string_view expression, const Scope& scope, const DataNode& place)
        : _whole(expression), _rest(expression), _scope(scope), _place(place) {}

    double Run() {
        const double value = Sum();
        // Text left over means that the expression broke off early, as in `2 3`. The finite check
        // catches a division by zero, which doubles carry through silently.
        if (!_rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { _place.Fail(fmt::format("cannot work out '{}'", _whole)); }

    // Leading spaces go even when the token does not match. Names and numbers in Factor rely on
    // this, since neither reading skips spaces itself.
    bool Accept(std::string_view token) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    // Works from left to right, so `10-4-3` is 3. Product takes its share first, which makes `*`,
    // `/` and `%` bind tighter.
    double Sum() {
        for (double value = Product();;) {
            if (Accept("+")) {
                value += Product();
            } else if (Accept("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept("*")) {
                value *= Factor();
            } else if (Accept("/")) {
                value /= Factor();
            } else if (Accept("%")) {
                // The remainder takes the sign of the left side: `-7%3` is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    // The caller has already consumed the opening bracket.
    double Group() {
        const double value = Sum();
        if (!Accept(")")) Fail();
        return value;
    }

    double Factor() {
        if (Accept("-")) return -Factor();
        if (Accept("(")) return Group();
        // Must come before the lookup of names, which would otherwise take `floor` for a
        // parameter. Division keeps fractions, so `floor(7/2)` is needed to get 3.
        if (Accept("floor(")) return std::floor(Group());
        // The sign is optional inside brackets: `$(n*2)` and `$($n*2)` give the same.
        Accept("$");
        if (const std::string_view name = _rest.substr(0, NameLength(_rest)); !name.empty()) {
            const DataNode* value = _scope.Find(name);
            if (!value) _place.Fail(fmt::format("unknown parameter '{}'", name));
            _rest.remove_prefix(name.size());
            return value->AsDouble();
        }
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail();
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    std::string_view _whole;
    std::string_view _rest;
    const Scope& _scope;
    const DataNode& _place;
};

}  // namespace

const DataNode* Scope::Find(std::string_view name) const {
    const DataNode* value = _values.Find(name);
    return value || !_outer ? value : _outer->Find(name);
}

// The whole rest of the text has to be a defined name. For `$a-b` the lookup is for `a-b`; when
// that fails, the caller falls back to replacing `$a` within the text.
const DataNode* Scope::WholeValue(const DataNode& node) const {
    return node.Text.starts_with('$') ? Find(std::string_view(node.Text).substr(1)) : nullptr;
}

bool Scope::IsOmitted(const DataNode& node) const {
    const DataNode* value = WholeValue(node);
    return value && value->IsNull();
}

// A whole value is copied with its own form and items, but takes the key of the node that it
// replaces. The copy is not searched for further names.
DataNode Scope::Substitute(const DataNode& node) const {
    const DataNode* value = WholeValue(node);
    DataNode result = value ? *value : DataNode::Empty(node.Shape, node);
    result.Key = SubstituteText(node.Key, node);
    if (value) return result;
    result.Text = SubstituteText(node.Text, node);
    for (const DataNode& item : node.Items) {
        // Omission is decided here, by the parent, so a root that is itself an empty `$name` still
        // comes back as a null node.
        if (!IsOmitted(item)) result.Items.push_back(Substitute(item));
    }
    return result;
}

// Each round consumes the text up to and past one `$`, and inserted values are not scanned again.
// With n = 5, `a$n-$$` becomes `a5-$`.
std::string Scope::SubstituteText(std::string_view text, const DataNode& place) const {
    std::string result;
    for (std::size_t sign; (sign = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const std::string_view name = text.substr(0, NameLength(text));
        if (text.starts_with('(')) {
            const std::size_t length = GroupLength(text);
            if (length == 0) place.Fail("'$(' is not closed");
            result += Evaluate(text.substr(1, length - 2), place);
            text.remove_prefix(length);
        } else if (const DataNode* value = name.empty() ? nullptr : Find(name)) {
            result += value->AsText();
            text.remove_prefix(name.size());
        } else {
            // Under Keep only the sign is put back here; the name is still in the text and follows
            // with the next copy.
            if (!name.empty() && _unknown == Unknown::Refuse) {
                place.Fail(fmt::format("unknown parameter or constant '${}'", name));
            }
            if (text.starts_with('$')) text.remove_prefix(1);
            result += '$';
        }
    }
    return result += text;
}

std::string Scope::Evaluate(std::string_view expression, const DataNode& place) const {
    // A lone name yields its text unchanged, so it need not be a number. This also lets a name
    // touch letters, as in `$(name)s`. Real expressions are rounded to nine significant digits:
    // `0.1+0.2` gives 0.3.
    if (const DataNode* value = Find(expression)) return value->AsText();
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.9g}", Calculator(expression, *this, place).Run() + 0.0);
}

}  // namespace Pack
