// What stands on a cell: at grade 0 a plain tile, from grade 1 a hero who shoots.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "base/Marks.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace App::Arcade::NumberGate {

class TileHero : public Object {
public:
    static constexpr float ZoomDuration = 0.24f;
    /// Units a second.
    static constexpr float DropSpeed = 5;

    TileHero(int heroIndex, int grade, const Ref<GameObject>& tileTemplate, const Ref<NumberGateGame>& game);

    int X() const { return _x; }
    int Y() const { return _y; }
    Vector2 TargetPosition() const;
    int HeroIndex() const { return _heroIndex; }
    const Ref<NumberGateHeroConfig>& HeroConfig() const { return _heroConfig; }
    int Grade() const { return _grade; }
    /// Empty once disposed, and when there was no template or no arcade manager to make it.
    const Ref<Transform>& View() const { return _view; }

    bool IsDragging() const;
    bool IsMoving() const;
    /// It is rising or going.
    bool IsMatching() const { return _isMatching; }
    bool IsStable() const { return !_isMatching && !IsMoving(); }
    bool CanMatch() const;
    /// Upgrades begun whose grade has yet to be added.
    NO_SCRIPT int PendingUpgrades() const { return _pendingUpgrades; }
    float AttacksPerSec() const;

    /// Unless `instant`, the view walks there.
    void SetIndex(int x, int y, bool instant);
    void PlaceAt(Vector2 localPosition) const { _view->SetLocalPosition(localPosition); }
    void Update(float deltaTime);
    void UpgradeAnimated();
    /// Leaves the grid at the end.
    void DestroyAnimated();
    /// Gives the view back. The player's finger, if it holds this tile, holds it on.
    void Dispose();

private:
    void ShowGrade();
    void SetAttacking(bool attacking);
    void TickShooting(float deltaTime);
    void ShootBullet();

    Ref<NumberGateConst> _constConfig;
    Weak<NumberGateGame> _game;
    Weak<Board> _board;
    int _heroIndex;
    int _grade;
    Ref<NumberGateHeroConfig> _heroConfig;
    int _x = 0;
    int _y = 0;
    bool _isMatching = false;
    NO_SCRIPT int _pendingUpgrades = 0;
    float _shootTimer = 0;
    /// The attack animation is playing.
    bool _animatedStatusCache = false;

    Ref<Transform> _view;
    Ref<SkeletonAnimation> _skeleton;
};

}  // namespace App::Arcade::NumberGate
