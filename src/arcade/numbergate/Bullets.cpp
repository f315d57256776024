/*
 * Moves the two kinds of shot and deals their damage. The public `Initialize` stores what both
 * kinds share and then calls the kind's own version. A normal bullet travels and waits for a
 * contact, while a laser does its whole hit during initialization and afterwards only counts down.
 * Both look up their victim through `TargetOf`, and both end by clearing `IsActive`.
 */
#include "arcade/numbergate/Bullets.h"

#include "arcade/numbergate/EntityManager.h"
#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Support.h"

namespace App::Arcade::NumberGate {

void Bullet::Initialize(const Ref<NumberGateGame>& game, int heroIndex, Vector2 position, int damage) {
    _game = game;
    Damage = damage;
    // Game and damage must be set before this call, because a laser reads the boost and hits its
    // target inside it.
    Initialize(heroIndex, position);
    IsActive = true;
}

Ref<Entity> Bullet::TargetOf(const Ref<Collider2D>& collider) const {
    // The game is held weakly. Once it is gone there is no target, and the shot passes through
    // everything.
    const auto entities = _game ? _game->EntityManager() : nullptr;
    const auto entity = entities ? entities->FindEntityByCollider(collider) : nullptr;
    return entity && !entity->IsDead() ? entity : nullptr;
}

void NormalBullet::Initialize(int, Vector2 position) {
    GetTransform()->SetLocalPosition(position);
    _startPosition = position.y;
}

void NormalBullet::OnUpdate(float dt) {
    const Vector3 position = GetTransform()->LocalPosition() + Vector3{0, _speed * dt, 0};
    GetTransform()->SetLocalPosition(position);
    // Measured from the start height, not from the origin. At a speed of 3, the 20 units take a
    // little under 7 seconds.
    if (position.y - _startPosition > _maxDistance) Deactivate();
}

void NormalBullet::OnTriggerEnter2D(Ref<Collider2D> other) {
    // A bullet that touches two enemies in one physics step gets two calls. The first clears
    // `IsActive`, so the second does no damage.
    const auto target = IsActive ? TargetOf(other) : nullptr;
    if (!target) return;
    target->Hit(Damage, other->ClosestPoint(GetTransform()->Position()));
    Deactivate();
}

void LaserBullet::Initialize(int heroIndex, Vector2 position) {
    GetTransform()->SetPosition(position);
    _recycleTime = RecycleTime;
    const List<float>& widths = Detail::Constants()->LaserBulletWidth;
    // A boost beyond the list keeps the last width: with three widths, level 5 uses index 2.
    _width = widths[std::clamp(_game->GetBoost(heroIndex, BoostType::BulletLevel), 0, widths.Count() - 1)];
    Shoot();
}

void LaserBullet::Shoot() {
    // The box is as tall as the range and centred half of it below the shot, so its upper edge
    // starts at the shot. From y = 2 the centre is at -13, and the sweep carries the edge from 2
    // to 32.
    const Vector2 behind = Vector2(GetTransform()->Position()) - Vector2{0, MaxDistance / 2};
    const int count = Physics2D::BoxCast(behind, {_width, MaxDistance}, 0, {0, 1}, _hits, MaxDistance);
    // The full length is the default; a hit below shortens the beam.
    _endPoint->SetPosition(_startPoint->Position() + Vector3{0, MaxDistance, 0});
    for (int i = 0; i < count; ++i) {
        const auto target = TargetOf(_hits[i].Collider);
        // Colliders that belong to no living entity are skipped, so they neither stop the beam nor
        // use up its one hit.
        if (!target) continue;
        _endPoint->SetPosition(_hits[i].Point);
        target->Hit(Damage, _hits[i].Point);
        break;
    }
    const Vector3 start = _startPoint->LocalPosition();
    _lineRenderer->SetPosition(0, start);
    // Takes only the height from the end point. A wide beam can hit off to one side, and the line
    // should still be vertical.
    _lineRenderer->SetPosition(1, {start.x, _endPoint->LocalPosition().y, 0});
    _lineRenderer->StartWidth = _lineRenderer->EndWidth = _width;
    Detail::PlaySound("ng_laser");
}

void LaserBullet::OnUpdate(float dt) {
    _recycleTime -= dt;
    if (_recycleTime <= 0) Deactivate();
}

}  // namespace App::Arcade::NumberGate
