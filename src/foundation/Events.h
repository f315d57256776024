// Everything needed to declare, send and receive events.
#pragma once

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventSubscriber.h"
