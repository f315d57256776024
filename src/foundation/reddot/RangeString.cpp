#include "foundation/reddot/RangeString.h"

namespace Oxbow::RedDot {

RangeString::RangeString(std::string_view source, int startIndex, int endIndex)
    : _source(source),
      _startIndex(startIndex),
      _endIndex(endIndex),
      _length(endIndex - startIndex + 1),
      _isSourceNullOrEmpty(source.empty()) {}

bool RangeString::Equals(const RangeString& other) const {
    if (_isSourceNullOrEmpty || other._isSourceNullOrEmpty) return _isSourceNullOrEmpty == other._isSourceNullOrEmpty;
    return Range() == other.Range();
}

int RangeString::GetHashCode() const {
    if (_hashCode == 0 && !_isSourceNullOrEmpty) {
        for (const unsigned char character : Range()) _hashCode = _hashCode * 31 + character;
    }
    return _hashCode;
}

}  // namespace Oxbow::RedDot
