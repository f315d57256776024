// The base of a projectile's components, and those that do not move it.
#pragma once

#include "battle/units/IGameProvider.h"
#include "battle/units/IGameStatus.h"
#include "engine/behaviour/TreeValue.h"
#include "engine/scene/Component.h"

namespace Engine::Trees {
class BehaviorTree;
class ExternalBehaviorTree;
}  // namespace Engine::Trees
namespace App::Pool {
class PooledObject;
}
namespace App::GamePlay {
class FireOut;
}

namespace App::GamePlay::AI {

class FireOutBehaviourBase : public Engine::Component, public IGameProvider {
public:
    Ref<GamePlay::Game> Game() const override;
    /// Also true without a battle.
    bool GamePaused() const;

protected:
    /// An override calls this first.
    void Awake() override;
    /// Does nothing for an object that no pool made.
    void ReturnToPool();

    mutable Weak<FireOut> _fireOut;
};

/// Runs a tree on the projectile, from each activation on. The tree is the runner's own; only a runner that this adds,
/// for an object without one, gets `_externalBehaviorTree`. Resuming the game enables the tree again, also one that
/// has finished, which then starts over.
class FireOutBehaviorSkill : public FireOutBehaviourBase, public IGameStatus {
public:
    enum class ParamType { Float, Int, String };

    /// A variable that the template gives to the tree.
    struct BehaviorTreeParam {
        std::string Name;
        ParamType Type = ParamType::Float;
        float FloatValue = 0;
        int IntValue = 0;
        std::string StringValue;
    };

    const Ref<Trees::BehaviorTree>& BehaviorTree() const { return _behavior; }

    void OnGamePause() override;
    void OnGameResume() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Trees::ExternalBehaviorTree> _externalBehaviorTree;
    Ref<Trees::BehaviorTree> _behavior;
    List<BehaviorTreeParam> _treeParams;
    Map<std::string, Trees::TreeValue> _paramCache;
};

/// Gives its object back to the pool some time after each activation.
class FireOutAutoRecycle : public Engine::Component, public IGameStatus {
public:
    Ref<Pool::PooledObject> PooledObject();
    void Recycle();

    void OnGamePause() override;
    void OnGameResume() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _delayRecycle = 0;
    Ref<Pool::PooledObject> _pooledObject;
};

/// Turns the object's up axis along its motion. It takes its first position on its first frame only, so the first
/// move of a reused object is measured from where its last life ended.
class SyncRotation : public Engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    Vector2 _previousPosition;
};

}  // namespace App::GamePlay::AI
