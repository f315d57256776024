/*
 * Drives one tile from spawn to removal. In an update it shoots if it is stable and has a grade,
 * then walks its view towards its cell. Upgrades and removals are tweens that keep the tile
 * unstable meanwhile, which stops its fire and keeps it from being picked up. Shooting relies on
 * the skeleton that ShowGrade makes at the first grade above 0.
 */
#include "arcade/numbergate/TileHero.h"

#include "arcade/ArcadeManager.h"
#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Screens.h"
#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TileBoard.h"
#include "arcade/numbergate/TouchInputReader.h"
#include "engine/tween/Tweens.h"
#include "startup/assets/AssetRef.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr float SkeletonScale = 0.38f;
constexpr int LargerGrade = 3;
constexpr float ArrivalDistance = 0.01f;
constexpr float SpeedPerBoost = 0.1f;
/// The bullet type that takes the bullet-count boost.
constexpr int FanningBullets = 1;
constexpr float MuzzleHeight = 0.4f;
constexpr float FanRadius = 0.68f;

}  // namespace

TileHero::TileHero(int heroIndex, int grade, const Ref<GameObject>& tileTemplate, const Ref<NumberGateGame>& game)
    : _constConfig(Detail::Constants()),
      _game(game),
      _board(game->Board()),
      _heroIndex(heroIndex),
      _grade(grade),
      _heroConfig(Detail::RowOf<NumberGateHeroConfigTable>(game->Board()->GetHeroID(heroIndex))) {
    if (!tileTemplate || !IsServiceLive<ArcadeManager>()) return;
    _view = Detail::Take(tileTemplate, _board->HeroRoot(), std::nullopt)->GetTransform();
    // DestroyAnimated gives its view back at scale 0, so a reused one needs this reset.
    _view->SetLocalScale(Vector3::One);
    ShowGrade();
}

void TileHero::ShowGrade() {
    const auto icon = _view->GetComponent<SpriteRenderer>();
    icon->SetEnabled(_grade == 0);
    if (_grade == 0) return icon->SetSprite(_heroConfig->Icon->Load<Sprite>());

    if (!_skeleton)
        _skeleton = Detail::Take(_heroConfig->SkeletonAnim->Load<GameObject>(), _view, std::nullopt)
                        ->GetComponent<SkeletonAnimation>();
    const float scale = SkeletonScale * (_grade == LargerGrade ? _constConfig->ThreeLevelScale : 1);
    _skeleton->GetTransform()->SetLocalScale(Vector3::One * scale);
    _skeleton->GetSkeleton()->SetSkin(_heroConfig->Skin[_grade - 1]);
}

Vector2 TileHero::TargetPosition() const {
    return Board::Index2Position(Vector2(_x, _y));
}

bool TileHero::IsDragging() const {
    const auto screen = _game ? _game->GamePlayLayer() : nullptr;
    return screen && screen->InputReader()->DraggingHero() == this;
}

// A dragged tile is not moving however far it is from its cell, so it can go on shooting and does
// not hold up the filler.
bool TileHero::IsMoving() const {
    return _view && Vector2::Distance(_view->LocalPosition(), TargetPosition()) > ArrivalDistance && !IsDragging();
}

bool TileHero::CanMatch() const {
    return _grade < _heroConfig->Maxlevel;
}

// Needs grade 1 or more, since the list begins with grade 1. A Space of 2 with a boost of 3 gives
// 2 * 1.3 = 2.6 shots a second.
float TileHero::AttacksPerSec() const {
    return _heroConfig->Space[_grade - 1] * (1 + SpeedPerBoost * _game->GetBoost(_heroIndex, BoostType::ShootSpeed));
}

void TileHero::SetIndex(int x, int y, bool instant) {
    _x = x;
    _y = y;
    if (instant) PlaceAt(TargetPosition());
}

void TileHero::Update(float deltaTime) {
    if (_grade > 0) SetAttacking(IsStable());
    if (_animatedStatusCache) TickShooting(deltaTime);
    if (IsMoving()) PlaceAt(Vector2::MoveTowards(_view->LocalPosition(), TargetPosition(), DropSpeed * deltaTime));
}

void TileHero::SetAttacking(bool attacking) {
    // Only a change gets through, so the animation is not restarted each frame. The timer then
    // starts over: a hero that has just come to rest waits a full interval before its first shot.
    if (std::exchange(_animatedStatusCache, attacking) == attacking) return;
    attacking ? _skeleton->State()->SetAnimation(0, "atk", true) : _skeleton->State()->SetEmptyAnimation(0, 0.2f);
    _shootTimer = 0;
}

void TileHero::TickShooting(float deltaTime) {
    _shootTimer += deltaTime;
    if (_shootTimer <= 1 / AttacksPerSec()) return;
    // Time beyond the interval is dropped, so a frame brings one shot at most.
    _shootTimer = 0;
    // Two attacks a second play the animation at its normal speed, three at 1.5 times that.
    _skeleton->TimeScale = AttacksPerSec() / 2;
    ShootBullet();
}

void TileHero::ShootBullet() {
    if (!_board || !_game) return;
    const int count =
        _heroConfig->BulletType == FanningBullets ? _game->GetBoost(_heroIndex, BoostType::BulletLevel) + 1 : 1;
    const auto bullet = Detail::LoadTemplate(_constConfig->BulletFolder + _heroConfig->Bullet[_grade - 1] + "*");
    const int damage = _heroConfig->Damage[_grade - 1];
    const Vector3 local = _view->LocalPosition();
    if (count == 1) return _game->SpawnBullet(_heroIndex, {local.x, local.y + MuzzleHeight}, damage, bullet);
    // Spreads the bullets over a half circle whose top is the single bullet's place. With 3 the
    // angles are 45, 90 and 135 degrees: the middle one starts 0.4 above the view, the outer two
    // 0.48 to the side and 0.2 up.
    for (int i = 1; i <= count; ++i) {
        const float angle = Math::Pi * i / (count + 1);
        const Vector2 position{local.x + FanRadius * std::cos(angle),
                               local.y - FanRadius + MuzzleHeight + FanRadius * std::sin(angle)};
        _game->SpawnBullet(_heroIndex, position, damage, bullet);
    }
}

// The grade changes after 0.24 seconds, when the view is at scale 0 and the switch can't be seen.
// The tile is stable again after 0.48.
void TileHero::UpgradeAnimated() {
    _isMatching = true;
    ++_pendingUpgrades;
    Tweens::Sequence()
        ->Append(Tweens::Scale(_view, 0, ZoomDuration)->SetEase(Ease::InBack))
        ->AppendCallback(BindWeak(this,
                                  [this] {
                                      --_pendingUpgrades;
                                      ++_grade;
                                      ShowGrade();
                                  }))
        ->Append(Tweens::Scale(_view, 1, ZoomDuration)->SetEase(Ease::OutBack))
        ->AppendCallback(BindWeak(this, [this] { _isMatching = false; }))
        ->SetTarget(_view);
}

void TileHero::DestroyAnimated() {
    _isMatching = true;
    // Bind keeps the tile alive until the shrinking ends. The cell is read only then, since the
    // tile can have risen meanwhile.
    Tweens::Scale(_view, 0, ZoomDuration)->SetEase(Ease::InBack)->OnComplete(Bind(this, [this] {
        // A removal that ends after the game has exited would fail on the board, which is gone by then.
        if (_board) _board->RemoveTile(_x, _y);
        // The reader would otherwise hold a disposed tile and refuse new touches until the finger
        // lifts.
        const bool wasDragged = IsDragging();
        Dispose();
        if (wasDragged) _game->GamePlayLayer()->InputReader()->ClearSelection();
    }));
}

void TileHero::Dispose() {
    if (!_view) return;
    // A tween left running would go on scaling a view that the pool may have given to another
    // tile.
    Tweens::Kill(_view);
    // The skeleton goes first, because it hangs under the view and would go along with it.
    if (_skeleton) Detail::GiveBack(std::exchange(_skeleton, nullptr)->GetGameObject());
    Detail::GiveBack(std::exchange(_view, nullptr)->GetGameObject());
}

}  // namespace App::Arcade::NumberGate
