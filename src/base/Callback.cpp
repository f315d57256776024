/*
 * Keeps a callback's functions as one node or as a list of several, and compares, adds and removes
 * them. Lists are replaced, not changed in place, so the copy that a running call has taken keeps
 * its functions. Questions about the target look at the last function only.
 */
#include "base/Callback.h"

namespace Base::Detail {

// The class check comes before HasSameFunction, which casts to its own class. Functions that have
// no ==, such as lambdas, equal only themselves.
bool CallbackNode::Equals(const CallbackNode& other) const {
    return this == &other || (typeid(*this) == typeid(other) && Target() == other.Target() && HasSameFunction(other));
}

// The weak handle tells whether the target is gone; the other one holds it only if it is to be
// kept alive.
void CallbackNode::SetTarget(Object* target, bool keep) {
    if (!target) throw NullReferenceError("a callback was bound to no object");
    _hasTarget = true;
    _target = WeakHandle(target);
    _keep = Handle(keep ? target : nullptr);
}

Ref<Object> CallbackBase::Target() const {
    return *this ? NodeAt(Count() - 1)->Target() : nullptr;
}

bool CallbackBase::IsTargetGone() const {
    return *this && NodeAt(Count() - 1)->IsTargetGone();
}

void CallbackBase::Append(const CallbackBase& other) {
    if (!*this) {
        *this = other;
        return;
    }
    auto nodes = Nodes();
    nodes.AddRange(other.Nodes());
    Assign(std::move(nodes));
}

// Searches from the end: [a, b, a] less [a] leaves [a, b]. What is not found is passed over.
void CallbackBase::RemoveLast(const CallbackBase& other) {
    auto nodes = Nodes();
    for (const auto& unwanted : other.Nodes()) {
        int index = nodes.Count() - 1;
        while (index >= 0 && !nodes[index]->Equals(*unwanted)) --index;
        if (index >= 0) nodes.RemoveAt(index);
    }
    Assign(std::move(nodes));
}

bool CallbackBase::Equals(const CallbackBase& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        if (!NodeAt(i)->Equals(*other.NodeAt(i))) return false;
    }
    return true;
}

bool CallbackBase::IsSame(const CallbackBase& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        if (NodeAt(i).Get() != other.NodeAt(i).Get()) return false;
    }
    return true;
}

Weak<Object> CallbackBase::Single() const {
    return Count() == 1 ? Weak<Object>(NodeAt(0)) : Weak<Object>();
}

void CallbackBase::Share(const Ref<Object>& function) {
    Assign({Cast<CallbackNode>(function)});
}

List<Ref<CallbackNode>> CallbackBase::Nodes() const {
    List<Ref<CallbackNode>> nodes;
    for (int i = 0; i < Count(); ++i) nodes.Add(NodeAt(i));
    return nodes;
}

// At most one of the two is set, which Count and NodeAt rely on; without nodes both are empty.
void CallbackBase::Assign(List<Ref<CallbackNode>> nodes) {
    _one = nodes.Count() == 1 ? nodes[0] : nullptr;
    _many = nodes.Count() > 1 ? NewList(std::move(nodes)) : nullptr;
}

}  // namespace Base::Detail
