// Task parameters, and the variables of a tree that they can be bound to.
#pragma once

#include "engine/behaviour/TreeValue.h"

namespace Engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::Trees {

/// A named value of one tree. Its type is that of the parameters bound to it.
class Variable : public Object {
public:
    virtual TreeValue Value() const = 0;
    /// Converts as `TreeValue::Get` does.
    virtual void SetValue(const TreeValue& value) = 0;

private:
    friend class TreeInstance;
    friend class TreeReader;

    /// Takes the value of a variable of the same class; a list is copied, and an absent one becomes empty.
    virtual void ResetTo(const Variable& initial) = 0;
    virtual Ref<Variable> MakeSameType() const = 0;
    virtual void* Address() = 0;

    /// Its place among the variables of its tree.
    int _index = 0;
};

namespace Detail {

template <class T>
T FreshCopy(const T& value) {
    return value;
}

template <class T>
ListRef<T> FreshCopy(const ListRef<T>& list) {
    return list ? NewList<T>(*list) : NewList<T>();
}

/// Like `TreeValue::Get`, but the class behind a handle need not be complete.
template <class T>
void Convert(const TreeValue& value, T& result) {
    result = value.Get<T>();
}

template <class T>
void Convert(const TreeValue& value, ListRef<T>& result) {
    result = value.Get<ListRef<T>>();
}

void* CastObject(Object* object, const std::type_info& pointerType);

template <class T>
void Convert(const TreeValue& value, Ref<T>& result) {
    auto* pointer = static_cast<T*>(CastObject(value.Root(), typeid(T*)));
    result = Ref<T>(pointer, Handle(pointer ? value.Root() : nullptr));
}

template <class T>
class TypedVariable final : public Variable {
public:
    T Held{};

    TreeValue Value() const override { return Held; }
    void SetValue(const TreeValue& value) override { Convert(value, Held); }

private:
    void ResetTo(const Variable& initial) override {
        Held = FreshCopy(static_cast<const TypedVariable&>(initial).Held);
    }
    Ref<Variable> MakeSameType() const override { return New<TypedVariable>(); }
    void* Address() override { return &Held; }
};

}  // namespace Detail

/// A variable of no tree yet, which `BehaviorTree::SetVariable` can give to one.
template <class T>
Ref<Variable> NewVariable(T value = {}) {
    const auto variable = New<Detail::TypedVariable<T>>();
    variable->Held = std::move(value);
    return variable;
}

/// What all parameters have, whatever their type.
class SharedBase {
public:
    SharedBase() = default;
    SharedBase(const SharedBase&) = default;
    SharedBase& operator=(const SharedBase&) = default;
    virtual ~SharedBase() = default;

    /// Names a variable of the tree (`$name` in the file).
    bool IsBound() const { return _variable.Get() != nullptr; }
    /// Bound, or given a value by the file, a default or an assignment. It may still hold none.
    bool IsSet() const { return _state == State::Set; }
    /// Set, or mentioned in the file and left unset (`Name: null`).
    bool IsPresent() const { return _state != State::Absent; }

protected:
    friend class TreeInstance;
    friend class TreeReader;

    enum class State : std::uint8_t { Absent, Unset, Set };

    virtual Ref<Variable> MakeVariable() const = 0;
    virtual void* OwnAddress() = 0;
    /// `source` is of the same class.
    virtual void CopyOwnValue(const SharedBase& source) = 0;

    Ref<Variable> _variable;
    State _state = State::Absent;
};

/// A task parameter: a plain member, `SharedFloat Radius = 1.0f;`. It holds its own value unless the tree file binds
/// it to a variable. Reads as a `T`; assigning writes to the variable. An absent one reads as a default `T`, and
/// keeps what is written to it.
template <class T>
class Shared : public SharedBase {
public:
    using HeldType = T;

    Shared() = default;
    template <class U>
        requires(!std::is_base_of_v<SharedBase, std::decay_t<U>> && std::is_convertible_v<U, T>)
    Shared(U&& value) : _own(std::forward<U>(value)) {
        _state = State::Set;
    }
    /// The copy is bound to the same variable, while assigning one parameter to another passes the value.
    Shared(const Shared&) = default;

    Shared& operator=(const Shared& other) { return *this = other.Value(); }
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, Shared> && std::is_convertible_v<U, T>)
    Shared& operator=(U&& value) {
        SetValue(std::forward<U>(value));
        return *this;
    }

    const T& Value() const {
        return IsBound() ? static_cast<const Detail::TypedVariable<T>*>(_variable.Get())->Held : _own;
    }
    void SetValue(T value) {
        const_cast<T&>(Value()) = std::move(value);
        _state = State::Set;
    }
    /// Leaves the tree's variable, if any, and holds `value` by itself.
    void Replace(T value) {
        _variable = nullptr;
        SetValue(std::move(value));
    }
    /// Leaves the tree's variables, if any, for one new variable that holds `value` and that `other` is bound to
    /// as well, as two parameters that a file binds to one name.
    void ReplaceTogetherWith(Shared& other, T value) {
        _variable = other._variable = MakeVariable();
        SetValue(std::move(value));
        other._state = State::Set;
    }

    void operator+=(const T& amount)
        requires requires(T value) { value + value; }
    {
        SetValue(Value() + amount);
    }
    void operator-=(const T& amount)
        requires requires(T value) { value - value; }
    {
        SetValue(Value() - amount);
    }
    bool operator==(const Shared& other) const
        requires std::equality_comparable<T>
    {
        return Value() == other.Value();
    }
    template <class U>
        requires(!std::is_base_of_v<SharedBase, U>)
    bool operator==(const U& other) const {
        return Value() == other;
    }

    operator const T&() const { return Value(); }
    /// For a handle: whether it holds a living object.
    explicit operator bool() const
        requires Detail::HandleType<T>
    {
        return static_cast<bool>(Value());
    }
    /// Reaches the object of a handle, or the members of a plain value.
    auto operator->() const {
        if constexpr (Detail::HandleType<T>) {
            return Value().operator->();
        } else {
            return &Value();
        }
    }
    decltype(auto) operator*() const { return *operator->(); }

private:
    Ref<Variable> MakeVariable() const override { return New<Detail::TypedVariable<T>>(); }
    void* OwnAddress() override { return &_own; }
    void CopyOwnValue(const SharedBase& source) override {
        _own = Detail::FreshCopy(static_cast<const Shared&>(source)._own);
    }

    T _own{};
};

/// A parameter that takes a variable of any type.
class SharedVariable : public SharedBase {
public:
    TreeValue Value() const { return IsBound() ? _variable->Value() : _own; }
    /// Converts to the type of the variable.
    void SetValue(const TreeValue& value);

private:
    Ref<Variable> MakeVariable() const override;
    void* OwnAddress() override { return &_own; }
    void CopyOwnValue(const SharedBase& source) override { _own = static_cast<const SharedVariable&>(source)._own; }

    TreeValue _own;
};

/// Further types are aliases too: `using SharedEnemy = Shared<Ref<Enemy>>`, `SharedList<Ref<Enemy>>`, `Shared<Mode>`.
template <class T>
using SharedList = Shared<ListRef<T>>;

using SharedBool = Shared<bool>;
using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedString = Shared<std::string>;
using SharedColor = Shared<Color>;
using SharedVector2 = Shared<Vector2>;
using SharedVector3 = Shared<Vector3>;
using SharedVector2Int = Shared<Vector2Int>;
using SharedQuaternion = Shared<Quaternion>;
using SharedCurve = Shared<Curve>;
using SharedGameObject = Shared<Ref<GameObject>>;
using SharedGameObjectList = SharedList<Ref<GameObject>>;
using SharedTransform = Shared<Ref<Transform>>;
using SharedCollider2D = Shared<Ref<Collider2D>>;

}  // namespace Engine::Trees
