// What the battle announces on its own dispatcher for the goals of the daily challenge: merges, new grades and
// damage totals.
#pragma once

#include "foundation/Events.h"

namespace App::Activity::DailyChallenge {

class CoinMergedEvent : public EventBase<> {};

class HeroMergedEvent : public EventBase<int> {
public:
    int HeroId() const { return Field1(); }
};

class NextGradeHeroCreatedEvent : public EventBase<int, int, int> {
public:
    int HeroId() const { return Field1(); }
    /// The grade reached.
    int Level() const { return Field2(); }
    /// How many such heroes this battle has made.
    int Count() const { return Field3(); }
};

class HeroTotalDamageChangedEvent : public EventBase<int, int64_t> {
public:
    int HeroId() const { return Field1(); }
    int64_t TotalDamage() const { return Field2(); }
};

class AttributeTotleDamageChangedEvent : public EventBase<int, int64_t> {
public:
    int AttributeId() const { return Field1(); }
    int64_t TotalDamage() const { return Field2(); }
};

}  // namespace App::Activity::DailyChallenge
