// Vectors and rectangles. x points right, y up and z away from the viewer.
#pragma once

#include <functional>
#include <string>

#include "base/Math.h"

namespace Base {

// Supplies plain copyable values for positions, directions, grid cells and areas: float vectors of
// two to four parts, an integer pair and an axis-aligned rectangle. Arithmetic returns a new
// value, and the compound operators assign that result back. Vector2 and Vector3 convert into each
// other silently, while Vector2Int converts into Vector2 but has to be rounded or floored to come
// back. Float vectors count as equal when their difference is shorter than this tolerance;
// Vector2Int and Rect compare exactly, and Vector2Int also gets a hash so that it can serve as a
// key.
inline constexpr float VectorTolerance = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;

    // These are just declared here, because the type is still incomplete inside its own braces;
    // the constexpr definitions follow the struct.
    static const Vector2 Zero, One, Up, Down, Left, Right;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// Axis 0 is x and 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // An index other than 0 reads y, with no range check, so the caller has to keep `axis` to 0 or
    // 1.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    // Multiplies part by part and is not the dot product: (2, 3) * (4, 5) gives (8, 15), where
    // `Dot` gives 23.
    constexpr Vector2 operator*(Vector2 other) const { return Scale(*this, other); }
    // At run time a zero part in the divisor gives infinity or NaN in that part, so test for it
    // first where zero can occur.
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal to within `VectorTolerance`.
    constexpr bool operator==(const Vector2& other) const {
        // Comparing squares saves the root. Closeness does not carry over: (0, 0) equals
        // (0.000006, 0), and that equals (0.000012, 0), yet the first and the last differ. A
        // vector with a NaN part is unequal even to itself.
        return (*this - other).SqrMagnitude() < VectorTolerance * VectorTolerance;
    }

    // Enough for comparing lengths as long as the limit is squared too: (3, 4) gives 25, to be
    // tested against 5 * 5.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }
    /// Zero for a vector shorter than `VectorTolerance`.
    Vector2 Normalized() const;
    // Afterwards the length is about 1, or 0 if the vector was too short to have a direction, so
    // callers must be ready for zero.
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
    // A `t` outside 0 to 1 runs past the ends: from (0, 0) to (10, 0), 1.5 gives (15, 0), where
    // `Lerp` stops at (10, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // Takes away twice the part that runs along the normal, which must have length 1. (1, -1)
        // against (0, 1) has the dot product -1 and gives (1, 1); with (0, 2) as the normal it
        // would give (1, 7).
        return direction - normal * (2 * Dot(normal, direction));
    }
    /// In degrees, 0 to 180.
    static float Angle(Vector2 from, Vector2 to);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    /// In degrees; counter-clockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    /// A quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 vector) { return {-vector.y, vector.x}; }
};

// `inline` lets the sources that include this header share one definition, and `constexpr` fixes
// the values before start-up code can read them.
inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Right{1, 0};

/// Converts to and from `Vector2` by itself. Arithmetic that mixes the two gives the type of the left one.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, so a Vector2 passed where a Vector3 is expected lands at z = 0 unless a depth
    // is given.
    constexpr Vector3(Vector2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}
    // Drops z without a cast: (1, 2, 3) becomes (1, 2), and converting back gives (1, 2, 0). Keep
    // z aside if it is needed afterwards.
    constexpr operator Vector2() const { return {x, y}; }
    // Does what the conversion does, for places where no target type asks for it, such as an
    // `auto` variable.
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    // Anything but 0 and 1 reads z, so here too the caller answers for the range.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal to within `VectorTolerance`.
    constexpr bool operator==(const Vector3& other) const {
        // z counts as well: two points with the same x and y but different depths are unequal.
        // Convert both to Vector2 to leave depth out.
        return (*this - other).SqrMagnitude() < VectorTolerance * VectorTolerance;
    }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }
    /// Zero for a vector shorter than `VectorTolerance`.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // No operator multiplies two Vector3s, unlike with Vector2, so the product part by part has to
    // be asked for by name.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // Includes depth: from (0, 0, 0) to (3, 0, 4) it is 5, while `Vector2::Distance` on the same
    // points gives 3.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // The normal must have length 1 here too. A direction at right angles to it has the dot
        // product 0 and comes back unchanged.
        return direction - normal * (2 * Dot(normal, direction));
    }
    /// In degrees, 0 to 180.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The order matters: `Cross(Right, Up)` is (0, 0, 1), which is `Forward`, and swapping the two
    // gives `Back`. Parallel vectors give zero, so check for that before normalizing the result.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Project(Vector3 vector, Vector3 onto);
    /// Turns the direction along the shortest arc and blends the length.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    // The turning limit is in radians while `Angle` answers in degrees, so convert before feeding
    // one into the other.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta);
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vector4 Zero, One;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w has no default, so a Vector3 cannot turn into a Vector4 unnoticed.
    constexpr Vector4(Vector3 vector, float w) : x(vector.x), y(vector.y), z(vector.z), w(w) {}

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
    /// Equal to within `VectorTolerance`.
    constexpr bool operator==(const Vector4& other) const {
        // w weighs as much as the other parts: vectors that agree in `XYZ()` but differ in w are
        // unequal.
        return (*this - other).SqrMagnitude() < VectorTolerance * VectorTolerance;
    }

    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    std::string ToString() const;
};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

struct Vector2Int {
    int x = 0;
    int y = 0;

    static const Vector2Int Zero, One, Up, Down, Left, Right;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // A float holds whole numbers exactly up to 16777216; beyond that neighbours can merge, as
    // 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    // A float factor is cut to an int before the product: (2, 2) * 1.5f gives (2, 2). Convert to
    // Vector2 first to get (3, 3).
    constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    friend constexpr Vector2Int operator*(int factor, Vector2Int vector) { return vector * factor; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    constexpr Vector2Int& operator*=(int factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector2Int&) const = default;

    // Computed in int, so the sum must fit: it does while both parts lie within -32767 to 32767,
    // but (32768, 32768) already exceeds the range. `Magnitude` and `Distance` go through here and
    // share the limit.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return Math::Sqrt(static_cast<float>(SqrMagnitude())); }
    std::string ToString() const;

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static Vector2Int RoundToInt(Vector2 at) { return {Math::RoundToInt(at.x), Math::RoundToInt(at.y)}; }
    // Floors towards the lower cell on both sides of zero: -0.3 goes to -1, where `RoundToInt`
    // gives 0. Use this one to find the unit cell that holds a point.
    static Vector2Int FloorToInt(Vector2 at) { return {Math::FloorToInt(at.x), Math::FloorToInt(at.y)}; }
};

inline constexpr Vector2Int Vector2Int::Zero{0, 0};
inline constexpr Vector2Int Vector2Int::One{1, 1};
inline constexpr Vector2Int Vector2Int::Up{0, 1};
inline constexpr Vector2Int Vector2Int::Down{0, -1};
inline constexpr Vector2Int Vector2Int::Left{-1, 0};
inline constexpr Vector2Int Vector2Int::Right{1, 0};

/// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static const Rect Zero;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    // Turns two corners into a corner and a size: (1, 2) and (4, 6) give x 1, y 2, width 3 and
    // height 4. The corners are not sorted, so swapped ones give a negative size, and `Contains`
    // is then false for every point.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    // Derived from the corner and the width, so changing `x` moves this edge along instead of
    // resizing the rectangle.
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return Min(); }
    constexpr Vector2 Size() const { return {width, height}; }
    // Half the size from the lowest corner: a rectangle at (1, 2) of size (3, 4) has its centre at
    // (2.5, 4).
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The upper edges lie outside.
    constexpr bool Contains(Vector2 at) const { return at.x >= x && at.x < XMax() && at.y >= y && at.y < YMax(); }
    constexpr bool Overlaps(Rect other) const {
        // Both axes must overlap, and the strict comparisons leave out rectangles that just touch:
        // one spanning x 0 to 2 and one spanning 2 to 4 do not overlap.
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    /// Has no area when the two do not overlap.
    Rect Intersection(Rect other) const;
    // Exact, without the tolerance of the vectors, so rectangles computed along different paths
    // may differ in the last bit.
    constexpr bool operator==(const Rect&) const = default;
    std::string ToString() const;
};

inline constexpr Rect Rect::Zero{};

}  // namespace Base

// Lets Vector2Int be a key in the standard unordered containers. Its exact equality suits this,
// since equal keys must have equal hashes.
template <>
struct std::hash<Base::Vector2Int> {
    std::size_t operator()(Base::Vector2Int at) const {
        // Going through unsigned keeps a negative part from being sign-extended when it widens to
        // size_t. The factor keeps swapped parts apart: (1, 2) gives 92823 and (2, 1) gives
        // 185643.
        return static_cast<std::size_t>(static_cast<unsigned>(at.x)) * 92821 + static_cast<unsigned>(at.y);
    }
};
