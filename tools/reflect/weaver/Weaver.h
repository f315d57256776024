// Puts the patch hook into a copy of a source or a header.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/reflect/weaver/Methods.h"

namespace Reflect {

/// What a definition outside its class does not say: whether it is static, and which overload it is.
class MethodIndex {
public:
    struct Entry {
        std::string Signature;
        bool IsStatic;
        bool CanHook;
        int Overload;
        /// A definition need not repeat it.
        bool NeverReturns;
        /// A written constructor of a class whose last member stands for its defaulted one, and so leaves it quiet.
        bool QuietsMember;
    };

    static MethodIndex Parse(const std::string& text);
    std::string Write() const;

    /// Takes the methods that `header` declares in classes.
    void AddHeader(std::string_view header);
    /// Nothing when no header declares the method, or when it is not certain which declaration is meant.
    std::optional<Entry> Find(const FoundMethod& method) const;

private:
    std::map<std::string, std::vector<Entry>> _overloads;
};

/// Nothing when there is no method to hook. Every line keeps its number, and diagnostics name `path`.
std::optional<std::string> Weave(const std::string& source, const std::string& path, const MethodIndex& index);

}  // namespace Reflect
