// Starting, pausing and ending a tree, its variables and events, and the list of running trees.
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/TreeInstance.h"
#include "engine/host/Guard.h"
#include "engine/physics/Physics2D.h"

namespace Engine::Trees {

namespace {

/// A tree leaves when it is disabled, so plain pointers serve. Its slot stays empty until the next tick.
std::vector<BehaviorTree*> runningTrees;
// Turns away a manager tick that is asked for from inside a running one. A nested pass would erase
// slots and renumber trees while the outer loop still counts by index.
bool ticking = false;

}  // namespace

// The old tree is stopped first, because `End` still needs its instance. Handlers go with the old
// file, and the status returns to `Inactive` so that the next start counts as a first one and
// resets no variables.
void BehaviorTree::SetExternalBehavior(Ref<ExternalBehaviorTree> tree) {
    if (tree == _externalBehavior) return;
    DisableBehavior();
    _externalBehavior = std::move(tree);
    _instance.reset();
    _events.clear();
    _status = TreeStatus::Inactive;
}

// The instance is made on first need, by a start or by access to a variable, so variables can be
// set before the tree has ever run.
bool BehaviorTree::EnsureInstance() {
    if (!_instance && _externalBehavior && !IsDestroyed()) {
        _instance = std::make_shared<TreeInstance>(*this, *_externalBehavior);
        // `WantsContacts` is false until the instance exists, so the listeners can be refreshed
        // only after it is made.
        if (WantsContacts()) Physics2D::RefreshListeners(GetGameObject());
    }
    return _instance != nullptr;
}

void BehaviorTree::EnableBehavior() {
    if (IsRunning()) return SetPaused(false);
    // The status is no longer `Running` while the tasks are being ended, so this check keeps a
    // task from starting the tree in the middle of `End`.
    if (_ending) {
        _startAfterEnd = true;
    } else if (!_dying && GetGameObject()->ActiveInHierarchy() && EnsureInstance()) {
        StartFresh();
    }
}

void BehaviorTree::DisableBehavior(bool pause) {
    // Also cancels a start that waits for the end, including the one that `RestartWhenComplete`
    // asks for, so a stop made by an ending task or an end handler holds.
    _startAfterEnd = false;
    if (!IsRunning()) return;
    pause ? SetPaused(true) : End(TreeStatus::Failure);
}

void BehaviorTree::StartFresh() {
    // Tasks run below and may drop the last other reference to the component or change its tree
    // file. The two local references keep component and instance alive until the return.
    const Ref<BehaviorTree> keep(this);
    const auto instance = _instance;
    // The status is `Inactive` only before the first start with a file, so values set ahead of
    // that start are kept.
    if (ResetValuesOnRestart && _status != TreeStatus::Inactive) instance->ResetVariables();
    _status = TreeStatus::Running;
    ++instance->Epoch;
    // Comes before the tasks wake: one that stops the tree in `OnAwake` leads to `Remove`, which
    // needs a valid slot.
    BehaviorManager::Add(*this);
    instance->ForEachTask([](TreeTask& task) { task.OnAwake(); });
}

void BehaviorTree::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    const auto instance = _instance;
    // The flag stays up until the next `Tick` clears it, even if the tree is resumed before then.
    if (paused) instance->Halt |= TreeInstance::Paused;
    instance->ForEachTask([paused](TreeTask& task) { task.OnPause(paused); });
}

void BehaviorTree::End(TreeStatus status) {
    const Ref<BehaviorTree> keep(this);
    const auto instance = _instance;
    // Set before any task is called, so that a `DisableBehavior` from one of them finds the tree
    // not running and cannot end it twice.
    _status = status;
    _paused = false;
    ++instance->Epoch;
    instance->Halt |= TreeInstance::Ended;
    BehaviorManager::Remove(*this);

    _ending = true;
    instance->Root().Interrupt();
    instance->ForEachTask([](TreeTask& task) { task.OnBehaviorComplete(); });
    _ending = false;
    // `_ending` is already false here, so a handler may start the tree directly. If it does, the
    // `EnableBehavior` below finds it running and starts nothing.
    Guard([&] { OnBehaviorEnd.InvokeSafe(status); });
    if (std::exchange(_startAfterEnd, false)) EnableBehavior();
}

void BehaviorTree::Tick() {
    const Ref<BehaviorTree> keep(this);
    const auto instance = _instance;
    instance->Halt = 0;
    const TreeStatus status = instance->Root().Tick();
    if (status == TreeStatus::Running) return;
    // Set before `End` so that tasks and handlers can still cancel the restart. The restarted tree
    // gets a new slot at the end of the list and waits for the next manager tick.
    _startAfterEnd = RestartWhenComplete;
    End(status);
}

Ref<Variable> BehaviorTree::GetVariable(const std::string& name) {
    return EnsureInstance() ? _instance->FindVariable(name) : nullptr;
}

void BehaviorTree::SetVariableValue(const std::string& name, const TreeValue& value) {
    if (!EnsureInstance()) return;
    const Ref<Variable> variable = _instance->FindVariable(name);
    (variable ? variable : _instance->AddVariable(name))->SetValue(value);
}

void BehaviorTree::SetVariable(const std::string& name, const Ref<Variable>& variable) {
    if (EnsureInstance()) _instance->ReplaceVariable(name, variable);
}

// The form must match as well as the name: `HandlersOf` casts the result without a further check.
Object* BehaviorTree::FindHandlers(const std::string& name, std::type_index form) const {
    for (const EventSlot& slot : _events) {
        if (slot.Name == name && slot.Form == form) return slot.Handlers.Get();
    }
    return nullptr;
}

BehaviorTree::EventSlot& BehaviorTree::SlotOf(const std::string& name, std::type_index form) {
    for (EventSlot& slot : _events) {
        if (slot.Name == name && slot.Form == form) return slot;
    }
    // The reference holds only until another slot is added, as the vector may move its elements.
    return _events.emplace_back(EventSlot{name, form, {}});
}

void BehaviorTree::SendEvent(const std::string& name) {
    SendTypedEvent<>(name);
}

void BehaviorTree::SendEvent(const std::string& name, TreeValue first) {
    // Reaches only handlers registered with exactly one `TreeValue`; those of the same name with
    // none or two are another form.
    SendTypedEvent<TreeValue>(name, first);
}

void BehaviorTree::SendEvent(const std::string& name, TreeValue first, TreeValue second) {
    SendTypedEvent<TreeValue, TreeValue>(name, first, second);
}

void BehaviorTree::SendEvent(const std::string& name, TreeValue first, TreeValue second, TreeValue third) {
    SendTypedEvent<TreeValue, TreeValue, TreeValue>(name, first, second, third);
}

bool BehaviorTree::WantsContacts() const {
    return _instance && !_instance->ContactListeners.empty();
}

void BehaviorTree::ForwardContact(void (IContactListener::*notice)(Ref<Collider2D>), const Ref<Collider2D>& other) {
    if (!IsRunning()) return;
    const auto instance = _instance;
    const unsigned epoch = instance->Epoch;
    for (IContactListener* listener : instance->ContactListeners) {
        // A listener may end the tree, which raises the epoch by one, or restart it, which raises
        // it by two. Either way the remaining listeners miss this contact.
        if (instance->Epoch == epoch) (listener->*notice)(other);
    }
}

void BehaviorTree::OnTriggerEnter2D(Ref<Collider2D> other) {
    ForwardContact(&IContactListener::OnTriggerEnter2D, other);
}

void BehaviorTree::OnTriggerExit2D(Ref<Collider2D> other) {
    ForwardContact(&IContactListener::OnTriggerExit2D, other);
}

void BehaviorTree::OnCollisionEnter2D(Ref<Collider2D> other) {
    ForwardContact(&IContactListener::OnCollisionEnter2D, other);
}

void BehaviorTree::OnEnable() {
    // Does nothing until `Start` has set the flag and called this itself; later enables then start
    // the tree directly.
    if (_componentStarted && StartWhenEnabled) EnableBehavior();
}

void BehaviorTree::Start() {
    _componentStarted = true;
    OnEnable();
}

void BehaviorTree::OnDisable() {
    DisableBehavior();
}

void BehaviorTree::OnDestroy() {
    DisableBehavior();
    _events.clear();
    _instance.reset();
}

void BehaviorManager::Add(BehaviorTree& tree) {
    tree._managerSlot = static_cast<int>(runningTrees.size());
    runningTrees.push_back(&tree);
}

void BehaviorManager::Remove(BehaviorTree& tree) {
    // Empties the slot instead of erasing it, so the other trees keep their indices during a
    // manager tick. The tree must be in the list, since -1 is no slot.
    runningTrees[std::exchange(tree._managerSlot, -1)] = nullptr;
}

void BehaviorManager::Tick() {
    if (std::exchange(ticking, true)) return;
    std::erase(runningTrees, nullptr);
    const int count = static_cast<int>(runningTrees.size());
    // Closing the gaps moves trees: with slots A, empty, C, tree C goes from 2 to 1 and must know
    // it before anything can remove it.
    for (int i = 0; i < count; ++i) runningTrees[i]->_managerSlot = i;
    // Trees added during the loop lie beyond `count` and wait. Indexing stays valid when an
    // addition makes the vector grow.
    for (int i = 0; i < count; ++i) {
        BehaviorTree* tree = runningTrees[i];
        if (tree && !tree->_paused) Guard([tree] { tree->Tick(); });
    }
    ticking = false;
}

int BehaviorManager::RunningCount() {
    // Slots emptied since the last tick are still in the list and are taken off; paused trees
    // count.
    return static_cast<int>(runningTrees.size() - std::ranges::count(runningTrees, nullptr));
}

}  // namespace Engine::Trees
