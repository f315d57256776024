// The tasks that set how a unit looks and sounds.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace Engine {
class BoxCollider2D;
}
namespace App::GamePlay::AI {
class IElementSkeletonController;
}

namespace App::GamePlay::Behaviors {

class ShowBubble : public ElementAction {
public:
    /// Over the tree's enemy, rather than at `Position`.
    SharedBool Self = true;
    SharedString MessageKey;
    SharedVector3 Position;
    SharedFloat ShowTime = 3.0f;

    TreeStatus OnUpdate() override;
};

class PlaySound : public ActionTask {
public:
    /// A key of the audio table.
    SharedString SoundName;

    void OnStart() override;
};

/// Reaches the skeleton of an enemy or of the lord, and does nothing on any other tree.
class SkeletonTask : public ElementAction {
public:
    void OnAwake() override;

protected:
    Ref<AI::IElementSkeletonController> _skeletonController;
};

class PlaySkeletonAnimation : public SkeletonTask {
public:
    SharedString AnimationName;
    SharedBool Loop;

    TreeStatus OnUpdate() override;
};

class SetSkeletonSkin : public SkeletonTask {
public:
    SharedString SkinName;

    TreeStatus OnUpdate() override;
};

/// Shows the objects that belong to one state, and hides the others.
class StateNodeActive : public Engine::Component {
public:
    struct Node {
        int State = 0;
        List<Ref<GameObject>> ActiveGameObjects;
    };

    /// An object may belong to several states.
    void SetState(int state);

private:
    List<Node> _nodes;
};

/// Fails when the tree's object has no `StateNodeActive`.
class SetStateNodeActive : public ElementAction {
public:
    SharedInt State;

    void OnStart() override { _stateNodeActive = GetComponent<StateNodeActive>(); }
    TreeStatus OnUpdate() override;

private:
    Ref<StateNodeActive> _stateNodeActive;
};

/// Fails without a collider.
class SetBoxCollider2DField : public ActionTask {
public:
    /// The tree's own object when empty.
    SharedGameObject targetGameObject;
    SharedVector2 storeSize;
    /// Left unset, the offset stays.
    SharedVector2 storeOffset;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnReset() override;

private:
    Ref<BoxCollider2D> boxCollider2D;
    Ref<GameObject> prevGameObject;
};

class SetRotateAngle : public ActionTask {
public:
    SharedGameObject Target;
    /// Local, in degrees.
    SharedFloat Angle;

    TreeStatus OnUpdate() override;
};

class SetHero : public ActionTask {
public:
    SharedHero Input;
    SharedHero Store;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
