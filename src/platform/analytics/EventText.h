// The text form in which analytics properties carry a map.
#pragma once

#include "base/Format.h"
#include "base/Map.h"

namespace App::Analytics {

/// "key:value|key:value", in the map's order.
template <class V>
std::string JoinEntries(const Base::Map<int, V>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += Base::Format("{0}{1}:{2}", text.empty() ? "" : "|", key, value);
    return text;
}

}  // namespace App::Analytics
