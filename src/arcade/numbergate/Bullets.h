// The heroes' shots. Each goes straight up and hits one enemy or bottle.
#pragma once

#include "arcade/numbergate/Entities.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

namespace App::Arcade::NumberGate {

class Bullet : public Component {
public:
    int Damage = 0;
    /// The game takes back one that is not.
    bool IsActive = false;

    void Initialize(const Ref<NumberGateGame>& game, int heroIndex, Vector2 position, int damage);
    virtual void OnUpdate(float dt) = 0;
    void Deactivate() { IsActive = false; }

protected:
    virtual void Initialize(int heroIndex, Vector2 position) = 0;
    /// Empty unless the collider is that of a living entity.
    Ref<Entity> TargetOf(const Ref<Collider2D>& collider) const;

    Weak<NumberGateGame> _game;
};

class NormalBullet : public Bullet, public IContactListener {
public:
    void OnUpdate(float dt) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnCollisionEnter2D(Ref<Collider2D> other) override { OnTriggerEnter2D(other); }

protected:
    void Initialize(int heroIndex, Vector2 position) override;

private:
    float _speed = 3;
    float _maxDistance = 20;
    float _startPosition = 0;
};

/// Hits at once, and shows for a moment. The bullet-count boost widens it.
class LaserBullet : public Bullet {
public:
    static constexpr float MaxDistance = 30;
    static constexpr float RecycleTime = 0.2f;

    void OnUpdate(float dt) override;

protected:
    void Initialize(int heroIndex, Vector2 position) override;

private:
    void Shoot();

    Ref<LineRenderer> _lineRenderer;
    Ref<Transform> _startPoint;
    Ref<Transform> _endPoint;

    float _width = 0;
    float _recycleTime = 0;
    List<RaycastHit2D> _hits = List<RaycastHit2D>(10);
};

}  // namespace App::Arcade::NumberGate
