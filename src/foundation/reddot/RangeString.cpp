/*
 * Compares and hashes a stretch of a shared UTF-16 text in place, so that a map can look up one
 * path segment without a string of its own. Equality and hash read the same view of the
 * characters, so equal segments of different texts find the same entry.
 */
#include "foundation/reddot/RangeString.h"

#include "base/Text.h"

namespace Oxbow::RedDot {

RangeString::RangeString(const std::string& source, int startIndex, int endIndex)
    : RangeString(Base::New<Base::Boxed<std::u16string>>(Base::Strings::ToUtf16(source)), startIndex, endIndex) {}

RangeString::RangeString(PathText source, int startIndex, int endIndex)
    : _source(std::move(source)),
      _startIndex(startIndex),
      _endIndex(endIndex),
      _length(endIndex - startIndex + 1),
      _isSourceNullOrEmpty(!_source || _source->empty()) {}

bool RangeString::Equals(const RangeString& other) const {
    // Without text on either side the indexes do not matter: two such ranges are equal.
    if (_isSourceNullOrEmpty || other._isSourceNullOrEmpty) return _isSourceNullOrEmpty == other._isSourceNullOrEmpty;
    return _length == other._length && Range() == other.Range();
}

int RangeString::GetHashCode() const {
    if (_isSourceNullOrEmpty) return 0;
    // Zero means not yet computed. "ab" gives 97 * 31 + 98 = 3105.
    if (_hashCode == 0) {
        int hash = 0;
        for (const char16_t character : Range()) hash = hash * 31 + character;
        _hashCode = hash;
    }
    return _hashCode;
}

std::string RangeString::ToString() const {
    _sharedBuilder.clear();
    _sharedBuilder.append(Range());
    return Base::Strings::FromUtf16(_sharedBuilder);
}

std::u16string_view RangeString::Range() const {
    return std::u16string_view(*_source).substr(_startIndex, _length);
}

}  // namespace Oxbow::RedDot
