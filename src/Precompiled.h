// The headers that nearly every source needs, compiled once.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Math.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ListenerList.h"
#include "engine/scene/RectTransform.h"
