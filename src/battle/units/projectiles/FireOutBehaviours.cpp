// The base of a projectile's components, and those that do not move it.
#include "battle/units/projectiles/FireOutBehaviours.h"

#include "battle/Game.h"
#include "battle/units/projectiles/FireOut.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/tween/Tweens.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::AI {

namespace {

// Only the field that Type names is read: with Type Int, IntValue 3 and FloatValue 0.5, the result
// is the integer 3.
Trees::TreeValue ValueOf(const FireOutBehaviorSkill::BehaviorTreeParam& param) {
    switch (param.Type) {
        case FireOutBehaviorSkill::ParamType::Float: return param.FloatValue;
        case FireOutBehaviorSkill::ParamType::Int: return param.IntValue;
        case FireOutBehaviorSkill::ParamType::String: return param.StringValue;
    }
    // Reached only when Type holds a value outside its enumerators. The switch has no default, so
    // a compiler can warn of a new enumerator without a case.
    throw ArgumentError(Format("The tree parameter {0} has no known type", param.Name));
}

}  // namespace

void FireOutBehaviourBase::Awake() {
    _fireOut = GetComponent<FireOut>();
}

Ref<Game> FireOutBehaviourBase::Game() const {
    // On a template without one, the factory adds the projectile after this component has woken.
    if (!_fireOut) _fireOut = GetComponent<FireOut>();
    return _fireOut ? _fireOut->Game() : nullptr;
}

bool FireOutBehaviourBase::GamePaused() const {
    const Ref<GamePlay::Game> game = Game();
    // The missing battle is tested first, which keeps Pause from being called on nothing.
    return !game || game->Pause();
}

void FireOutBehaviourBase::ReturnToPool() {
    GetComponent<Pool::PooledObject>()->Recycle();
}

void FireOutBehaviorSkill::Awake() {
    FireOutBehaviourBase::Awake();
    if (!_behavior) _behavior = GetComponent<Trees::BehaviorTree>();
    if (!_behavior) {
        _behavior = GetGameObject()->AddComponent<Trees::BehaviorTree>();
        _behavior->SetExternalBehavior(_externalBehaviorTree);
        Log::Warning("BehaviorTree component is missing in {0}, auto setup.", Name());
    }
    // The tree must not start by itself, because OnEnable first checks that there is a battle.
    _behavior->StartWhenEnabled = false;
    _behavior->ResetValuesOnRestart = true;

    for (const BehaviorTreeParam& param : _treeParams) _paramCache.Set(param.Name, ValueOf(param));
}

void FireOutBehaviorSkill::OnEnable() {
    // Mends a copy just made by the pool, active for a moment in no battle, starting a tree whose tasks need one.
    if (!Game()) return;

    // The start resets the variables, so the parameters come after it.
    _behavior->EnableBehavior();
    // The values are read afresh from the list at each activation. If two entries share a name,
    // they share a cache slot, and the tree ends up with the later one.
    for (const BehaviorTreeParam& param : _treeParams) {
        Trees::TreeValue& variable = _paramCache.GetOrAdd(param.Name);
        variable = ValueOf(param);
        _behavior->SetVariableValue(param.Name, variable);
    }
}

void FireOutBehaviorSkill::OnDisable() {
    _behavior->DisableBehavior();
}

void FireOutBehaviorSkill::OnGamePause() {
    // The flag marks this as a pause, unlike the plain call in OnDisable. OnGameResume then
    // enables the tree without writing the parameters again.
    _behavior->DisableBehavior(true);
}

void FireOutBehaviorSkill::OnGameResume() {
    _behavior->EnableBehavior();
}

Ref<Pool::PooledObject> FireOutAutoRecycle::PooledObject() {
    if (!_pooledObject) _pooledObject = GetComponent<Pool::PooledObject>();
    return _pooledObject;
}

void FireOutAutoRecycle::Recycle() {
    PooledObject()->Recycle();
}

void FireOutAutoRecycle::OnEnable() {
    // The transform is the handle by which the methods below find this delay. They act on whatever
    // tween has that target, so another one set on this transform would be paused and killed along
    // with it.
    Tweens::Delay(_delayRecycle, BindWeak(this, &FireOutAutoRecycle::Recycle))->SetTarget(GetTransform());
}

void FireOutAutoRecycle::OnDisable() {
    // Without this, a shot given back 1 second into a delay of 3 and reused at once would be
    // recycled 2 seconds into its next life.
    Tweens::Kill(GetTransform());
}

void FireOutAutoRecycle::OnGamePause() {
    Tweens::Pause(GetTransform());
}

void FireOutAutoRecycle::OnGameResume() {
    Tweens::Play(GetTransform());
}

void SyncRotation::Start() {
    _previousPosition = GetTransform()->Position();
}

void SyncRotation::Update() {
    const Vector2 position = GetTransform()->Position();
    // A zero move has no direction, so an object at rest keeps its last angle.
    if (position == _previousPosition) return;
    // A move of (1, 0) gives -90 degrees, which turns the up axis to the right.
    GetTransform()->SetEulerAngles({0, 0, Vector2::SignedAngle(Vector2::Up, position - _previousPosition)});
    _previousPosition = position;
}

}  // namespace App::GamePlay::AI
