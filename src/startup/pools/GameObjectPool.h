// Inactive copies of templates that are kept for reuse.
#pragma once

#include <vector>

#include "base/Marks.h"
#include "foundation/Prelude.h"

namespace App::Pool {

class GameObjectPool;

/// For a component that must reset itself before its object goes back to the pool.
class IBeforeRecycle {
public:
    virtual ~IBeforeRecycle() = default;
    virtual void OnBeforeRecycle() = 0;
};

enum class RecycleMethod {
    Manual,
    /// After `Duration`.
    Time,
    /// Like `Manual`.
    Particle,
};

/// Sits on every object that a pool has made.
class PooledObject : public Component {
public:
    /// Gives the object back to its pool, or destroys it when it has none. Recycled twice, it is queued twice.
    void Recycle();

    int Key = 0;
    Ref<GameObjectPool> Pool;
    /// Returns to `Manual` whenever the object is deactivated, so set it after every `Get`.
    RecycleMethod Method = RecycleMethod::Manual;
    float Duration = 0;

protected:
    void OnEnable() override { _timer = 0; }
    void OnDisable() override { Method = RecycleMethod::Manual; }
    void Update() override;

private:
    friend class GameObjectPool;

    float _timer = 0;
};

class GameObjectPool : public Object {
public:
    /// First in, first out. Unlike a deque, it allocates nothing once it has been at its longest.
    struct Queue {
        int Count() const { return static_cast<int>(Items.size()) - Taken; }
        Ref<GameObject> TakeOldest();

        /// The first `Taken` are empty.
        std::vector<Ref<GameObject>> Items;
        int Taken = 0;
    };

    /// An inactive copy of `original`, for the caller to place and activate. The last queued copy is never reused.
    Ref<GameObject> Get(const Ref<GameObject>& original);
    /// Empty when the copy has no `T`.
    template <class T>
    Ref<T> Get(const Ref<GameObject>& original) {
        return Get(original)->GetComponent<T>();
    }

    /// Deactivates the object and queues it where it stands; `PooledObject::Recycle` also resets it.
    void Recycle(const Ref<PooledObject>& pooledObject);
    /// Destroys the queued objects. Those in use can still come back.
    void Clear();

    /// By the instance id of the template.
    const Map<int, Queue>& Pool() const { return _pools; }

    Action<Ref<GameObject>> OnNewObjectInstantiated;

private:
    Ref<GameObject> TakeQueued(int key);

    Map<int, Queue> _pools;
};

}  // namespace App::Pool
