// One service component per class, on an object that survives scene loads.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "foundation/Static.h"

namespace Oxbow::Singleton {

/// The part of `MonoSingleton` that does not depend on the service's class.
class MonoSingletonBase : public Engine::Component {
public:
    static constexpr const char* ROOT_NAME = "SingletonRoot";

    ~MonoSingletonBase() override = 0;

    /// Destroys the service's object at the end of the frame; until then it is still the instance.
    void Dispose();

protected:
    using Slot = Base::Weak<MonoSingletonBase>;

    MonoSingletonBase() = default;

    /// Runs once, for the component that becomes the instance, which is already recorded by then.
    virtual void Init() {}

    static Base::Ref<Engine::GameObject> MakeHost(const std::type_info& service);
    void Claim(Slot& slot);
    void Vacate(Slot& slot);

private:
    static Base::Ref<Engine::GameObject> Root();
};

template <class T>
class MonoSingleton;

/// Lets clean-up code avoid bringing a service back; kept out of the service's own interface.
template <class T>
bool IsServiceLive() {
    return static_cast<bool>(*MonoSingleton<T>::_instance);
}

/// `class GameManager : public MonoSingleton<GameManager>`. Set up in `Init`, not in `Awake`.
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    ~MonoSingleton() override = 0;

    static Base::Ref<T> Instance() {
        if (!*_instance) *_instance = MakeHost(typeid(T))->template AddComponent<T>();
        return static_cast<T*>(_instance->Get());
    }

protected:
    MonoSingleton() = default;

    void Awake() override { Claim(*_instance); }
    /// An override calls this first.
    void OnDestroy() override { Vacate(*_instance); }

private:
    template <class U>
    friend bool IsServiceLive();

    static inline Static<Slot> _instance;
};

template <class T>
MonoSingleton<T>::~MonoSingleton() = default;

}  // namespace Oxbow::Singleton

using Oxbow::Singleton::IsServiceLive;
using Oxbow::Singleton::MonoSingleton;
