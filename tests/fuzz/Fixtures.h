// The game's services for the targets, set up as the unit tests set them up, once for the whole run.
#pragma once

#include "tests/support/BattleTest.h"
#include "tests/support/ServerTest.h"

namespace Fuzz {

/// Lives until the program ends: libFuzzer never returns from its loop.
template <class Fixture>
Fixture& Environment() {
    struct Kept final : Fixture {
        void TestBody() override {}
    };
    static Fixture* fixture = new Kept;
    return *fixture;
}

/// What an input made the game log is no fault by itself: only a crash, a sanitizer report or a broken promise is.
template <class Fixture>
void Forget(Fixture& fixture) {
    fixture.TakeErrors();
}

}  // namespace Fuzz
