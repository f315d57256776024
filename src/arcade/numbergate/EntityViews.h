// How enemies and bottles look, and how they answer a hit.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"

namespace App::Arcade::NumberGate {

class EnemyView : public Component {
public:
    static constexpr const char* HitEffPath = "bneffect/prefabs/sg_ng_enemies_hit_eff*";

    const Ref<Collider2D>& Collider() const { return _collider2D; }
    void LoadView(const Ref<Transform>& parent, Vector2 position, int hp, float scale);
    void MoveTo(Vector2 pos) const { GetTransform()->SetPosition(pos); }
    void Hit(Vector2 hitPos, int hp);

protected:
    void OnDisable() override;

private:
    void ShowHp(int hp);
    void Lighten(Color color) const;

    Ref<WorldText> _hpText;
    Ref<Collider2D> _collider2D;
    Ref<Renderer> _skeleton;

    Ref<GameObject> _hitEffect;
    /// Shakes the label.
    TweenRef _tween;
    /// Counts the label.
    TweenRef _tweenHp;
    TweenRef _tweenScale;
    TweenRef _tweenFade;
    /// What the label shows; a pooled view keeps it.
    int _prevHp = 0;
};

class BottleView : public Component {
public:
    const Ref<Collider2D>& Collider() const { return _collider; }
    const Ref<Rigidbody2D>& Rigidbody() const { return _rigidbody; }
    void SetHp(int hp, bool doAnimation);
    void SetInfo(const Ref<GameObject>& buffEffect, const Ref<Sprite>& sprite);
    void OnHit();

protected:
    void OnDisable() override;

private:
    void ShowHp(int hp);
    void Whiten(float amount) const;

    Ref<SpriteRenderer> _bottleRenderer;
    Ref<WorldText> _hpText;
    Ref<Transform> _buffNode;
    Ref<Collider2D> _collider;
    Ref<Rigidbody2D> _rigidbody;

    Ref<GameObject> _buffEffect;
    TweenRef _hpTween;
    TweenRef _fadeTween;
    /// What the label shows; a pooled view keeps it.
    int _prevHp = 0;
};

}  // namespace App::Arcade::NumberGate
