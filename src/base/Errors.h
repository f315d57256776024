// The errors that the whole system throws and catches.
#pragma once

#include <stdexcept>
#include <string>

namespace Base {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

class NullReferenceError : public Error {
public:
    explicit NullReferenceError(const std::string& message = "an empty handle was used") : Error(message) {}
};

/// Ends a task without failing it.
class CancelledError : public Error {
public:
    explicit CancelledError(const std::string& message = "the operation was cancelled") : Error(message) {}
};

// clang-format off
class ArgumentError : public Error { public: using Error::Error; };
class CastError : public Error { public: using Error::Error; };
class FormatError : public Error { public: using Error::Error; };
class IndexError : public Error { public: using Error::Error; };
class InvalidOperationError : public Error { public: using Error::Error; };
class KeyError : public Error { public: using Error::Error; };
class OverflowError : public Error { public: using Error::Error; };
// clang-format on

/// The readable form of a `typeid` name.
std::string Demangle(const char* name);

// Out of line, so that a check costs its callers one branch.
[[noreturn]] void ThrowNullReference(const char* where);
[[noreturn]] void ThrowBadIndex(int index, int count);
[[noreturn]] void ThrowBadCast(const char* from, const char* to);
[[noreturn]] void ThrowMissingKey(const std::string& key);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

}  // namespace Base
