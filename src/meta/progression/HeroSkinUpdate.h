// Announces that a hero wears another skin.
#pragma once

#include "foundation/Events.h"

namespace App::Hero {

class HeroSkinUpdate : public EventBase<int> {
public:
    /// 0 when any hero's may have changed.
    int HeroId() const { return Field1(); }
};

}  // namespace App::Hero
