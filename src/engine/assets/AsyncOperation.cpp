// Work that the engine finishes in a later frame.
#include "engine/assets/AsyncOperation.h"

#include "engine/host/Guard.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Queues operations that the Host step finishes, each at most once, whether its work succeeds or
// not. A reset empties the queue without finishing them.
List<Ref<AsyncOperation>>& Pending() {
    static auto& pending = *new List<Ref<AsyncOperation>>;
    return pending;
}

const bool joined = World::AddStep(FramePhase::Host,
                                   [] {
                                       // The list is taken out first, so work that starts another
                                       // operation adds it to a fresh list for the next run.
                                       for (const auto& operation : std::exchange(Pending(), {})) operation->Finish();
                                   }) &&
                    World::AddStep(FramePhase::Reset, [] { Pending().Clear(); });

}  // namespace

Ref<AsyncOperation> AsyncOperation::Start(Action<> work) {
    auto operation = New<AsyncOperation>(std::move(work));
    Pending().Add(operation);
    return operation;
}

void AsyncOperation::Finish() {
    // Taken before it runs, so a second Finish, or one after Abandon, does nothing.
    const Action<> work = std::exchange(_work, nullptr);
    if (!work) return;
    Guard(work);
    _completion.SetResult();
}

void AsyncOperation::Abandon() {
    _work = nullptr;
    _completion.SetResult();
}

}  // namespace Engine
