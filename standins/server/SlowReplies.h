// The client's half of a server that a test made slow or silent.
#pragma once

#include "base/Clock.h"
#include "base/Parse.h"
#include "engine/http/Http.h"
#include "standins/server/TestControl.h"

namespace Server {

/// For `Http::SetHold`.
inline bool IsStillOnItsWay(const Engine::HttpResponse& response) {
    const std::string* arrival = response.Headers.Find(TestControl::ArrivalHeader);
    return arrival && Clock::UtcMilliseconds() < ParseInt64(*arrival);
}

}  // namespace Server
