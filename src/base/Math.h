// Scalar maths in 32-bit floats, with one defined conversion to integers.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Base::Math {

inline constexpr float Pi = 3.14159274f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float FloatMax = std::numeric_limits<float>::max();
inline constexpr int IntMin = std::numeric_limits<int>::min();
inline constexpr int IntMax = std::numeric_limits<int>::max();

template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a < b ? a : b;
}

template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a > b ? a : b;
}

/// The lower bound is tested first, so crossed bounds are harmless.
template <class T, class Low, class High>
constexpr std::common_type_t<T, Low, High> Clamp(T value, Low low, High high) {
    if (value < low) return low;
    return value > high ? high : value;
}

template <class T>
constexpr T Abs(T value) {
    return value < 0 ? -value : value;
}

/// Truncates. Not-a-number and anything out of range give the lowest integer.
constexpr int ToInt(double value) {
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : IntMin;
}

constexpr std::int64_t ToInt64(double value) {
    return value >= -0x1p63 && value < 0x1p63 ? static_cast<std::int64_t>(value)
                                              : std::numeric_limits<std::int64_t>::min();
}

// clang-format off
inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

inline float Sqrt(float value) { return std::sqrt(value); }
inline float Pow(float value, float power) { return std::pow(value, power); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float value) { return std::asin(value); }
inline float Acos(float value) { return std::acos(value); }
inline float Atan(float value) { return std::atan(value); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
// clang-format on

/// Integer division and remainder that throw where the processor would trap.
int Divide(int value, int divisor);
int Remainder(int value, int divisor);
/// Never negative for a positive divisor.
int Modulo(int value, int divisor);

/// Equal to within a millionth of the larger value.
bool Approximately(float a, float b);
/// Wraps `value` into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
/// One step of a critically damped spring that never overshoots; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Base::Math
