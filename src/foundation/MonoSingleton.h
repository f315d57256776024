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

    /// Destroys the service's object at the end of the frame; until then it is still the instance.
    void Dispose();

protected:
    using Slot = Base::Weak<MonoSingletonBase>;

    /// Runs once, for the component that becomes the instance, which is already recorded by then.
    virtual void Init() {}

    static Base::Ref<Engine::GameObject> MakeHost(const std::type_info& service);
    void Claim(Slot& slot);
    void Vacate(Slot& slot);

private:
    static Base::Ref<Engine::GameObject> Root();
};

/// `class GameManager : public MonoSingleton<GameManager>`. Set up in `Init`, not in `Awake`.
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    static Base::Ref<T> Instance() {
        if (!*_instance) *_instance = MakeHost(typeid(T))->template AddComponent<T>();
        return static_cast<T*>(_instance->Get());
    }

    /// Lets clean-up code avoid bringing the service back.
    static bool HasInstance() { return static_cast<bool>(*_instance); }

protected:
    void Awake() override { Claim(*_instance); }
    /// An override calls this first.
    void OnDestroy() override { Vacate(*_instance); }

private:
    static inline Static<Slot> _instance;
};

}  // namespace Oxbow::Singleton

using Oxbow::Singleton::MonoSingleton;
