// Asking running tasks to stop.
#pragma once

#include "engine/Core.h"

namespace Engine {

class CancellationTokenSource;

/// A default token is never cancelled. A wait notices the request at its next poll, not inside `Cancel`.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(Ref<CancellationTokenSource> source) : _source(std::move(source)) {}

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

private:
    Ref<CancellationTokenSource> _source;
};

class CancellationTokenSource : public Object {
public:
    CancellationToken Token() { return CancellationToken(this); }
    bool IsCancellationRequested() const { return _cancelled; }

    /// Does nothing after `Dispose`.
    void Cancel() { _cancelled |= !_disposed; }
    /// Freezes the state, which tokens can still read.
    void Dispose() { _disposed = true; }

private:
    bool _cancelled = false;
    bool _disposed = false;
};

inline bool CancellationToken::IsCancellationRequested() const {
    return _source && _source->IsCancellationRequested();
}

inline void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw CancelledError();
}

}  // namespace Engine
