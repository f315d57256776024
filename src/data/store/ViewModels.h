// Named values that announce their changes, and components that follow them.
#pragma once

#include "base/Json.h"
#include "engine/reflect/TypeOf.h"
#include "foundation/Prelude.h"

namespace Oxbow::DataCenter {

/// Handlers, getters and setters are callbacks of any signature.
class VMManager {
public:
    static constexpr const char* EMIT_HEAD = "VM:";

    template <class... Args>
    static void On(const std::string& key, const Action<Args...>& method) {
        AddMethod(key, Value::From(method));
    }
    template <class... Args>
    static void Off(const std::string& key, const Action<Args...>& method) {
        DelMethod(key, Value::From(method));
    }
    static void Off(const std::string& key);
    /// A handler that is present is not added again.
    static void AddMethod(const std::string& key, const Value& method);
    static void DelMethod(const std::string& key, const Value& method);

    /// Calls the handlers that take as many arguments, the newest first.
    template <class... Args>
    static void Emit(const std::string& key, const Args&... param) {
        EmitValues(key, {Value::From(param)...});
    }
    static void EmitValues(const std::string& key, const List<Value>& param);

    template <class Getter, class Setter>
    static void On(const std::string& key, const Callback<Getter>& methodGet, const Callback<Setter>& methodSet) {
        SetMethod(key, Value::From(methodGet), Value::From(methodSet));
    }
    static void SetMethod(const std::string& key, const Value& methodGet, const Value& methodSet);
    static void Del(const std::string& key);

    /// Nothing when `key` has no getter.
    static Value Get(const std::string& key);
    /// The default value unless the getter gives exactly a `T`.
    template <class T>
    static T Get(const std::string& key) {
        const Value value = Get(key);
        return value && value.GetType() == TypeOf<T>() ? value.As<T>() : T();
    }
    template <class... Args>
    static void Set(const std::string& key, const Args&... param) {
        SetValues(key, {Value::From(param)...});
    }
    static void SetValues(const std::string& key, const List<Value>& param);
};

/// An integer that emits its old and new value with every assignment. Its arithmetic works in place: `a + 1`,
/// `a * b`, `2 * a`, `-a` and `a++` all set the result on `a` and give `a` itself. Results wrap around on overflow.
class DBInt : public Object {
public:
    /// Its getter and setter stay registered under `emitKey`, and keep it alive, until `Destroy`.
    DBInt(int value, std::string emitKey);
    DBInt(const DBInt&) = delete;

    void Destroy() {
        // Its registrations may be all that holds it.
        const Ref<DBInt> keep(this);
        VMManager::Del(_key);
    }
    int Get() const { return _value; }
    void Set(int value) { VMManager::Emit(_key, std::exchange(_value, value), value); }

    DBInt& operator+(int other) { return Become(_value + other); }
    DBInt& operator-(int other) { return Become(_value - other); }
    DBInt& operator*(int other) { return Become(_value * other); }
    /// Dividing by zero gives 0.
    DBInt& operator/(int other) { return Become(Quotient(_value, other)); }
    DBInt& operator+(const DBInt& other) { return *this + other._value; }
    DBInt& operator-(const DBInt& other) { return *this - other._value; }
    DBInt& operator*(const DBInt& other) { return *this * other._value; }
    DBInt& operator/(const DBInt& other) { return *this / other._value; }
    // Closer than the forms with an integer on the left, which take the right operand as it is.
    DBInt& operator*(DBInt& other) { return *this * other._value; }
    DBInt& operator/(DBInt& other) { return *this / other._value; }
    friend DBInt& operator*(int factor, DBInt& number) { return number * factor; }
    /// The stored value divided by `divisor`, as with the divisor on the right.
    friend DBInt& operator/(int divisor, DBInt& number) { return number / divisor; }

    DBInt& operator+=(int other) { return *this + other; }
    DBInt& operator-=(int other) { return *this - other; }
    DBInt& operator*=(int other) { return *this * other; }
    DBInt& operator/=(int other) { return *this / other; }

    DBInt& operator-() { return Become(-_value); }
    DBInt& operator++() { return *this + 1; }
    DBInt& operator--() { return *this - 1; }
    /// Like the prefix forms: the operand is set and given back.
    DBInt& operator++(int) { return *this + 1; }
    DBInt& operator--(int) { return *this - 1; }

    operator int() const { return _value; }
    bool Equals(const Ref<Object>& other) const;
    int Hash() const;

private:
    DBInt& Become(int value) {
        Set(value);
        return *this;
    }
    static int Quotient(int value, int divisor) {
        return divisor == 0 ? 0 : static_cast<int>(int64_t{value} / divisor);
    }

    int _value;
    std::string _key;
};

namespace ViewModel {

/// A component that is told every change of the value named `_key`.
template <class T>
class VMBase : public Component {
protected:
    void Awake() override { VMManager::On(_key, Handler()); }
    void OnDestroy() override { VMManager::Off(_key, Handler()); }
    void Start() override {
        if (_InitSet) OnValueInit();
    }

    virtual void OnValueInit() = 0;
    virtual void OnValueChanged(T oldValue, T newValue) = 0;

    bool _InitSet = false;
    std::string _key;

private:
    Action<T, T> Handler() { return Bind(this, &VMBase::OnValueChanged); }
};

}  // namespace ViewModel

namespace Utility {

class DBUtils {
public:
    /// Sets the public field named `key`, if `cls` has one. `value` may be of any type, JSON too. A JSON array or
    /// object is read into the field's type, a value for a 32-bit integer or float field is converted, and any other
    /// value is set unchanged: one of another type than the field's, such as a fraction for a 64-bit integer or a
    /// number for a text, throws `CastError`. A handle may go into a field of a base class's handle.
    static void SetValue(const Ref<Object>& cls, const std::string& key, Engine::ValueRef value);
    static void SetValue(const Ref<Object>& cls, const Field& field, Engine::ValueRef value);
};

}  // namespace Utility

}  // namespace Oxbow::DataCenter
