// The bases of the tasks that behaviour trees are made of; see docs/behaviour-trees.md.
#pragma once

#include "base/Marks.h"
#include "engine/behaviour/Shared.h"
#include "engine/scene/GameObject.h"

/// Where a tree editor lists a task class: `class TREE_CATEGORY("Tools/Numbers") AddOne : public ActionTask`. A
/// class without one stands where its first base with one stands.
#define TREE_CATEGORY(path) MARK(TreeCategory(path))
/// The help text that a tree editor shows for a parameter: `TREE_TOOLTIP("Seconds") SharedFloat Delay;`.
#define TREE_TOOLTIP(text) MARK(TreeTooltip(text))

namespace Engine {
class Field;
class Type;
}  // namespace Engine

namespace Engine::Trees {

/// Empty when neither the class nor any of its bases names one.
std::string CategoryOf(const Type& taskClass);
/// Empty when the parameter has none.
std::string TooltipOf(const Field& parameter);

class BehaviorTree;
class TreeInstance;

enum class TreeStatus { Inactive, Failure, Success, Running };

/// One node of one running tree. A tree file names the class and sets its fields; nothing is registered by hand.
/// A task that wants trigger contacts also derives from `IContactListener`. One that throws is logged and fails.
class TreeTask : public Object {
public:
    /// At every fresh start of the tree, before its first tick.
    virtual void OnAwake() {}
    /// Before the first update of each run of this task.
    virtual void OnStart() {}
    virtual TreeStatus OnUpdate() { return TreeStatus::Success; }
    /// After its last update, or when it is interrupted.
    virtual void OnEnd() {}
    /// Reaches every task of the tree, running or not.
    virtual void OnPause(bool paused) {}
    /// Reaches every task once the tree has finished or was stopped.
    virtual void OnBehaviorComplete() {}
    /// Restores the defaults of the parameters. For tools and scripts: the runtime never calls it.
    virtual void OnReset() {}

    Ref<BehaviorTree> Owner() const;
    Ref<GameObject> GetGameObject() const;
    Ref<Transform> GetTransform() const;
    template <class T>
    Ref<T> GetComponent() const {
        return GetGameObject()->template GetComponent<T>();
    }
    /// `object`, or the tree's own object when it is empty.
    Ref<GameObject> GetDefaultGameObject(const Ref<GameObject>& object) const;

    /// For parents: starts the task if need be, updates it, and ends it unless it is still running.
    /// Gives `Running` and does nothing once the tree has been paused or stopped during this tick.
    TreeStatus Tick();
    /// For parents: ends the task and those below it, if running.
    void Interrupt();
    bool IsRunning() const { return _running; }
    /// A conditional task, or a parent of nothing but conditions.
    virtual bool IsCondition() const { return false; }

protected:
    /// True once the tree has been paused or stopped during this tick.
    bool IsHalted() const;

private:
    friend class TreeInstance;

    virtual void InterruptChildren() {}
    void End();
    TreeStatus Fail(const std::exception& error);

    TreeInstance* _instance = nullptr;
    bool _running = false;
};

/// A leaf that does something.
class ActionTask : public TreeTask {};

/// A leaf that answers a question; `Guard` asks it again while later tasks run.
class ConditionalTask : public TreeTask {
public:
    bool IsCondition() const override { return true; }
};

/// A task with children.
class ParentTask : public TreeTask {
public:
    bool IsCondition() const override;

protected:
    int ChildCount() const { return static_cast<int>(_children.size()); }
    TreeTask& Child(int index) const { return *_children[index]; }
    void InterruptChildren() override;

private:
    friend class TreeInstance;

    std::vector<TreeTask*> _children;
};

/// Has one child; several in the file are taken as a sequence.
class DecoratorTask : public ParentTask {};

inline TreeStatus SuccessIf(bool condition) {
    return condition ? TreeStatus::Success : TreeStatus::Failure;
}

}  // namespace Engine::Trees
