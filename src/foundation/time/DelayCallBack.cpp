/*
 * Keeps waiting calls in a list sorted by due time, so that an update need only look at the front.
 * Nodes move between this list and the pool by splicing, which copies no call and leaves iterators
 * valid.
 */
#include "foundation/time/DelayCallBack.h"

namespace Oxbow::Time {

DelayCallBack::DelayCallBack(Ref<NodePool> pool) : _pool(pool ? pool : New<NodePool>()) {}

int DelayCallBack::Add(float time, Action<> callback) {
    try {
        // Ids start at 1, which leaves 0 for failure. The node is filled while still in the pool,
        // because `AddNode` sorts by its due time.
        if (_pool->_nodes.empty()) _pool->_nodes.emplace_front();
        const Node node = _pool->_nodes.begin();
        *node = {++_counter, Engine::Time::RealSeconds() + time, std::move(callback)};
        AddNode(node);
        return node->ID;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 0;
    }
}

void DelayCallBack::Remove(int id) {
    const Node node = std::ranges::find(_actions, id, &ActionEvent::ID);
    if (node != _actions.end()) RemoveNode(node);
}

void DelayCallBack::Clear() {
    while (!_actions.empty()) RemoveNode(_actions.begin());
}

bool DelayCallBack::IsPending(int id) const {
    return std::ranges::find(_actions, id, &ActionEvent::ID) != _actions.end();
}

void DelayCallBack::Update() {
    if (_actions.empty()) return;
    const float now = Engine::Time::RealSeconds();
    while (!_actions.empty() && now > _actions.front().TimeStamp) {
        // A call that ran is not pooled: its node dies with it.
        std::list<ActionEvent> due;
        // Taken off the list before it runs, so the call may itself add or clear calls here, and
        // one that throws is not run again.
        due.splice(due.begin(), _actions, _actions.begin());
        due.front().Invoke();
    }
}

void DelayCallBack::AddNode(Node spare) {
    const auto isEarlier = [&](const ActionEvent& other) { return other.TimeStamp < spare->TimeStamp; };
    _actions.splice(std::ranges::find_if_not(_actions, isEarlier), _pool->_nodes, spare);
}

void DelayCallBack::RemoveNode(Node node) {
    _pool->_nodes.splice(_pool->_nodes.begin(), _actions, node);
}

}  // namespace Oxbow::Time
