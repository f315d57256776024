// The requests that change the hero collection, and the events by which the hero screens announce changes.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"

class HeroConfig;

namespace App::UI::Hero {

/// A hero was summoned or levelled up on the detail screen.
class HeroUpgradeEvent : public EventBase<int, int, Ref<::HeroConfig>> {
public:
    int HeroId() const { return Field1(); }
    int Level() const { return Field2(); }
    const Ref<::HeroConfig>& HeroConfig() const { return Field3(); }
};

/// Gold is short, and a gift of this group might help. Only scripts listen.
class HeroLevelUpLackEvent : public EventBase<int> {
public:
    static constexpr int GoldGiftGroup = 11;

    int GroupType() const { return Field1(); }
};

/// A reply is merged before `onSucceed` runs, and also when the target of `onSucceed` is gone.
class HttpRequest : public Object {
public:
    /// `index` is a slot of the line-up, from 0.
    void HeroBattle(int heroID, int index, const Action<>& onSucceed);
    void HeroUpgrade(int heroID, const Action<>& onSucceed);
    void HeroCompose(int heroID, const Action<>& onSucceed);
};

}  // namespace App::UI::Hero
