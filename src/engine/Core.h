// The base names that all engine code uses unqualified.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/List.h"
#include "base/Map.h"
#include "base/Ref.h"

namespace Engine {
using namespace Base;
}
