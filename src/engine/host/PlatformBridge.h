// The way to the phone's side: calls by class and method name, and messages back by object name.
#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Json.h"

namespace Engine {

using namespace Base;

class PlatformObject;

/// A missing class, method or field, or a failure on the other side.
class PlatformError : public Error {
public:
    using Error::Error;
};

/// An argument or a result: plain data or an object. Absent when it is neither.
struct PlatformValue {
    Json Data;
    Ref<PlatformObject> Instance;

    PlatformValue() = default;
    PlatformValue(std::nullptr_t) {}
    PlatformValue(Ref<PlatformObject> instance) : Instance(std::move(instance)) {}
    template <class T>
        requires std::is_convertible_v<const T&, Json>
    PlatformValue(const T& data) : Data(data) {}

    bool IsAbsent() const { return !Instance && Data.IsNull(); }
    /// Absent reads as false, 0 and the empty text.
    bool AsBool() const { return !Data.IsNull() && Data.AsBool(); }
    int AsInt() const { return Data.IsNull() ? 0 : Data.AsInt(); }
    std::string AsText() const { return Data.ToString(); }
};

using PlatformArguments = List<PlatformValue>;

/// An object of the other side, or a class with its static members. The game also makes these, as listeners.
class PlatformObject : public Object {
public:
    using Method = Callback<PlatformValue(const PlatformArguments&)>;

    /// The method of a class that makes its instances.
    static constexpr const char* Constructor = "<init>";

    explicit PlatformObject(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }

    /// These throw `PlatformError` for an unknown name.
    PlatformValue Invoke(const std::string& method, const PlatformArguments& arguments);
    template <class... Args>
    PlatformValue Call(const std::string& method, const Args&... arguments) {
        return Invoke(method, PlatformArguments{PlatformValue(arguments)...});
    }
    PlatformValue Get(const std::string& field) const;

    void Set(const std::string& field, PlatformValue value);
    void Define(const std::string& method, Method body);
    /// Forgets every method and field.
    void Clear();
    /// For a method without a result.
    void DefineAction(const std::string& method, Action<const PlatformArguments&> body);

private:
    std::string _className;
    Map<std::string, Method> _methods;
    Map<std::string, PlatformValue> _fields;
};

class PlatformBridge {
public:
    /// Throws `PlatformError` for a class that the other side lacks; `FindClass` gives none instead.
    static Ref<PlatformObject> Class(const std::string& name);
    static Ref<PlatformObject> FindClass(const std::string& name);
    template <class... Args>
    static PlatformValue CallStatic(const std::string& className, const std::string& method, const Args&... arguments) {
        return Class(className)->Call(method, arguments...);
    }
    template <class... Args>
    static Ref<PlatformObject> Construct(const std::string& className, const Args&... arguments) {
        return CallStatic(className, PlatformObject::Constructor, arguments...).Instance;
    }
    /// Empty until the other side sets it.
    static Ref<PlatformObject> CurrentActivity();
    /// The class of that name for the game to hold from its start, as a class bound when the program is loaded. It is
    /// the one object that the other side defines, also after a reset; until then it has no members, and its calls
    /// throw. `FindClass` gives it only once it is defined.
    static Ref<PlatformObject> BindClass(const std::string& name);

    /// For the other side: the class of that name, made when it is new.
    static Ref<PlatformObject> DefineClass(const std::string& name);
    static void SetCurrentActivity(Ref<PlatformObject> activity);
    /// On the next frame, calls `method(text)` on the components of the active scene object of that name.
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
    /// Runs an answer on the next frame, in order with the messages.
    static void Post(Action<> answer);

    /// Forgets the classes, the activity and pending messages; a bound class stays bound, without its members.
    /// `World::Reset` drops only the messages.
    static void Reset();
};

}  // namespace Engine
