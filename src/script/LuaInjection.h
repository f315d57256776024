// What a template puts into a script component's table before its script runs.
#pragma once

#include "foundation/Prelude.h"

struct LuaInjection {
    std::string Name;
    /// A scene object, a component or an asset.
    Ref<Object> Value;
};

struct LuaValueInjection {
    enum class TypeEnum { String = 1, Integer = 2, Decimal = 3, Boolean = 4 };

    std::string Name;
    TypeEnum ValueType = TypeEnum::String;
    /// An empty one is not set.
    std::string Value;
};
