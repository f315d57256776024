#include "base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {

std::string Demangle(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                           &std::free);
    return text ? text.get() : name;
}

void ThrowNullReference(const char* where) {
    throw NullReferenceError("an empty " + Demangle(where) + " was used");
}

void ThrowBadIndex(int index, int count) {
    throw IndexError("index " + std::to_string(index) + " is outside a list of " + std::to_string(count));
}

void ThrowBadCast(const char* from, const char* to) {
    throw CastError("a " + Demangle(from) + " is not a " + Demangle(to));
}

void ThrowMissingKey(const std::string& key) {
    throw KeyError("the key '" + key + "' is not in the map");
}

void ThrowDuplicateKey(const std::string& key) {
    throw ArgumentError("the key '" + key + "' is already in the map");
}

}  // namespace Base
