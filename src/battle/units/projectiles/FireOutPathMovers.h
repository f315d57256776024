// The movers that tween a projectile along a curve.
#pragma once

#include "battle/units/projectiles/FireOutBehaviours.h"

namespace Engine {
class Tween;
}

namespace App::GamePlay::AI {

/// A lobbed arc. The projectile's tree waits for `End` and recycles it.
class FireOutProjecticalMove : public FireOutBehaviourBase, public IGameStatus {
public:
    /// Sets off from where the projectile is.
    void DoStart();
    bool End() const { return _end; }

    void OnGamePause() override;
    void OnGameResume() override;

    Vector2 TargetPosition;
    float MoveSpeed = 0;
    /// Where the curve's control point lies above and left of the target, in shares of the way there.
    float height = 0;
    float width = 0;

protected:
    void OnDisable() override;

private:
    float _moveTime = 0;
    List<Vector3> _bezierPoints;
    Vector3 _startPoint;
    /// Way points for each unit of distance.
    int _segmentNumber = 25;
    Ref<Engine::Tween> _pathAnim;
    bool _end = false;
};

/// A boomerang: out on one curve from where it is activated, back on another, then into the pool.
class FireOutBezierPingPongMove : public Engine::Component, public IGameStatus {
public:
    void InitBezier();

    void OnGamePause() override;
    void OnGameResume() override;

    /// Way points of each of the two curves.
    int SegmentCount = 20;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddCurve(Vector3 from, const List<Vector2>& controlOffsets, Vector3 to);
    void OnReturned();

    /// Only its direction counts.
    Vector2 _velocity;
    float _backDistance = 0;
    float _moveTime = 0;
    /// Both as offsets from the start point.
    List<Vector2> _toControlPoints;
    List<Vector2> _backControlPoints;
    bool _isBack = false;
    List<Vector3> _wayPoints;
    List<Vector3> _bezierPoints;
    Vector3 _startPoint;
    Vector3 _endPoint;
    Ref<Engine::Tween> _pathAnim;
};

}  // namespace App::GamePlay::AI
