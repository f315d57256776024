// The boundary between the frame loop and the code that it calls.
#pragma once

#include "engine/Core.h"
#include "engine/host/Log.h"

namespace Engine {

/// Runs `work`; an error is logged and ends only that work. False when it threw.
template <class Work>
bool Guard(Work&& work) {
    try {
        work();
        return true;
    } catch (const CancelledError&) {
        return false;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

}  // namespace Engine
