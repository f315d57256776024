// A segment of a badge path that can be looked up without cutting it out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Oxbow::RedDot {

/// A view: it is valid only as long as the text that it was made from.
class RangeString {
public:
    RangeString() = default;
    /// Both ends are inclusive.
    RangeString(std::string_view source, int startIndex, int endIndex);

    int StartIndex() const { return _startIndex; }
    int EndIndex() const { return _endIndex; }

    bool Equals(const RangeString& other) const;
    int GetHashCode() const;
    std::string ToString() const { return std::string(Range()); }

    bool operator==(const RangeString& other) const { return Equals(other); }

private:
    std::string_view Range() const { return _source.substr(_startIndex, _length); }

    std::string_view _source;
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
