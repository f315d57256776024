// Process-wide state that is made on first use and can be started afresh.
#pragma once

namespace Oxbow {

/// Forgets every singleton and every `Static`, as if the process had just begun. `World::Reset` calls it.
void ResetStatics();

namespace Detail {

class StaticSlot {
protected:
    void Fill(void* value, void (*destroy)(void*));

    void* _value = nullptr;

private:
    friend void Oxbow::ResetStatics();

    void (*_destroy)(void*) = nullptr;
    StaticSlot* _previous = nullptr;
};

}  // namespace Detail

/// Declare it `static`. Its `T` is made when first reached and freed only by `ResetStatics`, so neither the order of
/// static construction nor that of destruction matters.
template <class T>
class Static : Detail::StaticSlot {
public:
    T& operator*() {
        if (!_value) Fill(new T(), [](void* value) { delete static_cast<T*>(value); });
        return *static_cast<T*>(_value);
    }
    T* operator->() { return &**this; }
};

}  // namespace Oxbow
