// Copies a plan into live tasks, and runs a task through its start, updates and end.
#include "engine/behaviour/TreeInstance.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/host/Guard.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Transform.h"

namespace Engine::Trees {

namespace {

// Builds one runner's tasks and variables from a shared plan, then takes each task through Tick,
// End and Interrupt. The constructor makes the variables first, since Build binds copied
// parameters to them, and keeps task i parallel to plan node i, which Describe and ReplaceVariable
// rely on. Callbacks may pause or stop the tree in the middle of a tick; the Halt flags shared by
// all tasks then make the nested Tick calls unwind. ReplaceVariable moves live parameters to
// another variable, while ResetVariables restores the planned values in place.
SharedBase& ParameterAt(TreeTask& task, std::ptrdiff_t offset) {
    return *reinterpret_cast<SharedBase*>(reinterpret_cast<char*>(&task) + offset);
}

}  // namespace

int ExternalBehaviorTree::TaskCount() const {
    return _plan ? static_cast<int>(_plan->Nodes.size()) : 0;
}

// Needs a file that has a plan. The variables get the class of their initial values here, and
// their contents from ResetVariables.
TreeInstance::TreeInstance(BehaviorTree& runner, const ExternalBehaviorTree& file)
    : Runner(&runner), _plan(file._plan) {
    _variables.reserve(_plan->InitialValues.size());
    for (const Ref<Variable>& initial : _plan->InitialValues) _variables.push_back(initial->MakeSameType());
    ResetVariables();

    _tasks.reserve(_plan->Nodes.size());
    for (const TreePlan::Node& node : _plan->Nodes) {
        TreeTask* task = _tasks.emplace_back(Build(node)).Get();
        task->_instance = this;
        // Parents come earlier in the plan, so the parent's task exists by now. With node 0 as
        // root and nodes 1 and 2 naming parent 0, task 0 gets children 1 and 2 in that order.
        // These pointers own nothing; `_tasks` keeps the children alive.
        if (node.Parent >= 0) static_cast<ParentTask&>(*_tasks[node.Parent])._children.push_back(task);
        if (auto* listener = dynamic_cast<IContactListener*>(task)) ContactListeners.push_back(listener);
    }
}

TreeInstance::~TreeInstance() {
    // A callback may keep a task after its tree is gone.
    for (const Ref<TreeTask>& task : _tasks) {
        // With the pointer cleared, Owner returns null instead of reaching into a dead tree.
        task->_instance = nullptr;
        task->MarkDestroyed();
    }
}

// Copies only what the file set, so other fields keep the defaults of a new object. The prototype
// is of the same class, which is why one offset fits both.
Ref<TreeTask> TreeInstance::Build(const TreePlan::Node& node) const {
    const Ref<Object> object = node.Class->NewObject();
    auto& task = static_cast<TreeTask&>(*object);
    for (const std::ptrdiff_t offset : node.ParameterOffsets) {
        CopyParameter(ParameterAt(task, offset), ParameterAt(*node.Prototype, offset));
    }
    for (const Field* field : node.OtherFields) CopyValue(field->Of(task), field->Of(*node.Prototype));
    return &task;
}

// The state is copied even without a value: a parameter written as null stays unset and keeps its
// default. A bound one refers, in the prototype, to a placeholder of which only the index matters:
// index 2 becomes this runner's `_variables[2]`.
void TreeInstance::CopyParameter(SharedBase& target, const SharedBase& source) const {
    target._state = source._state;
    if (source.IsBound()) {
        target._variable = _variables[source._variable->_index];
    } else if (source.IsSet()) {
        target.CopyOwnValue(source);
    }
}

bool TreeInstance::HoldsParameters(const Type& type) {
    if (type.Kind() == TypeKind::List) return HoldsParameters(type.Element());
    if (type.IsA(TypeOf<SharedBase>())) return true;
    // A reference is judged by the class it points to, so the answer is the same for an empty one.
    const Type& record = type.Kind() == TypeKind::Ref ? type.Element() : type;
    return record.Kind() == TypeKind::Class && std::ranges::any_of(record.Fields(), [](const Field* field) {
               const Type& member = field->GetType();
               return (member.Kind() == TypeKind::List ? member.Element() : member).IsA(TypeOf<SharedBase>());
           });
}

void TreeInstance::CopyValue(ValueRef target, ValueRef source) const {
    const Type& type = source.GetType();
    if (type.IsShared() && source.Target()) {
        target.Reset();
        target.EnsureTarget().Assign(source.Target());
    } else if (!HoldsParameters(type)) {
        // Plain assignment will do only without parameters inside; otherwise a bound parameter
        // would keep the prototype's placeholder instead of this runner's variable.
        target.Assign(source);
    } else if (type.IsA(TypeOf<SharedBase>())) {
        CopyParameter(target.As<SharedBase>(), source.As<SharedBase>());
    } else if (type.Kind() == TypeKind::List) {
        target.Reset();
        for (const ValueRef item : source.Items()) CopyValue(target.AddItem(), item);
    } else if (type.Kind() == TypeKind::Ref) {
        if (source.Target()) CopyValue(target.EnsureTarget(), source.Target());
    } else {
        for (const Field* field : type.Fields()) {
            if (!field->IsReadOnly()) CopyValue(field->Of(target), field->Of(source));
        }
    }
}

// The epoch is compared before each call, because a notice may itself start or stop the tree.
// Errors are caught task by task, so one that throws does not keep later ones from being told.
void TreeInstance::ForEachTask(const std::function<void(TreeTask&)>& notice) {
    const unsigned epoch = Epoch;
    for (const Ref<TreeTask>& task : _tasks) {
        if (Epoch != epoch) return;
        try {
            notice(*task);
        } catch (const std::exception& error) {
            Log::Error("{0}: {1}", Describe(*task), error.what());
        }
    }
}

Ref<Variable> TreeInstance::FindVariable(const std::string& name) const {
    const std::size_t planned = _plan->VariableNames.size();
    // The names lie in two lists, one continuing the other: with 3 planned variables, index 4
    // takes its name from `_addedNames[1]`. `_variables` and `_addedNames` must therefore grow and
    // shrink together.
    for (std::size_t i = 0; i < _variables.size(); ++i) {
        if ((i < planned ? _plan->VariableNames[i] : _addedNames[i - planned]) == name) return _variables[i];
    }
    return {};
}

// Presumes that the name is new, as lookups stop at the first match. The variable lasts until the
// next ResetVariables.
Ref<Variable> TreeInstance::AddVariable(const std::string& name) {
    _addedNames.push_back(name);
    return _variables.emplace_back(New<Detail::TypedVariable<TreeValue>>());
}

void TreeInstance::ReplaceVariable(const std::string& name, const Ref<Variable>& variable) {
    const std::size_t planned = _plan->VariableNames.size();
    std::size_t index = 0;
    while (index < _variables.size() &&
           (index < planned ? _plan->VariableNames[index] : _addedNames[index - planned]) != name) {
        ++index;
    }
    if (index == _variables.size()) {
        _addedNames.push_back(name);
        _variables.push_back(variable);
        return;
    }
    // Keeps the old variable alive while Rebind compares addresses with it, after its slot has
    // been overwritten.
    const Ref<Variable> old = _variables[index];
    if (old == variable) return;
    // Typed parameters bound to a variable of the file read it as their own type; untyped ones read any variable.
    const Variable& before = *old;
    const Variable& after = *variable;
    // The throw comes before any change, so a refused replacement leaves the slot and all bindings
    // as they were.
    if (index < planned && typeid(before) != typeid(after) &&
        typeid(before) != typeid(Detail::TypedVariable<TreeValue>)) {
        throw CastError(Format("the variable {0} cannot change its type", name));
    }
    _variables[index] = variable;
    // Build binds parameters to planned variables only, so for an added one filling the slot is
    // enough.
    if (index >= planned) return;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        TreeTask& task = *_tasks[i];
        for (const std::ptrdiff_t offset : _plan->Nodes[i].ParameterOffsets) {
            Rebind(ParameterAt(task, offset), *old, variable);
        }
        for (const Field* field : _plan->Nodes[i].OtherFields) Rebind(field->Of(task), *old, variable);
    }
}

void TreeInstance::Rebind(SharedBase& parameter, const Variable& old, const Ref<Variable>& replacement) {
    if (parameter._variable.Get() == &old) parameter._variable = replacement;
}

void TreeInstance::Rebind(ValueRef value, const Variable& old, const Ref<Variable>& replacement) {
    const Type& type = value.GetType();
    if (type.IsShared() || !HoldsParameters(type)) return;
    if (type.IsA(TypeOf<SharedBase>())) {
        Rebind(value.As<SharedBase>(), old, replacement);
    } else if (type.Kind() == TypeKind::List) {
        for (const ValueRef item : value.Items()) Rebind(item, old, replacement);
    } else if (type.Kind() == TypeKind::Ref) {
        if (value.Target()) Rebind(value.Target(), old, replacement);
    } else {
        for (const Field* field : type.Fields()) Rebind(field->Of(value), old, replacement);
    }
}

// Writes into the existing objects, so parameters bound to them stay bound. A planned variable
// that was replaced stays replaced and takes the initial value; those added since are dropped with
// their names.
void TreeInstance::ResetVariables() {
    const std::size_t planned = _plan->InitialValues.size();
    for (std::size_t i = 0; i < planned; ++i) {
        Variable& variable = *_variables[i];
        const Variable& initial = *_plan->InitialValues[i];
        // An untyped variable of the file may have been replaced by a typed one, which takes its value converted.
        typeid(variable) == typeid(initial) ? variable.ResetTo(initial) : variable.SetValue(initial.Value());
    }
    _variables.resize(planned);
    _addedNames.clear();
}

// Finds the node by the task's position, so the task must belong to this instance.
std::string TreeInstance::Describe(const TreeTask& task) const {
    const TreePlan::Node& node = _plan->Nodes[std::ranges::find(_tasks, &task, &Ref<TreeTask>::Get) - _tasks.begin()];
    return node.Place + ": " + node.Class->Name();
}

std::string CategoryOf(const Type& taskClass) {
    const List<std::string> path = taskClass.MarkArguments("TreeCategory");
    if (!path.IsEmpty()) return path.First();
    // Searches depth first: the first base is followed to its own bases before the second is
    // tried.
    for (const Type* base : taskClass.Bases()) {
        if (std::string found = CategoryOf(*base); !found.empty()) return found;
    }
    return {};
}

std::string TooltipOf(const Field& parameter) {
    const List<std::string> text = parameter.MarkArguments("TreeTooltip");
    return text.IsEmpty() ? std::string() : text.First();
}

Ref<BehaviorTree> TreeTask::Owner() const {
    return _instance ? _instance->Runner.Lock() : nullptr;
}

Ref<GameObject> TreeTask::GetGameObject() const {
    return Owner()->GetGameObject();
}

Ref<Transform> TreeTask::GetTransform() const {
    return Owner()->GetTransform();
}

Ref<GameObject> TreeTask::GetDefaultGameObject(const Ref<GameObject>& object) const {
    return object ? object : GetGameObject();
}

bool TreeTask::IsHalted() const {
    return _instance->Halt != 0;
}

TreeStatus TreeTask::Tick() {
    // A reference, not a copy: the callbacks below may change the flags, and each check must see
    // their present value.
    const std::uint8_t& halt = _instance->Halt;
    if (halt != 0) return TreeStatus::Running;
    TreeStatus status;
    try {
        if (!_running) {
            // Set before OnStart, so that an Interrupt from inside it finds the task running and
            // ends it. After a mere pause there, the next tick goes straight to OnUpdate.
            _running = true;
            OnStart();
            if (halt != 0) return TreeStatus::Running;
        }
        status = OnUpdate();
    } catch (const std::exception& error) {
        status = Fail(error);
    }
    // A tree that was stopped has ended this task already, and may have started over since.
    if (status == TreeStatus::Running || (halt & TreeInstance::Ended)) return TreeStatus::Running;
    // A task that finished while the tree was only paused still ends and hands up its status.
    // OnEnd may stop the tree too, hence the second look at the flag.
    End();
    return halt & TreeInstance::Ended ? TreeStatus::Running : status;
}

void TreeTask::End() {
    // Cleared before OnEnd, so an Interrupt from inside it does not end the task twice.
    _running = false;
    try {
        OnEnd();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void TreeTask::Interrupt() {
    // Clearing the flag first makes repeated or nested calls do nothing. Children end before their
    // parent.
    if (!std::exchange(_running, false)) return;
    InterruptChildren();
    End();
}

TreeStatus TreeTask::Fail(const std::exception& error) {
    Log::Error("{0}: {1}", _instance->Describe(*this), error.what());
    InterruptChildren();
    return TreeStatus::Failure;
}

bool ParentTask::IsCondition() const {
    return std::ranges::all_of(_children, &TreeTask::IsCondition);
}

void ParentTask::InterruptChildren() {
    for (TreeTask* child : _children) child->Interrupt();
}

}  // namespace Engine::Trees
