// What the board announces on the battle's dispatcher, for the goals that count merges.
#pragma once

#include "foundation/Events.h"

namespace App::Activity::DailyChallenge {

class CoinMergedEvent : public EventBase<> {};

class HeroMergedEvent : public EventBase<int> {
public:
    int HeroId() const { return Field1(); }
};

}  // namespace App::Activity::DailyChallenge
