// The parameters and constants that `$name` and `$(expression)` stand for.
#pragma once

#include "tools/pack/Yaml.h"

namespace Pack {

/// Names hide those of the outer scope, which must outlive this one.
class Scope {
public:
    /// What becomes of a `$name` that is not defined.
    enum class Unknown { Refuse, Keep };

    explicit Scope(Unknown unknown) : _unknown(unknown) {}
    explicit Scope(const Scope* outer) : _outer(outer), _unknown(outer->_unknown) {}

    void Define(const std::string& name, DataNode value) { _values.Set(name, std::move(value)); }
    const DataNode* Find(std::string_view name) const;

    /// Substitutes in all keys and texts. A text that is just one name becomes that name's value, of whatever form.
    DataNode Substitute(const DataNode& node) const;
    std::string SubstituteText(std::string_view text, const DataNode& place) const;

    /// True for a `$name` whose value is empty: the entry or item that holds it is left out.
    bool IsOmitted(const DataNode& node) const;

private:
    const DataNode* WholeValue(const DataNode& node) const;
    std::string Evaluate(std::string_view expression, const DataNode& place) const;

    const Scope* _outer = nullptr;
    Unknown _unknown;
    DataNode _values;
};

}  // namespace Pack
