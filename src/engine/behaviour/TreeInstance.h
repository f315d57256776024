// The checked form of a tree file, and one runner's copy of it. For the behaviour module only.
#pragma once

#include <memory>

#include "engine/behaviour/TreeTask.h"

namespace Engine {
class Field;
class IContactListener;
class Type;
class ValueRef;
}  // namespace Engine

namespace Engine::Trees {

class ExternalBehaviorTree;

struct TreePlan {
    struct Node {
        const Type* Class = nullptr;
        /// Holds the values of the file; never runs.
        Ref<TreeTask> Prototype;
        /// Where in the task the parameters lie that the file sets.
        std::vector<std::ptrdiff_t> ParameterOffsets;
        std::vector<const Field*> OtherFields;
        int Parent = -1;
        std::string Place;
    };

    /// Parents come before their children; the first is the root.
    std::vector<Node> Nodes;
    std::vector<std::string> VariableNames;
    std::vector<Ref<Variable>> InitialValues;
};

/// Made once for each runner; a restart builds nothing anew.
class TreeInstance {
public:
    TreeInstance(BehaviorTree& runner, const ExternalBehaviorTree& file);
    ~TreeInstance();

    /// True when values of `type` hold parameters somewhere inside.
    static bool HoldsParameters(const Type& type);

    TreeTask& Root() const { return *_tasks.front(); }
    /// Calls `notice` on every task, logging errors. Gives up when a task starts or stops the tree meanwhile.
    void ForEachTask(const std::function<void(TreeTask&)>& notice);
    Ref<Variable> FindVariable(const std::string& name) const;
    Ref<Variable> AddVariable(const std::string& name);
    /// Puts `variable` in the place of the one of that name, and binds to it every parameter that was bound to the
    /// old one. A typed variable of the file is replaced only by one of its own class; a missing name is added.
    void ReplaceVariable(const std::string& name, const Ref<Variable>& variable);
    void ResetVariables();
    std::string Describe(const TreeTask& task) const;

    /// Why the present tick must unwind.
    enum HaltReason : std::uint8_t { Paused = 1, Ended = 2 };

    Weak<BehaviorTree> Runner;
    std::vector<IContactListener*> ContactListeners;
    std::uint8_t Halt = 0;
    /// Changes at each start and end.
    unsigned Epoch = 0;

private:
    Ref<TreeTask> Build(const TreePlan::Node& node) const;
    void CopyParameter(SharedBase& target, const SharedBase& source) const;
    void CopyValue(ValueRef target, ValueRef source) const;
    static void Rebind(SharedBase& parameter, const Variable& old, const Ref<Variable>& replacement);
    static void Rebind(ValueRef value, const Variable& old, const Ref<Variable>& replacement);

    std::shared_ptr<const TreePlan> _plan;
    std::vector<Ref<TreeTask>> _tasks;
    /// Those of the plan, then those added while running.
    std::vector<Ref<Variable>> _variables;
    std::vector<std::string> _addedNames;
};

}  // namespace Engine::Trees
