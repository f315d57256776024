// Announces that a hero can now be had.
#pragma once

#include "foundation/Events.h"

namespace App::Hero {

class HeroUnlockEvent : public EventBase<int> {
public:
    int HeroId() const { return Field1(); }
};

}  // namespace App::Hero
