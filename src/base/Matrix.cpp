// The 4 x 4 matrix of placements and projections.
#include "base/Matrix.h"

#include <utility>

namespace Base {

namespace {

constexpr int Size = 4;

/// A matrix beside the identity, for Gauss-Jordan elimination.
using Augmented = double[Size][2 * Size];

/// Reduces one column to a single 1; false when it has no pivot.
bool Eliminate(Augmented& rows, int column) {
    // Taking the largest remaining entry as pivot limits rounding errors. Rows above `column`
    // already served earlier columns and are not considered.
    int pivot = column;
    for (int row = column + 1; row < Size; ++row) {
        if (Math::Abs(rows[row][column]) > Math::Abs(rows[pivot][column])) pivot = row;
    }
    // A copy, since the division below overwrites this very cell while the rest of the row still
    // needs the old value.
    const double lead = rows[pivot][column];
    if (lead == 0) return false;
    if (pivot != column) std::swap(rows[pivot], rows[column]);
    for (double& cell : rows[column]) cell /= lead;
    for (int row = 0; row < Size; ++row) {
        // Also copied before the row changes. Clearing the rows above as well as below leaves no
        // back substitution to do.
        const double factor = rows[row][column];
        if (row == column || factor == 0) continue;
        for (int i = 0; i < 2 * Size; ++i) rows[row][i] -= factor * rows[column][i];
    }
    return true;
}

}  // namespace

Matrix4 Matrix4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    // The three vectors are the rotated axes, which holds only for a quaternion of unit length.
    // Scaling each axis as a whole is what makes the scale act before the rotation.
    const Vector3 x =
        Vector3(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)) * scale.x;
    const Vector3 y =
        Vector3(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)) * scale.y;
    const Vector3 z =
        Vector3(2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)) * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 size(right - left, top - bottom, far - near);
    // The offset is applied after the scale, so it is already in output units. With left 0 and
    // right 800, x is scaled by 0.0025 and moved by -1, which takes 800 to 1. The negative z scale
    // puts `near` at -1 and `far` at 1.
    return TRS({-(right + left) / size.x, -(top + bottom) / size.y, -(far + near) / size.z}, Quaternion::Identity,
               {2 / size.x, 2 / size.y, -2 / size.z});
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    // The cotangent of half the angle: 90 degrees give 1.
    const float focal = 1 / Math::Tan(verticalDegrees * Math::Deg2Rad / 2);
    Matrix4 result = Scale({focal / aspect, focal, (far + near) / (near - far)});
    result.At(2, 3) = 2 * far * near / (near - far);
    // Makes w equal to -z, so that dividing by w shrinks distant points. With near 1 and far 3, z
    // = -3 gives depth 3 and w 3, hence 1.
    result.At(3, 2) = -1;
    result.At(3, 3) = 0;
    return result;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 result;
    for (int column = 0; column < Size * Size; column += Size) {
        const float* by = other.m + column;
        for (int row = 0; row < Size; ++row) {
            // Each column of the result is this matrix applied to the same column of `other`.
            result.m[column + row] = m[row] * by[0] + m[row + 4] * by[1] + m[row + 8] * by[2] + m[row + 12] * by[3];
        }
    }
    return result;
}

Vector4 Matrix4::operator*(Vector4 vector) const {
    return Column(0) * vector.x + Column(1) * vector.y + Column(2) * vector.z + Column(3) * vector.w;
}

Matrix4 Matrix4::Inverse() const {
    Augmented rows = {};
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) rows[row][column] = At(row, column);
        // The right half starts as the identity and takes every row step along with the left half,
        // which turns it into the inverse.
        rows[row][Size + row] = 1;
    }
    bool solved[Size];
    for (int column = 0; column < Size; ++column) solved[column] = Eliminate(rows, column);
    Matrix4 result;
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column) {
            // A row without a pivot was never reduced, so its right half is no part of an inverse.
            // Scales of 2, 0 and 4 invert to 0.5, 0 and 0.25.
            result.At(row, column) = solved[row] ? static_cast<float>(rows[row][Size + column]) : 0;
        }
    }
    return result;
}

}  // namespace Base
