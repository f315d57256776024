#include "battle/buffs/enemy/EnemyControlBuffs.h"

#include "battle/Game.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/tween/Tweens.h"

namespace App::GamePlay::Buff {

namespace {

/// Stands in for the frame time while time is stopped.
constexpr float NominalFrameTime = 1.0f / 60;

/// Below this a return point counts as never set.
constexpr float UnsetPointSqrMagnitude = 1e-10f;

/// Takes the return point of a detour of the same kind, destroys it and adds a new one, whose fields the caller sets.
template <class Detour>
Ref<Detour> StartDetour(Enemy& enemy, Vector2& fromPosition) {
    const Ref<Detour> previous = enemy.GetComponent<Detour>();
    const Vector2 taken = previous ? previous->FromPosition : Vector2::Zero;
    if (previous) Destroy(previous);
    fromPosition = taken.SqrMagnitude() < UnsetPointSqrMagnitude ? enemy.GetTransform()->Position().XY() : taken;
    return enemy.GetGameObject()->AddComponent<Detour>();
}

}  // namespace

void EnemyChaosBuff::OnAdded() {
    _startPosition = Owner()->GetTransform()->Position();
    ChangeAttribute(EnemyAttributeField::SpeedDecelerate, 1);
    ExcuteChaos();
}

void EnemyChaosBuff::OnRemoved() {
    ChangeAttribute(EnemyAttributeField::SpeedDecelerate, -1);
    StopPath();
}

void EnemyChaosBuff::MergeData(const Data& otherData) {
    _buffData = otherData;
    ExcuteChaos();
}

void EnemyChaosBuff::ExcuteChaos() {
    StopPath();
    // With the clock stopped the frame time is 0, and a path through no points cannot be run.
    const int count = Math::ToInt(Duration() / (Time::DeltaTime() > 0 ? Time::DeltaTime() : NominalFrameTime));
    if (count < 1) return;
    List<Vector3> points;
    for (int i = 0; i < count; ++i) points.Add(CalculatePosition(-i * _buffData.AngularSpeed));

    // A path of its own would go on moving the enemy while the battle is paused; the battle pauses its root's tweens.
    const Ref<Game> game = Owner()->Game();
    _sequence = Tweens::Path(Owner()->GetTransform(), std::move(points), Duration())
                    ->SetEase(Ease::Linear)
                    ->SetTarget(game->Root());
    if (game->Pause()) _sequence->Pause();
}

void EnemyChaosBuff::StopPath() {
    if (_sequence) std::exchange(_sequence, nullptr)->Kill();
}

Vector3 EnemyChaosBuff::CalculatePosition(float angle) const {
    const float radians = angle * Math::Deg2Rad;
    return _startPosition + Vector3(Math::Cos(radians), Math::Sin(radians)) * _buffData.Radius;
}

void EnemyDreadBuff::OnEnable() {
    if (const Ref<AI::EnemyRandomMove> move = std::exchange(_randomMove, nullptr).Lock()) move->End();
}

void EnemyDreadBuff::OnAdded() {
    Vector2 fromPosition;
    const auto move = StartDetour<AI::EnemyRandomMove>(*Owner(), fromPosition);
    move->TurnIntervalMin = _buffData.TurnIntervalMin;
    move->TurnIntervalMax = _buffData.TurnIntervalMax;
    move->Speed = _buffData.Speed;
    move->FromPosition = fromPosition;
    _randomMove = move;
}

void EnemyDreadBuff::OnRemoved() {
    if (_randomMove) _randomMove->End();
    _randomMove = nullptr;
}

void EnemyTauntBuff::OnEnable() {
    if (const Ref<AI::EnemyTauntMove> move = std::exchange(_tauntMove, nullptr).Lock()) move->End();
}

void EnemyTauntBuff::OnAdded() {
    Vector2 fromPosition;
    const auto move = StartDetour<AI::EnemyTauntMove>(*Owner(), fromPosition);
    move->Speed = _buffData.Speed;
    move->BackSpeed = _buffData.BackSpeed;
    move->FarFromCenter = _buffData.FarFromCenter;
    // A taunt without its object would throw here, after the buff joined the set but before its move began.
    if (_buffData.TauntGameObject) move->Target = _buffData.TauntGameObject->GetTransform();
    move->FromPosition = fromPosition;
    _tauntMove = move;
}

void EnemyTauntBuff::OnRemoved() {
    if (_tauntMove) _tauntMove->End();
    _tauntMove = nullptr;
    _buffData.TauntGameObject = nullptr;
}

void EnemyTriggerBuff::OnUpdate(float deltaTime) {
    if (_buffData.KeyUpdate.empty() || _buffData.UpdateTime == 0) return;
    _curTime += deltaTime;
    if (_curTime < _buffData.UpdateTime) return;
    _curTime = 0;
    Send(_buffData.KeyUpdate);
}

void EnemyTriggerBuff::OnRemoved() {
    if (Owner()->Dead() ? _buffData.TriggerOnDeath : _buffData.TriggerOnBuffFinish) Send(_buffData.Key);
}

void EnemyTriggerBuff::Send(std::string key) const {
    if (key.empty()) return;
    // A caster that has gone, or a skill without a tree, would throw here, inside the enemy's tick or death.
    if (!Attacker() || !Attacker()->Owner()) return;
    const Ref<Enemy> owner = Owner();
    for (const auto& skill : Attacker()->Owner()->GetComponents<AI::HeroBehaviorSkill>()) {
        if (skill->Behavior()) skill->Behavior()->SendEvent(key, owner->GetTransform()->Position(), owner);
    }
}

}  // namespace App::GamePlay::Buff
