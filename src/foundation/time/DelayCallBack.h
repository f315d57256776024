// A timeline of calls that run once, after a span of real time.
#pragma once

#include <list>
#include <memory>

#include "foundation/Prelude.h"

namespace Oxbow::Time {

struct ActionEvent {
    int ID = 0;
    /// The due time, in seconds since start-up.
    float TimeStamp = 0;
    Action<> Handler;

    void Invoke() const { Handler.Invoke(); }
};

class DelayCallBack : public Object {
public:
    /// Spare list nodes, which timelines may share. Each keeps the call that it held until it is taken again.
    class NodePool : public Object {
        friend class DelayCallBack;

        std::list<ActionEvent> _nodes;
    };

    explicit DelayCallBack(Ref<NodePool> pool = nullptr);

    /// The call's id on this timeline, or 0 when it could not be added.
    /// Of two calls with the same due time, the one added later runs first.
    int Add(float time, Action<> callback);
    void Remove(int id);
    void Clear();
    /// Whether the call is still waiting: it has neither run nor been cancelled.
    bool IsPending(int id) const;

    /// Runs the calls whose due time has strictly passed. An error leaves the others for the next update.
    void Update();

private:
    using Node = std::list<ActionEvent>::iterator;

    void AddNode(Node spare);
    /// The node goes to the pool still holding its call, which the next `Add` that takes it overwrites.
    void RemoveNode(Node node);

    std::list<ActionEvent> _actions;
    Ref<NodePool> _pool;
    int _counter = 0;
};

}  // namespace Oxbow::Time
