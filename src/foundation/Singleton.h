// One lazily built service object per class.
#pragma once

#include "base/Ref.h"
#include "foundation/Static.h"

namespace Oxbow::Singleton {

/// `class BagManager : public Singleton<BagManager>`, with a public default constructor.
template <class T>
class Singleton : public Base::Object {
public:
    static Base::Ref<T> Instance() {
        if (!_instance->Get()) *_instance = Base::New<T>();
        return static_cast<T*>(_instance->Get());
    }

    /// The next `Instance` builds a new object; those handed out stay usable. An override calls this last.
    virtual void Destroy() { *_instance = nullptr; }

private:
    static inline Static<Base::Ref<Base::Object>> _instance;
};

}  // namespace Oxbow::Singleton

using Oxbow::Singleton::Singleton;
