// The base and engine names that all game code uses unqualified.
#pragma once

#include "base/Color.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/Vector.h"
#include "engine/Core.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ListenerList.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

using namespace Engine;
