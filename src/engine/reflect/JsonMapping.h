// Reflected values to and from JSON.
//
// A class is an object of its saved members (see "base/Marks.h"): fields in declaration order, then properties.
// Lists, sets and tuples are arrays; a map is an object whose keys are written as text; an enumeration is a number;
// an empty handle or optional is null. Reading ignores unknown members and the case of names, keeps what the document
// lacks, and converts between numbers and their text.
#pragma once

#include "base/Json.h"
#include "base/Marks.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {

/// An object is written as its most derived class.
Base::Json WriteJson(ValueRef value);

/// Fills `target` in place: objects that exist are kept and filled, containers end with exactly the document's
/// entries. Throws `FormatError` with the path of the member at fault.
void ReadJson(const Base::Json& json, ValueRef target);

template <class T>
Base::Json ToJson(const T& value) {
    return WriteJson(ValueRef::Of(value));
}

/// For a class under `Object`, ask for a `Ref<T>`.
template <class T>
T FromJson(const Base::Json& json) {
    T value{};
    ReadJson(json, ValueRef::Of(value));
    return value;
}

template <class T>
void FillFromJson(const Base::Json& json, T& target) {
    ReadJson(json, ValueRef::Of(target));
}

}  // namespace Engine
