// Stacks of plain objects that are kept for reuse.
#include "startup/pools/ObjectPool.h"

#include "engine/reflect/TypeOf.h"

namespace App::Pool {

// Keeps returned objects on a stack for each class and hands out the latest first. `ObjectPoolSet`
// finds the pool by an object's run-time class, and `ObjectPool` creates an object when its stack
// is empty.
Ref<IReusable> ReusableStack::Pop() {
    if (_items.IsEmpty()) return nullptr;
    return _items.TakeLast();
}

void ReusableStack::Push(const Ref<IReusable>& item) {
    // `OnRecycle` may clear the handle that the caller passed. An object pushed twice is held twice.
    const Ref<IReusable> kept = item;
    // If this throws, the object is not stored.
    kept->OnRecycle();
    _items.Add(kept);
}

// Each object leaves the stack before its `Destroy` runs, and one pushed meanwhile is destroyed
// too.
void ReusableStack::Clear() {
    while (!_items.IsEmpty()) Pop()->Destroy();
}

ObjectPool::ObjectPool(const Type& type) : _targetType(&type) {
    if (!type.IsObject() || !type.IsA(TypeOf<IReusable>())) {
        throw ArgumentError(Format(
            "Invalid target type for ObjectPool Type:{0}. Type has to be a class with IReusable interface implemented.",
            type.FullName()));
    }
}

Ref<IReusable> ObjectPool::Get() {
    Ref<IReusable> item = _pool.Pop();
    if (!item) item = Cast<IReusable>(_targetType->NewObject());
    item->OnActive();
    return item;
}

void ObjectPool::Recycle(const Ref<IReusable>& target) {
    if (TypeOfObject(*As<Object>(target)) == *_targetType) _pool.Push(target);
}

Ref<IObjectPool> ObjectPoolSet::GetPool(const Type& type) {
    // The constructor throws for an unsuitable class before anything is added, so the map gets no
    // entry for it.
    if (!_pools.ContainsKey(&type)) _pools.Add(&type, New<ObjectPool>(type));
    return _pools[&type];
}

void ObjectPoolSet::Recycle(const Ref<IReusable>& reusable) {
    GetPool(TypeOfObject(*As<Object>(reusable)))->Recycle(reusable);
}

void ObjectPoolSet::Clear() {
    for (const Ref<IObjectPool>& pool : _pools.Values()) pool->Clear();
}

}  // namespace App::Pool
