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
    /// Spare list nodes, which timelines may share.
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

    /// Runs the calls whose due time has strictly passed. An error leaves the others for the next update.
    void Update();

private:
    using Node = std::list<ActionEvent>::iterator;

    void AddNode(Node spare);
    /// Gives back what the node held, so that it dies only after the timeline is whole again.
    ActionEvent RemoveNode(Node node);

    std::list<ActionEvent> _actions;
    Ref<NodePool> _pool;
    int _counter = 0;
};

}  // namespace Oxbow::Time
