// Stacks of plain objects that are kept for reuse.
#pragma once

#include "engine/reflect/Type.h"
#include "foundation/Prelude.h"

namespace App::Pool {

class IReusable {
public:
    virtual ~IReusable() = default;

    /// It is being handed out.
    virtual void OnActive() = 0;
    /// It has been given back.
    virtual void OnRecycle() = 0;
    /// Its pool is being cleared.
    virtual void Destroy() = 0;
};

class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual Ref<IReusable> Get() = 0;
    virtual void Recycle(const Ref<IReusable>& target) = 0;
    virtual void Clear() = 0;
    virtual int GetCount() const = 0;
};

/// The stack inside a pool. An object pushed twice is held twice, and handed out twice.
class ReusableStack {
public:
    int Count() const { return _items.Count(); }
    /// Empty when nothing is left.
    Ref<IReusable> Pop();
    /// Calls `OnRecycle` first.
    void Push(const Ref<IReusable>& item);
    /// Calls `Destroy` on every object.
    void Clear();

private:
    List<Ref<IReusable>> _items;
};

/// The pool of a class that is known only at run time. `ObjectPoolOf<T>` is the typed one.
class ObjectPool : public Object, public IObjectPool {
public:
    /// Throws `ArgumentError` unless `type` implements `IReusable`.
    explicit ObjectPool(const Engine::Type& type);

    Ref<IReusable> Get() override;
    /// Ignores an object of any other class, derived ones too.
    void Recycle(const Ref<IReusable>& target) override;
    void Clear() override { _pool.Clear(); }
    int GetCount() const override { return _pool.Count(); }

private:
    const Engine::Type* _targetType;
    ReusableStack _pool;
};

template <class T>
class ObjectPoolOf : public Object {
public:
    Ref<T> Get() {
        Ref<T> item = As<T>(_pool.Pop());
        if (!item) item = New<T>();
        item->OnActive();
        return item;
    }
    void Recycle(const Ref<T>& target) { _pool.Push(target); }
    void Clear() { _pool.Clear(); }
    int GetCount() const { return _pool.Count(); }

private:
    ReusableStack _pool;
};

/// One pool for each class, made on first use. The classes must be declared in headers.
class ObjectPoolSet : public Object {
public:
    const Map<const Engine::Type*, Ref<IObjectPool>>& Pools() const { return _pools; }

    Ref<IObjectPool> GetPool(const Engine::Type& type);
    template <class T>
    Ref<IObjectPool> GetPool() {
        static const Engine::Type& type = Engine::Tables::Lookup(typeid(T*));
        return GetPool(type);
    }
    Ref<IReusable> Get(const Engine::Type& type) { return GetPool(type)->Get(); }
    template <class T>
    Ref<T> Get() {
        return Cast<T>(GetPool<T>()->Get());
    }
    void Recycle(const Ref<IReusable>& reusable);
    void Clear();

private:
    Map<const Engine::Type*, Ref<IObjectPool>> _pools;
};

}  // namespace App::Pool
