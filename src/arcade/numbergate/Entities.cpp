/*
 * Runs the enemies that walk down to the gate and the bottles that grant a buff when broken.
 * Damage enters through `Entity::Hit`, which lowers the hit points and then calls the hooks of the
 * kind: `OnHit`, and `OnDeath` once nothing is left. A view is taken on construction and given
 * back on death, and an empty view marks an entity that is finished. Enemies that die in the field
 * split into smaller ones, while bottles change heroes or boosts on the board.
 */
#include "arcade/numbergate/Entities.h"

#include "arcade/numbergate/EntityManager.h"
#include "arcade/numbergate/EntityViews.h"
#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TileBoard.h"
#include "arcade/numbergate/TileHero.h"
#include "base/Random.h"
#include "startup/assets/AssetRef.h"

namespace App::Arcade::NumberGate {

namespace {

// Types count up as enemies shrink: 0 splits into 1, 1 splits into 2, and 2 does not split.
constexpr int SmallestType = 2;
// Applied once per update, whatever the frame time. After ten updates about 35% of a push is left.
constexpr float PushKeptPerFrame = 0.9f;
constexpr Vector2 SplitPush{2.6f, 3};
constexpr float HoverHeight = 4;
constexpr float HoverImpulse = 20;
/// What an enemy at the gate hits itself for, beyond its hit points.
constexpr int GateHitMargin = 20;

// Raises the boost of the hero as a whole by one. The returned tiles are the ones to show an
// effect on, not the only ones that profit.
List<Ref<TileHero>> Boost(NumberGateGame& game, int heroId, BoostType type) {
    const int index = game.Board()->GetHeroIndex(heroId);
    game.AddBoost(index, type, 1);
    return game.Board()->Tiles().Where(
        [index](const Ref<TileHero>& tile) { return tile->HeroIndex() == index && tile->Grade() > 0; });
}

}  // namespace

Entity::Entity(const Ref<NumberGateGame>& game, int id, int hp) : _game(game), _id(id), _hp(hp), _maxHp(hp) {}

Ref<NumberGateGame> Entity::Game() const {
    return _game;
}

// Hit points stop at 0. `OnHit` comes first because it still needs the view that `OnDeath` gives
// back. Both hooks would run again for a dead entity, so callers should pick living ones, as
// bullets do through `TargetOf`.
void Entity::Hit(int damage, Vector2 position) {
    _hp = std::max(_hp - damage, 0);
    OnHit(position);
    if (IsDead()) OnDeath();
}

// The gate line lies one cell above the top edge of the board.
const float Enemy::TowerY = Board::_boardOrigin.y + Board::Height + 1;

Enemy::Enemy(const Ref<NumberGateGame>& game, int id, int type, int hp, float hpRatio, Vector2 position, bool summoned,
             float speed)
    : Entity(game, id, Math::RoundToInt(hp * hpRatio)),
      Type(type),
      Scale(Detail::Constants()->MonsterScale[type]),
      HpRatio(hpRatio),
      Speed(speed),
      Position(position),
      Summoned(summoned) {
    const auto& root = game->Board()->EnemyRoot();
    const auto original = Detail::RowOf<NumberGateEnemyConfigTable>(id)->Prefab->Load<GameObject>();
    // The view is borrowed with `Take`, so it has to go back through `ReleaseView`.
    _view = Detail::Take(original, root)->GetComponent<EnemyView>();
    _view->LoadView(root, position, HP(), Scale);
}

Ref<Collider2D> Enemy::Collider() const {
    return _view ? _view->Collider() : nullptr;
}

void Enemy::Update(float dt) {
    if (!_view) return;
    _pushForce *= PushKeptPerFrame;
    // Walking and push add up. A fresh half can therefore rise for a few frames before its speed
    // wins over the fading push.
    Position += Vector2{0, -1} * Speed * dt + _pushForce * dt;
    _view->MoveTo(Position);
    if (Position.y >= TowerY) return;
    // An enemy at the gate dies by its own hit, so it takes the same path as any other death. Its
    // position is already below `TowerY`, which tells `OnDeath` not to split it and to play the
    // other sound.
    Hit(HP() + GateHitMargin, Position);
    Game()->AttackPlayer(Detail::RowOf<NumberGateEnemyConfigTable>(Id())->Damage);
}

void Enemy::OnHit(Vector2 position) {
    _view->Hit(position, HP());
}

void Enemy::OnDeath() {
    const bool inField = Position.y > TowerY;
    if (inField) SummonLowEnemies();
    Detail::PlaySound(inField ? "ng_enemydie" : "ng_hittower");
    ReleaseView();
}

void Enemy::ReleaseView() {
    // The member is cleared in the same step, so a second call finds nothing to give back.
    if (_view) Detail::GiveBack(std::exchange(_view, nullptr)->GetGameObject());
}

void Enemy::SummonLowEnemies() const {
    if (Type >= SmallestType) return;
    const FloatPair range = Game()->Mission()->MonsterHP;
    const int rowHp = Detail::RowOf<NumberGateEnemyConfigTable>(Id())->HP;
    for (const float side : {-1.0f, 1.0f}) {
        // Hit points are drawn anew for each half from the mission's range, using the factor of
        // the smallest type whatever the half's own type is. The ratio is handed on separately.
        const int hp = Random::Range(range.Field1, range.Field2) * rowHp * Detail::Constants()->MonsterHP[SmallestType];
        const auto half =
            Game()->EntityManager()->EnemyRefresher()->CreateEnemy(Id(), Type + 1, hp, HpRatio, Position, true);
        // Both halves start at the same point; opposite sideways pushes of 2.6 separate them, and
        // both are thrown up by 3.
        half->AddPushForce({side * SplitPush.x, SplitPush.y});
    }
}

Bottle::Bottle(const Ref<NumberGateGame>& game, int id, int hp, Vector2 startPosition) : Entity(game, id, hp) {
    const auto original = Detail::LoadTemplate("res/arcade/entity/bottle*");
    const auto object = Detail::Take(original, game->Board()->BottleRoot());
    object->GetTransform()->SetPosition(startPosition);
    _view = object->GetComponent<BottleView>();
    _view->SetHp(HP(), false);
    const auto row = Detail::RowOf<NumberGateBoxConfigTable>(id);
    // A bottle without a buff keeps the plain look of its template.
    if (row->BuffType > 0) _view->SetInfo(row->BuffIcon->Load<GameObject>(), row->BoxImg->Load<Sprite>());
}

Ref<Collider2D> Bottle::Collider() const {
    return _view ? _view->Collider() : nullptr;
}

void Bottle::OnHit(Vector2 position) {
    _view->SetHp(HP(), true);
    _view->OnHit();
    const auto& body = _view->Rigidbody();
    // A hit bottle is knocked up towards the hover height, harder the lower it is: at y = 3 the
    // impulse is 20, at 3.5 it is 10. At or above 4 it is stopped and held there. A bottle that
    // this hit breaks is not moved.
    if (!IsDead() && body->Position().y < HoverHeight) {
        body->AddImpulse({0, (HoverHeight - body->Position().y) * HoverImpulse});
    } else if (!IsDead()) {
        body->SetVelocity({});
        body->SetPosition({body->Position().x, HoverHeight});
    }
    if (!_hitEffect) _hitEffect = Detail::LoadTemplate(HitEffPath);
    Detail::PlayEffect(_hitEffect, Game()->Board()->BoardRoot(), position, 1);
    Detail::PlaySound("ng_bottle");
}

void Bottle::OnDeath() {
    const auto root = Game()->Board()->BoardRoot();
    Detail::PlaySound("ng_bottlebreak");
    // `ApplyBuff` runs once, when the loop starts, and the loop then only plays an effect on each
    // tile it changed. The buff does not depend on the view, which is checked afterwards.
    for (const auto& tile : ApplyBuff())
        Detail::PlayEffect(Detail::Constants()->BottleBuffEffect->Load<GameObject>(), root, tile->TargetPosition(), 2);
    Detail::PlaySound("ng_buff");
    if (!_view) return;
    Detail::PlayEffect(Detail::Constants()->BottleDieEffect->Load<GameObject>(), root,
                       _view->GetTransform()->Position(), 0.8f);
    // Comes last because the effect above reads its position from the view.
    ReleaseView();
}

void Bottle::ReleaseView() {
    if (_view) Detail::GiveBack(std::exchange(_view, nullptr)->GetGameObject());
}

// Carries out the buff and returns the tiles it touched. `BuffNum` depends on the type: for a
// change it is the new hero's id, for the two boosts the id of the hero to strengthen.
List<Ref<TileHero>> Bottle::ApplyBuff() const {
    const auto row = Detail::RowOf<NumberGateBoxConfigTable>(Id());
    switch (static_cast<BuffType>(row->BuffType)) {
        case BuffType::None: return {};
        case BuffType::ChangeHero: return Promote(row->BuffNum);
        case BuffType::AtkSpeed: return Boost(*Game(), row->BuffNum, BoostType::ShootSpeed);
        case BuffType::BulletCount: return Boost(*Game(), row->BuffNum, BoostType::BulletLevel);
        case BuffType::HeroUpgrade: return Game()->AddRandomHeroGrade(row->BuffNum);
    }
    // Reached only by a number in the table that matches no case, since every case returns.
    throw ArgumentError(Format("Bottle {0} has the unknown buff type {1}", Id(), row->BuffType));
}

// The table names only the better hero. The one to replace is found as the hero of the same group
// one quality lower, so quality 3 replaces quality 2. Each hero that a bottle can promote to needs
// such a row beneath it.
List<Ref<TileHero>> Bottle::Promote(int newHeroId) const {
    const auto better = Detail::RowOf<NumberGateHeroConfigTable>(newHeroId);
    const auto lesser = ConfigManager::GetConfig<NumberGateHeroConfigTable>()->Rows().Values().Find(
        [&](const Ref<NumberGateHeroConfig>& hero) {
            return hero->Group == better->Group && hero->Quality == better->Quality - 1;
        });
    return Game()->Board()->ChangeHero(lesser->Id, newHeroId);
}

}  // namespace App::Arcade::NumberGate
