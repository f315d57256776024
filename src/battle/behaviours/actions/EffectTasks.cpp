// The tasks that show pooled effects.
#include "battle/behaviours/actions/EffectTasks.h"

#include "base/Text.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "engine/tween/Tweens.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::Behaviors {

namespace {

constexpr Vector3 SparkHeight{0, 0.5f, 0};

/// Whether the effect waits in its pool's queue again, to be handed on.
bool BackInItsPool(const Ref<GameObject>& effect) {
    if (effect->ActiveSelf()) return false;
    const Ref<Pool::PooledObject> pooled = effect->GetComponent<Pool::PooledObject>();
    if (!pooled || !pooled->Pool) return false;
    const Pool::GameObjectPool::Queue* queue = pooled->Pool->Pool().Find(pooled->Key);
    return queue && std::find(queue->Items.begin() + queue->Taken, queue->Items.end(), effect) != queue->Items.end();
}

}  // namespace

Ref<GameObject> EffectTask::TakeEffect() {
    const bool byPath = !Strings::IsBlank(AssetRefPath.Value());
    if (byPath && (!_loaded || _loadedPath != AssetRefPath.Value())) {
        _loadedPath = AssetRefPath.Value();
        _loaded = UnitEffects::Load(_loadedPath);
    }
    const Ref<GameObject> original = Skinned(byPath ? _loaded : Prefab.Value());
    return original ? UnitEffects::Take(original) : nullptr;
}

void HeldEffectTask::OnStart() {
    _timer = 0;
    const Ref<GameObject> effect = TakeEffect();
    _vfxTransform = effect ? effect->GetTransform() : nullptr;
    if (!effect) return;
    Place();
    effect->SetActive(true);
}

TreeStatus HeldEffectTask::OnUpdate() {
    // An effect that the pool took back and handed on would be moved by two holders, and recycled twice.
    if (_vfxTransform && BackInItsPool(_vfxTransform->GetGameObject())) _vfxTransform = nullptr;
    if (_vfxTransform) Track();
    if (Infinite) return TreeStatus::Running;
    _timer += Time::DeltaTime();
    return _timer >= Duration ? TreeStatus::Success : TreeStatus::Running;
}

void HeldEffectTask::OnEnd() {
    if (const Ref<Transform> held = std::exchange(_vfxTransform, nullptr)) UnitEffects::Recycle(held->GetGameObject());
}

void HeldEffectTask::Turn(Vector2 direction) const {
    _vfxTransform->SetLocalEulerAngles({0, 0, TurnAngle(Vector2::Right, direction)});
}

TreeStatus PointEffectTask::OnUpdate() {
    if (!ReturnInstantly) return HeldEffectTask::OnUpdate();
    const Ref<Transform> released = std::exchange(_vfxTransform, nullptr);
    if (released && !Infinite) UnitEffects::RecycleAfter(released->GetGameObject(), Duration);
    return TreeStatus::Success;
}

void PointEffectTask::Place() {
    _vfxTransform->SetLocalEulerAngles({0, 0, Rotation});
    MoveToAnchor();
    if (SyncRotation) TurnWithAnchor();
}

void PointEffectTask::Track() {
    if (SyncPosition) MoveToAnchor();
    if (SyncRotation) TurnWithAnchor();
}

void PointEffectTask::MoveToAnchor() const {
    const Ref<Transform> anchor = Anchor();
    _vfxTransform->SetPosition(anchor ? anchor->Position() + Vector3(OffsetPosition.Value()) : FixedPoint());
}

void PointEffectTask::TurnWithAnchor() const {
    const Ref<Transform> anchor = Anchor();
    Turn(anchor ? anchor->Position().Normalized().XY() : Direction.Value());
}

void PlayVFX::Place() {
    _vfxTransform->SetLocalScale(Vector3(ScaleX, ScaleY, ScaleZ));
    // An object that provides no battle would throw here; its effect is then left to its pool's own timer.
    if (const auto provider = GetComponent<IGameProvider>()) {
        UnitEffects::RecycleWithFight(_vfxTransform->GetGameObject(), provider->Game());
    }
    PointEffectTask::Place();
    Output = _vfxTransform->GetGameObject();
}

Ref<Transform> PlayVFXToEnemy::Anchor() const {
    return Follow && Target ? Target->GetTransform() : nullptr;
}

void PlayVFXToEnemy::Place() {
    _vfxTransform->SetLocalScale(Vector3(ScaleX, ScaleY, _vfxTransform->LocalScale().z));
    PointEffectTask::Place();
}

void PlayLineSegmentVFX::Track() {
    // An end whose unit is gone would throw on every tick; the beam stays where it was until its time is up.
    if (Start && End) Place();
}

void PlayLineSegmentVFX::Place() {
    const Vector3 span = WorldPointOf(End) - WorldPointOf(Start);
    _vfxTransform->SetPosition(WorldPointOf(Start));
    Turn(span);
    _vfxTransform->SetLocalScale(Vector3(ScaleX * span.Magnitude(), ScaleY, _vfxTransform->LocalScale().z));
}

TreeStatus PlayVFXOnPoints::OnUpdate() {
    for (const Vector2 point : ItemsOf(FixedPositions)) {
        const Ref<GameObject> effect = TakeEffect();
        if (!effect) break;
        effect->GetTransform()->SetPosition(point);
        effect->SetActive(true);
        if (Duration.Value() > 0) UnitEffects::RecycleAfter(effect, Duration);
    }
    return TreeStatus::Success;
}

TreeStatus SapphireLinkBlessingEffectAction::OnUpdate() {
    // Without both templates and both heroes there is nothing to take from the pool and nowhere to fly.
    if (!LinkEffect || !HeroEffect || !StartHero || !EndHero) return TreeStatus::Success;
    const Vector3 start = WorldPointOf(StartHero);
    const Vector3 end = WorldPointOf(EndHero);
    SendSpark(start, end, {TakeAt(HeroEffect, start), TakeAt(HeroEffect, end)});
    SendSpark(end, start, {});
    return TreeStatus::Success;
}

void SapphireLinkBlessingEffectAction::SendSpark(Vector3 from, Vector3 to, const List<Ref<GameObject>>& glows) const {
    const Ref<GameObject> spark = TakeAt(LinkEffect, from + SparkHeight);
    spark->SetActive(true);
    const auto waiting = NewList(glows);
    const auto arrive = [spark, waiting, seconds = RecycleTime.Value()] {
        if (!spark || !spark->ActiveSelf()) return;
        while (!waiting->IsEmpty()) {
            const Ref<GameObject> glow = waiting->TakeFirst();
            glow->SetActive(true);
            UnitEffects::RecycleAfter(glow, seconds);
        }
        UnitEffects::Recycle(spark);
    };
    // The end of the fight recycles only active effects, so a flight that is cut short gives back the glows.
    const auto giveUp = [waiting] {
        while (!waiting->IsEmpty()) UnitEffects::Recycle(waiting->TakeFirst());
    };
    const TweenRef flight = Tweens::Move(spark->GetTransform(), to + SparkHeight, FlyTime);
    // A spark that the end of the fight took back may soon serve someone else: it is no longer this flight's.
    const auto stopWhenTakenBack = [spark, flight = Weak<Tween>(flight)] {
        const TweenRef held = flight.Lock();
        if (held && !spark->ActiveSelf()) held->Kill();
    };
    flight->SetEase(Ease::Linear)->OnUpdate(stopWhenTakenBack)->OnComplete(arrive)->OnKill(giveUp);
}

Ref<GameObject> SapphireLinkBlessingEffectAction::TakeAt(const Ref<GameObject>& original, Vector3 position) const {
    const Ref<GameObject> effect = UnitEffects::Take(Skinned(original));
    UnitEffects::RecycleWithFight(effect, Game());
    effect->GetTransform()->SetPosition(position);
    return effect;
}

TreeStatus SkinInstantiate::OnUpdate() {
    // Without a template there is nothing to copy.
    if (!targetGameObject) return TreeStatus::Success;
    const Ref<GameObject> made = Instantiate(Skinned(targetGameObject), SelfRoot ? GetTransform() : nullptr);
    made->GetTransform()->SetPosition(position);
    made->GetTransform()->SetRotation(rotation);
    made->SetName(targetGameObject->Name());
    storeResult = made;
    return TreeStatus::Success;
}

void SkinInstantiate::OnReset() {
    targetGameObject.Replace(nullptr);
    position.Replace(Vector3::Zero);
    rotation.Replace(Quaternion::Identity);
}

}  // namespace App::GamePlay::Behaviors
