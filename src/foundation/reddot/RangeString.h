// A segment of a badge path that can be looked up without cutting it out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace Oxbow::RedDot {

/// A path text in UTF-16 units, shared by the keys that range over it.
using PathText = Base::Ref<Base::Boxed<std::u16string>>;

/// A range of a path text, which it keeps alive. Indexes count UTF-16 units, and characters compare by them.
class RangeString {
public:
    RangeString() = default;
    /// Both ends are inclusive.
    RangeString(const std::string& source, int startIndex, int endIndex);
    /// Shares the text instead of converting it again.
    RangeString(PathText source, int startIndex, int endIndex);

    int StartIndex() const { return _startIndex; }
    int EndIndex() const { return _endIndex; }

    bool Equals(const RangeString& other) const;
    int GetHashCode() const;
    std::string ToString() const;

    bool operator==(const RangeString& other) const { return Equals(other); }

private:
    std::u16string_view Range() const;

    /// Reused by every `ToString`.
    static inline std::u16string _sharedBuilder;

    PathText _source;
    int _startIndex = 0;
    int _endIndex = -1;
    int _length = 0;
    bool _isSourceNullOrEmpty = true;
    mutable int _hashCode = 0;
};

}  // namespace Oxbow::RedDot

template <>
struct std::hash<Oxbow::RedDot::RangeString> {
    std::size_t operator()(const Oxbow::RedDot::RangeString& key) const { return key.GetHashCode(); }
};
