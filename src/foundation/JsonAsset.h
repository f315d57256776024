// Reads the JSON files of the bundle "config/json".
#pragma once

#include "engine/reflect/JsonMapping.h"

namespace Oxbow {

/// Throws when the file is missing or is no JSON.
Base::Json LoadJsonDocument(const std::string& file);

template <class T>
T LoadJson(const std::string& file) {
    return Engine::FromJson<T>(LoadJsonDocument(file));
}

}  // namespace Oxbow
