// Callbacks that can be compared, combined, and asked whether their target is gone.
#pragma once

#include <type_traits>
#include <utility>

#include "base/List.h"
#include "base/Ref.h"

namespace Base {

/// A function together with the object it works on. Made by `Bind` and `BindWeak`; converts to any fitting `Callback`.
template <class T, class Function>
struct Bound {
    T* Target;
    Function Call;
    bool KeepsTarget;
};

/// `function` is a method of `target`, or a lambda that uses it. The callback keeps `target` alive.
/// Two bindings of one method to one target are equal.
template <class T, class Function>
Bound<T, Function> Bind(T* target, Function function) {
    return {target, std::move(function), true};
}

template <class T, class Function>
Bound<T, Function> Bind(const Ref<T>& target, Function function) {
    return {&*target, std::move(function), true};
}

/// Like `Bind`, but does not keep `target`: once that is freed or destroyed, a call does nothing.
template <class T, class Function>
Bound<T, Function> BindWeak(T* target, Function function) {
    return {target, std::move(function), false};
}

namespace Detail {

/// One function of a callback. Never changes once made.
class CallbackNode : public Object {
public:
    /// Same target and same function.
    bool Equals(const CallbackNode& other) const;
    void SetTarget(Object* target, bool keep);
    bool IsTargetGone() const { return _hasTarget && !_target.Alive(); }
    Object* Target() const { return _target.Held(); }

protected:
    /// `other` is of the same class.
    virtual bool HasSameFunction(const CallbackNode& other) const = 0;
    bool IsWeak() const { return _hasTarget && !_keep.Held(); }

private:
    WeakHandle _target;
    Handle _keep;
    bool _hasTarget = false;
};

/// The part of `Callback` that does not depend on its signature.
class CallbackBase {
public:
    explicit operator bool() const { return Count() > 0; }
    int Count() const { return _many.Get() ? _many->Count() : _one.Get() ? 1 : 0; }

    /// The object that the last function is bound to; empty for a free function.
    Ref<Object> Target() const;
    /// True when the last function is bound to an object that has been destroyed or freed.
    bool IsTargetGone() const;

    /// The very same functions: a copy is the same, while a callback made again from the same parts is only equal.
    bool IsSame(const CallbackBase& other) const;
    /// Its one function, which `Share` can give to another callback of this signature; empty unless it has one.
    Weak<Object> Single() const;
    /// Makes this callback hold `function`, which `Single` gave from a callback of the same signature.
    void Share(const Ref<Object>& function);

protected:
    const Ref<CallbackNode>& NodeAt(int index) const { return _many.Get() ? (*_many)[index] : _one; }
    void Append(const CallbackBase& other);
    void RemoveLast(const CallbackBase& other);
    bool Equals(const CallbackBase& other) const;

    Ref<CallbackNode> _one;
    ListRef<Ref<CallbackNode>> _many;

private:
    List<Ref<CallbackNode>> Nodes() const;
    void Assign(List<Ref<CallbackNode>> nodes);
};

template <class R, class... Args>
class TypedNode : public CallbackNode {
public:
    virtual R Call(Args... args) = 0;
};

template <class T, class Function, class R, class... Args>
class FunctionNode final : public TypedNode<R, Args...> {
public:
    FunctionNode(T* self, Function function) : _self(self), _function(std::move(function)) {}

    R Call(Args... args) override {
        if constexpr (std::is_void_v<T>) {
            return Run(std::forward<Args>(args)...);
        } else {
            // A node that keeps its target keeps it for the call too: whoever calls holds the node.
            if (!this->IsWeak()) return Run(std::forward<Args>(args)...);
            return CallWeak(std::forward<Args>(args)...);
        }
    }

private:
    /// Apart, so that a call through a kept target needs no frame of its own.
    [[gnu::noinline]] R CallWeak(Args... args) {
        if (this->IsTargetGone()) {
            if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
                return R();
            } else {
                ThrowNullReference(typeid(Weak<T>).name());
            }
        }
        const Handle keep(this->Target());
        return Run(std::forward<Args>(args)...);
    }

    R Run(Args&&... args) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return static_cast<R>((_self->*_function)(std::forward<Args>(args)...));
        } else {
            return static_cast<R>(_function(std::forward<Args>(args)...));
        }
    }

    bool HasSameFunction(const CallbackNode& other) const override {
        if constexpr (requires { _function == _function; }) {
            return _function == static_cast<const FunctionNode&>(other)._function;
        } else {
            return false;
        }
    }

    T* _self;
    Function _function;
};

template <class Function, class R, class... Args>
concept CallableAs = !std::is_base_of_v<CallbackBase, Function> && !std::is_member_pointer_v<Function> &&
                     std::is_invocable_r_v<R, Function&, Args...>;

}  // namespace Detail

template <class Signature>
class Callback;

/// Holds no, one or several functions; a call runs those present when it began, in order, and gives the last result.
/// A lambda that can outlive its maker captures handles, or is made with `Bind`.
template <class R, class... Args>
class Callback<R(Args...)> : public Detail::CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <Detail::CallableAs<R, Args...> Function>
    Callback(Function function) {
        _one = MakeNode<void>(nullptr, std::move(function));
    }

    template <class T, class Function>
        requires(std::is_invocable_r_v<R, Function&, Args...> ||
                 (std::is_member_function_pointer_v<Function> && std::is_invocable_r_v<R, Function, T*, Args...>))
    Callback(Bound<T, Function> bound) {
        _one = MakeNode<T>(bound.Target, std::move(bound.Call));
        _one->SetTarget(Detail::RootOf(bound.Target), bound.KeepsTarget);
    }

    /// Throws when empty.
    R operator()(Args... args) const {
        if (!_many.Get()) return CallNode(_one, std::forward<Args>(args)...);
        return CallAll(std::forward<Args>(args)...);
    }

    /// The call, for a callback that nothing reassigns before the call returns (a constant member of an object that
    /// is kept alive meanwhile): it saves the copy that guards a call against that.
    R CallUnchanged(Args... args) const {
        if (_many.Get()) return CallAll(std::forward<Args>(args)...);
        return static_cast<Detail::TypedNode<R, Args...>&>(*_one).Call(std::forward<Args>(args)...);
    }

    /// Does nothing when empty.
    void Invoke(Args... args) const {
        if (*this) (*this)(std::forward<Args>(args)...);
    }

    /// Like `Invoke`, but leaves out each function whose target is gone.
    void InvokeSafe(Args... args) const {
        const Callback snapshot = *this;
        for (int i = 0; i < snapshot.Count(); ++i) {
            if (!snapshot.NodeAt(i)->IsTargetGone()) CallNode(snapshot.NodeAt(i), args...);
        }
    }

    /// One of the functions as a callback of its own.
    Callback At(int index) const {
        Callback single;
        single._one = NodeAt(index);
        return single;
    }

    Callback& operator+=(const Callback& other) {
        Append(other);
        return *this;
    }
    /// Removes the last function equal to each of `other`'s.
    Callback& operator-=(const Callback& other) {
        RemoveLast(other);
        return *this;
    }
    bool operator==(const Callback& other) const { return Equals(other); }

private:
    template <class T, class Function>
    static Ref<Detail::CallbackNode> MakeNode(T* self, Function function) {
        auto* node = new Detail::FunctionNode<T, Function, R, Args...>(self, std::move(function));
        return {node, Handle(node, Handle::Adopt{})};
    }

    [[gnu::noinline]] R CallAll(Args... args) const {
        const Callback snapshot = *this;
        const int last = snapshot.Count() - 1;
        for (int i = 0; i < last; ++i) CallNode(snapshot.NodeAt(i), args...);
        return CallNode(snapshot.NodeAt(last), args...);
    }

    /// Takes the node by value: the function may reassign the callback that it was called through.
    static R CallNode(Ref<Detail::CallbackNode> node, Args... args) {
        return static_cast<Detail::TypedNode<R, Args...>&>(*node).Call(std::forward<Args>(args)...);
    }
};

template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace Base
