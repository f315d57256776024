// Bezier curves of any degree, and way points along them.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/Static.h"

/// `t` is not clamped.
class BezierUtils {
public:
    static Vector3 BezierPoint(Vector3 p0, Vector3 p1, float t) { return p0 * (1 - t) + p1 * t; }
    static Vector3 BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// Throws without points.
    static Vector3 BezierPoint(float t, List<Vector3> points);

    /// Samples at i / `segmentNum` and at the end, so the last gap is twice as long. Empty for fewer than 2.
    static List<Vector3> GetBezierPointList(int segmentNum, const List<Vector3>& points);

    /// The same for the points collected by `AddPoint`.
    static List<Vector3> GetBezierPointList(int segmentNum);
    static void AddPoint(Vector2 point) { _points->Add(point); }
    static void ClearPoints() { _points->Clear(); }

private:
    static inline Oxbow::Static<List<Vector3>> _points;
};
