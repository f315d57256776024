// Tasks that read scene objects. Most take the tree's own object for an empty target.
#pragma once

#include "battle/behaviours/ElementTasks.h"

namespace Engine {
class BoxCollider2D;
}

namespace App::GamePlay::Behaviors {

class SetGameObject : public ActionTask {
public:
    SharedGameObject Input;
    SharedGameObject Store;

    TreeStatus OnUpdate() override;
};

/// Fails without an object.
class GetGameObjectName : public ElementAction {
public:
    SharedGameObject Input;
    SharedString OutputName;
    /// The instance id.
    SharedInt OutputInstanceName;

    TreeStatus OnUpdate() override;
};

class GetSelfGameObject : public ActionTask {
public:
    SharedGameObject OutputGameObject;

    TreeStatus OnUpdate() override;
};

class GetPosition2 : public ActionTask {
public:
    SharedGameObject targetGameObject;
    SharedVector2 storeValue;

    TreeStatus OnUpdate() override;
};

/// Fails when there is no such descendant.
class FindGameObject : public ActionTask {
public:
    SharedGameObject targetGameObject;
    /// A name, or a path such as "a/b".
    SharedString transformName;
    SharedGameObject storeGameObject;
    SharedTransform storeTransform;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnReset() override;

private:
    Ref<Transform> _targetTransform;
};

class GetBoxCollider2DField : public ActionTask {
public:
    SharedGameObject targetGameObject;
    SharedVector2 storeSize;
    SharedVector2 storeOffset;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnReset() override;

private:
    Ref<GameObject> _previousTarget;
    Ref<BoxCollider2D> _collider;
};

/// Does nothing without a target.
class GetCollider2D : public ActionTask {
public:
    SharedGameObject targetGameObject;
    SharedCollider2D colliderGameObject;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

}  // namespace App::GamePlay::Behaviors
