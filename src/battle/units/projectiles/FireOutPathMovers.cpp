// The movers that tween a projectile along a curve.
#include "battle/units/projectiles/FireOutPathMovers.h"

#include "battle/units/projectiles/BezierUtils.h"
#include "engine/tween/Tweens.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::AI {

namespace {

constexpr int FewestWayPoints = 2;

void Kill(TweenRef& path) {
    if (const TweenRef running = std::exchange(path, nullptr)) running->Kill();
}

}  // namespace

void FireOutProjecticalMove::DoStart() {
    // Mends a second start running two paths against each other on one projectile.
    Kill(_pathAnim);
    _end = false;
    _startPoint = GetTransform()->Position().XY();

    const Vector2 way = TargetPosition - _startPoint.XY();
    const Vector2 control = TargetPosition + Vector2(-width * Math::Abs(way.x), height * Math::Abs(way.y));
    _bezierPoints = {_startPoint, control, TargetPosition};
    _moveTime = way.Magnitude() / MoveSpeed;

    const int count = Math::Max(Math::ToInt(way.Magnitude() * _segmentNumber), FewestWayPoints);
    _pathAnim = Tweens::Path(GetTransform(), BezierUtils::GetBezierPointList(count, _bezierPoints), _moveTime)
                    ->SetEase(Ease::Linear)
                    ->OnComplete(BindWeak(this, [this] { _end = true; }));
}

void FireOutProjecticalMove::OnDisable() {
    // Mends a pooled copy still moved by its last life's path.
    Kill(_pathAnim);
}

void FireOutProjecticalMove::OnGamePause() {
    if (_pathAnim) _pathAnim->Pause();
}

void FireOutProjecticalMove::OnGameResume() {
    if (_pathAnim) _pathAnim->Play();
}

void FireOutBezierPingPongMove::OnEnable() {
    _isBack = false;
    InitBezier();
}

void FireOutBezierPingPongMove::InitBezier() {
    // Mends a second start while a path runs driving the shot by two paths and returning it to the pool twice.
    Kill(_pathAnim);
    _startPoint = GetTransform()->Position();
    _endPoint = _startPoint + _velocity.Normalized() * _backDistance;

    _wayPoints.Clear();
    AddCurve(_startPoint, _toControlPoints, _endPoint);
    AddCurve(_endPoint, _backControlPoints, _startPoint);
    _pathAnim = Tweens::Path(GetTransform(), _wayPoints, _moveTime)
                    ->OnComplete(BindWeak(this, &FireOutBezierPingPongMove::OnReturned));
}

void FireOutBezierPingPongMove::AddCurve(Vector3 from, const List<Vector2>& controlOffsets, Vector3 to) {
    _bezierPoints = {from};
    for (const Vector2 offset : controlOffsets) _bezierPoints.Add(_startPoint.XY() + offset);
    _bezierPoints.Add(to);
    _wayPoints.AddRange(BezierUtils::GetBezierPointList(Math::Max(SegmentCount, FewestWayPoints), _bezierPoints));
}

void FireOutBezierPingPongMove::OnReturned() {
    GetComponent<Pool::PooledObject>()->Recycle();
}

void FireOutBezierPingPongMove::OnDisable() {
    // Mends a pooled copy still moved by its last life's path, and given back to the pool again at its end.
    Kill(_pathAnim);
}

void FireOutBezierPingPongMove::OnGamePause() {
    if (_pathAnim) _pathAnim->Pause();
}

void FireOutBezierPingPongMove::OnGameResume() {
    if (_pathAnim) _pathAnim->Play();
}

}  // namespace App::GamePlay::AI
