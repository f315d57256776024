// Inactive copies of templates that are kept for reuse.
#include "startup/pools/GameObjectPool.h"

namespace App::Pool {

// Hands out copies of templates and takes them back, with one queue for each template's instance
// id. `Get` reuses a queued copy or makes one, marking it with its pool and key.
// `PooledObject::Recycle`, called directly or by the timer here, resets the object and returns it
// to the queue under that key.
void PooledObject::Update() {
    if (Method != RecycleMethod::Time) return;
    _timer += Time::DeltaTime();
    if (_timer > Duration) Recycle();
}

void PooledObject::Recycle() {
    if (!Pool) return Destroy(GetGameObject());
    // The hooks run first, while the object still has its parent and position.
    for (const Ref<IBeforeRecycle>& hook : GetComponents<IBeforeRecycle>()) hook->OnBeforeRecycle();
    GetGameObject()->SetActive(false);
    const Ref<Transform>& transform = GetTransform();
    transform->SetParent(nullptr);
    transform->SetPosition({0, 0, 0});
    transform->SetRotation(Quaternion::Identity);
    Pool->Recycle(this);
}

Ref<GameObject> GameObjectPool::Queue::TakeOldest() {
    Ref<GameObject> oldest = std::move(Items[Taken++]);
    // Taken slots stay at the front until they are at least as many as the rest, so few items are
    // moved for each take. Of four items, the second take leaves 2 taken and 2 waiting, and the
    // front is erased.
    if (Taken >= Count()) Items.erase(Items.begin(), Items.begin() + std::exchange(Taken, 0));
    return oldest;
}

Ref<GameObject> GameObjectPool::Get(const Ref<GameObject>& original) {
    const int key = original->InstanceId();
    if (Ref<GameObject> queued = TakeQueued(key)) return queued;

    const Ref<GameObject> instance = Instantiate(original);
    const Ref<PooledObject> pooled = instance->GetOrAddComponent<PooledObject>();
    pooled->Pool = this;
    pooled->Key = key;
    instance->SetActive(false);
    OnNewObjectInstantiated.Invoke(instance);
    return instance;
}

Ref<GameObject> GameObjectPool::TakeQueued(int key) {
    Queue* queue = _pools.Find(key);
    while (queue && queue->Count() > 1) {
        const Ref<GameObject> oldest = queue->TakeOldest();
        // A scene load destroys queued objects.
        if (!oldest) continue;
        return oldest;
    }
    return nullptr;
}

void GameObjectPool::Recycle(const Ref<PooledObject>& pooledObject) {
    // Deactivation can run other components' code, which may clear the handle that the caller
    // passed.
    const Ref<PooledObject> pooled = pooledObject;
    pooled->GetGameObject()->SetActive(false);
    _pools.GetOrAdd(pooled->Key).Items.push_back(pooled->GetGameObject());
}

void GameObjectPool::Clear() {
    for (const auto& [key, queue] : _pools) {
        // Starts after the slots that `TakeOldest` has emptied.
        for (auto item = queue.Items.begin() + queue.Taken; item != queue.Items.end(); ++item) Destroy(*item);
    }
    _pools.Clear();
}

}  // namespace App::Pool
