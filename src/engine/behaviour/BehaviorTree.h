// The component that runs a behaviour tree, and the manager that ticks them all.
#pragma once

#include <memory>
#include <typeindex>

#include "base/Callback.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/TreeTask.h"
#include "engine/physics/Collider2D.h"

namespace Engine::Trees {

/// Runs its own copy of a tree file; an object may carry several. It may be started, paused and stopped at any
/// time, also by its own tasks. Disabling the component or its object stops it.
class BehaviorTree : public Component, public IContactListener {
public:
    /// Read when the component starts, so it can be turned off right after adding one.
    bool StartWhenEnabled = true;
    bool RestartWhenComplete = false;
    /// Each start but the first gives the variables the values of the file again.
    bool ResetValuesOnRestart = false;
    int Group = 0;
    /// The tree has finished or was stopped; the status is then `Failure`.
    Action<TreeStatus> OnBehaviorEnd;

    Ref<ExternalBehaviorTree> ExternalBehavior() const { return _externalBehavior; }
    /// Stops a tree that runs.
    void SetExternalBehavior(Ref<ExternalBehaviorTree> tree);

    /// Resumes a paused tree, or starts an idle one: its tasks wake at once and tick from the next manager tick on.
    /// Does nothing without a tree file or on an inactive object.
    void EnableBehavior();
    /// A pause keeps all state. A stop ends the running tasks, then completes the tree; it also ends a pause.
    void DisableBehavior(bool pause = false);
    /// Started and not yet ended, paused or not.
    bool IsRunning() const { return _status == TreeStatus::Running; }
    bool IsPaused() const { return _paused; }
    /// `Inactive` before the first start, and the outcome after the end.
    TreeStatus ExecutionStatus() const { return _status; }

    /// Empty when the tree has none of that name.
    Ref<Variable> GetVariable(const std::string& name);
    /// Adds the variable when the tree has none of that name.
    void SetVariableValue(const std::string& name, const TreeValue& value);
    /// Makes `variable` the tree's variable of that name, shared with whoever made it: the tasks bound to the name
    /// read and write it from now on. Throws `CastError` when it is of another type than the file's variable.
    void SetVariable(const std::string& name, const Ref<Variable>& variable);

    /// Handlers are kept by name and by form. The usual forms take none to three `TreeValue`s:
    ///   RegisterEvent<TreeValue, TreeValue>("Hit", Bind(this, &Task::ReceivedEvent))
    /// Any other list of types is a form of its own, sent with `SendTypedEvent`.
    template <class... Args>
    void RegisterEvent(const std::string& name, std::type_identity_t<Action<Args...>> handler) {
        EventSlot& slot = SlotOf(name, typeid(Action<Args...>));
        if (!slot.Handlers) slot.Handlers = New<Boxed<Action<Args...>>>();
        static_cast<Boxed<Action<Args...>>&>(*slot.Handlers) += handler;
    }
    template <class... Args>
    void UnregisterEvent(const std::string& name, std::type_identity_t<Action<Args...>> handler) {
        if (Action<Args...>* handlers = HandlersOf<Args...>(name)) *handlers -= handler;
    }
    /// Runs the handlers at once.
    template <class... Args>
    void SendTypedEvent(const std::string& name, std::type_identity_t<Args>... args) {
        if (Action<Args...>* handlers = HandlersOf<Args...>(name)) handlers->Invoke(args...);
    }
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, TreeValue first);
    void SendEvent(const std::string& name, TreeValue first, TreeValue second);
    void SendEvent(const std::string& name, TreeValue first, TreeValue second, TreeValue third);

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void OnCollisionEnter2D(Ref<Collider2D> other) override;
    bool WantsContacts() const override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class BehaviorManager;

    struct EventSlot {
        std::string Name;
        std::type_index Form;
        Ref<Object> Handlers;
    };

    template <class... Args>
    Action<Args...>* HandlersOf(const std::string& name) {
        return static_cast<Boxed<Action<Args...>>*>(FindHandlers(name, typeid(Action<Args...>)));
    }
    Object* FindHandlers(const std::string& name, std::type_index form) const;
    EventSlot& SlotOf(const std::string& name, std::type_index form);
    bool EnsureInstance();
    void StartFresh();
    void SetPaused(bool paused);
    void End(TreeStatus status);
    void Tick();
    void ForwardContact(void (IContactListener::*notice)(Ref<Collider2D>), const Ref<Collider2D>& other);

    Ref<ExternalBehaviorTree> _externalBehavior;
    std::shared_ptr<TreeInstance> _instance;
    std::vector<EventSlot> _events;
    TreeStatus _status = TreeStatus::Inactive;
    bool _paused = false;
    bool _componentStarted = false;
    /// A start that is asked for while the tasks are being ended waits for the end.
    bool _ending = false;
    bool _startAfterEnd = false;
    int _managerSlot = -1;
};

class BehaviorManager {
public:
    /// Ticks each running tree once, in the order of starting. Nothing else ticks them.
    static void Tick();
    static int RunningCount();

private:
    friend class BehaviorTree;

    static void Add(BehaviorTree& tree);
    static void Remove(BehaviorTree& tree);
};

}  // namespace Engine::Trees
