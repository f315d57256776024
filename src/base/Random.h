// The one seedable source of randomness, and private generators that follow from its seed.
#pragma once

#include <cstdint>
#include <utility>

#include "base/Callback.h"
#include "base/List.h"
#include "base/Vector.h"

namespace Base {

/// Gives the same numbers for a seed on every machine.
class RandomGenerator {
public:
    /// Differs from every other generator, yet repeats with the seed of `Random`, whose draws it leaves alone.
    RandomGenerator();
    explicit RandomGenerator(std::int64_t seed) : _state(static_cast<std::uint64_t>(seed)) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// Never negative.
    int Next();
    std::int64_t NextInt64();
    /// In [0, limit) and [min, limit); an empty range gives its start.
    int Next(int limit) { return Next(0, limit); }
    int Next(int min, int limit);

private:
    std::uint64_t _state;
};

/// Each call takes exactly one draw unless it says otherwise, also for an empty range.
class Random {
public:
    static void Seed(std::int64_t seed);
    /// Seeds, and makes every later `Seed` use this value instead of its own, until `Unpin`.
    static void Pin(std::int64_t seed);
    static void Unpin();
    /// While set, draws are taken from `source`, which gives fractions from 0 to 1. For tests.
    static void SetSource(Callback<double()> source);

    /// From `min` up to but without `limit`; `min` when they are equal.
    static int Range(int min, int limit);
    /// Both ends included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    /// Never negative.
    static std::int64_t Int64();
    /// Two draws.
    static Vector2 InsideUnitCircle();

    /// Throws for an empty list.
    template <class T>
    static T Pick(const List<T>& items) {
        return items[Range(0, items.Count())];
    }
    template <class T>
    static void Shuffle(List<T>& items) {
        for (int i = items.Count() - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }
};

}  // namespace Base
