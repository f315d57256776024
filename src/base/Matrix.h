// The 4 x 4 matrix of placements and projections.
#pragma once

#include "base/Quaternion.h"
#include "base/Vector.h"

namespace Base {

/// Starts as the identity. Stored column by column, as the graphics library takes it.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix4 Identity;

    /// Scales, then rotates, then moves.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity, Vector3::One); }
    static Matrix4 Rotate(Quaternion rotation) { return TRS(Vector3::Zero, rotation, Vector3::One); }
    static Matrix4 Scale(Vector3 scale) { return TRS(Vector3::Zero, Quaternion::Identity, scale); }
    /// Both projections look down negative z and map depth to [-1, 1].
    static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);

    constexpr float& At(int row, int column) { return m[column * 4 + row]; }
    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 Column(int column) const { return {At(0, column), At(1, column), At(2, column), At(3, column)}; }
    constexpr Vector3 Position() const { return {m[12], m[13], m[14]}; }
    const float* Data() const { return m; }

    /// The right one is applied first.
    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 vector) const;
    constexpr bool operator==(const Matrix4&) const = default;

    /// Divides by w, so it also serves projections.
    Vector3 MultiplyPoint(Vector3 point) const {
        const Vector3 moved = MultiplyVector(point) + Position();
        const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
        return w == 1 || w == 0 ? moved : moved / w;
    }
    /// Leaves out the translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// An axis that the matrix flattens to nothing stays flat; the others are still undone.
    Matrix4 Inverse() const;
};

inline constexpr Matrix4 Matrix4::Identity{};

}  // namespace Base
