// The one seedable source of randomness.
#include "base/Random.h"

#include <optional>

namespace Base {

namespace {

/// Sets the seeds of private generators apart from the shared draws.
constexpr std::int64_t SeedStream = 0x5EED5EED5EED5EED;

struct RandomState {
    RandomGenerator Shared{0};
    // A stream of its own, so that creating private generators does not shift the numbers drawn
    // from `Shared`.
    RandomGenerator Seeds{SeedStream};
    std::optional<std::int64_t> Pinned;
    Callback<double()> Source;
};

RandomState& State() {
    // Built on first use, so static initializers elsewhere can already draw.
    static RandomState state;
    return state;
}

double Draw() {
    return State().Source ? State().Source() : State().Shared.NextDouble();
}

/// A reversed range counts down from `min`.
int Scale(double fraction, int min, int limit) {
    // 64 bits wide, since the distance between two ints may not fit an int.
    const std::int64_t span = std::int64_t{limit} - min;
    const std::int64_t size = Math::Abs(span);
    // The clamp matters for a source that gives exactly 1, and for an empty range. From 10 down to
    // 4, fraction 0.5 gives 7 and fraction 1 gives 5.
    const auto step = Math::Clamp(Math::ToInt64(fraction * static_cast<double>(size)), 0, Math::Max(size - 1, 0));
    return static_cast<int>(span < 0 ? min - step : min + step);
}

}  // namespace

RandomGenerator::RandomGenerator() : _state(State().Seeds.NextBits()) {}

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double RandomGenerator::NextDouble() {
    // A double holds 53 bits exactly, so the largest result is just below 1 and no rounding
    // reaches it.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int RandomGenerator::Next() {
    return Next(Math::IntMax);
}

std::int64_t RandomGenerator::NextInt64() {
    return static_cast<std::int64_t>(NextBits() >> 1);
}

int RandomGenerator::Next(int min, int limit) {
    return Scale(NextDouble(), min, limit);
}

void Random::Seed(std::int64_t seed) {
    seed = State().Pinned.value_or(seed);
    State().Shared = RandomGenerator(seed);
    // Generators made earlier keep their state; those made from here on repeat with the seed.
    State().Seeds = RandomGenerator(seed ^ SeedStream);
}

void Random::Pin(std::int64_t seed) {
    // Stored before seeding, because `Seed` would otherwise prefer the value of an earlier pin.
    State().Pinned = seed;
    Seed(seed);
}

void Random::Unpin() {
    // Does not reseed: both streams carry on from where they are.
    State().Pinned.reset();
}

void Random::SetSource(Callback<double()> source) {
    State().Source = std::move(source);
}

int Random::Range(int min, int limit) {
    return Scale(Draw(), min, limit);
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Draw());
}

std::int64_t Random::Int64() {
    if (!State().Source) return State().Shared.NextInt64();
    // The largest double below 2^63, so that a fraction of 1 still fits.
    return Math::ToInt64(Draw() * std::nextafter(0x1p63, 0.0));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    // The root spreads the points evenly over the area: a value of 0.25 gives radius 0.5, the
    // circle that holds a quarter of it.
    return Vector2(Math::Cos(angle), Math::Sin(angle)) * Math::Sqrt(Value());
}

}  // namespace Base
