// Bezier curves by repeated interpolation.
#include "battle/units/projectiles/BezierUtils.h"

namespace {

/// Works in `points`, and leaves them spent.
Vector3 Collapse(List<Vector3>& points, float t) {
    // Each round replaces neighbours by the point between them, leaving one fewer. For 0, 10, 20
    // at `t` = 0.5, the first round gives 5, 15 and the second 10. Going upwards is needed:
    // `points[i + 1]` must still hold its old value when read.
    for (int count = points.Count() - 1; count > 0; --count) {
        for (int i = 0; i < count; ++i) points[i] = BezierUtils::BezierPoint(points[i], points[i + 1], t);
    }
    return points.First();
}

}  // namespace

Vector3 BezierUtils::BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return BezierPoint(BezierPoint(p0, p1, t), BezierPoint(p1, p2, t), t);
}

Vector3 BezierUtils::BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return BezierPoint(BezierPoint(p0, p1, t), BezierPoint(p1, p2, t), BezierPoint(p2, p3, t), t);
}

// `points` is taken by value, so the caller's list survives the collapse.
Vector3 BezierUtils::BezierPoint(float t, List<Vector3> points) {
    return Collapse(points, t);
}

List<Vector3> BezierUtils::GetBezierPointList(int segmentNum, const List<Vector3>& points) {
    if (segmentNum < 2) return {};

    List<Vector3> samples(segmentNum);
    List<Vector3> scratch;
    for (int i = 0; i < segmentNum; ++i) {
        // `Collapse` overwrites its input, so each sample needs a fresh copy.
        scratch = points;
        // For 4 samples, `t` is 0, 0.25, 0.5 and 1; the exact 1 makes the path finish on the last
        // point.
        samples[i] = Collapse(scratch, i == segmentNum - 1 ? 1 : static_cast<float>(i) / segmentNum);
    }
    return samples;
}

List<Vector3> BezierUtils::GetBezierPointList(int segmentNum) {
    return GetBezierPointList(segmentNum, *_points);
}
