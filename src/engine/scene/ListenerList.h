// The handlers of a widget's event: those that its template names, then those added at run time.
#pragma once

#include "engine/Core.h"

namespace Engine {

template <class... Args>
class ListenerList {
public:
    void AddListener(const Action<Args...>& listener) { _added += listener; }
    /// Removes every copy of `listener`.
    void RemoveListener(const Action<Args...>& listener) {
        for (int i = _added.Count(); i > 0; --i) _added -= listener;
    }
    /// Leaves the template's handlers in place.
    void RemoveAllListeners() { _added = nullptr; }

    bool IsEmpty() const { return !Wired && !_added; }

    void Invoke(Args... args) const {
        const Action<Args...> added = _added;
        Wired.InvokeSafe(args...);
        added.InvokeSafe(args...);
    }

    /// The handlers that the template names.
    Action<Args...> Wired;

private:
    Action<Args...> _added;
};

}  // namespace Engine
