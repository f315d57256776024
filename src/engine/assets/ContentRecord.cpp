// What content has set on an object, and the handlers that it names.
#include "engine/assets/ContentRecord.h"

#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Kept beside the objects, so that a class needs nothing of its own to be set from content.
class RecordTable {
public:
    // Nothing takes a row out at the moment its object dies, so a match by address counts just
    // while the weak owner still leads to an object.
    Ref<ContentRecord> Find(const Object& object) const {
        const auto found = _rows.find(&object);
        // The address may have belonged to an object that is gone.
        return found != _rows.end() && found->second.Owner.Root() ? found->second.Record : nullptr;
    }

    void Add(Object& object, Ref<ContentRecord> record) {
        // The next sweep waits until the table doubles, so its cost stays small per added row: 900
        // survivors put it at 1800 rows, 300 leave it at 1024.
        if (_rows.size() >= _sweepAt) {
            std::erase_if(_rows, [](const auto& row) { return !row.second.Owner.Root(); });
            _sweepAt = std::max(FirstSweep, 2 * _rows.size());
        }
        // Replaces the row of a dead object at the same address, or an earlier record of this one.
        _rows[&object] = {&object, std::move(record)};
    }

private:
    static constexpr std::size_t FirstSweep = 1024;

    struct Row {
        Weak<Object> Owner;
        Ref<ContentRecord> Record;
    };

    std::unordered_map<const Object*, Row> _rows;
    std::size_t _sweepAt = FirstSweep;
};

RecordTable& Records() {
    // Allocated and not deleted, so no destructor runs at exit and the table can still be asked
    // then.
    static auto& records = *new RecordTable;
    return records;
}

// The initializer is what matters: it registers the step. A fresh table also brings the sweep
// limit back to its start.
const bool joined = World::AddStep(FramePhase::Reset, [] { Records() = {}; });

/// Sees the single functions of a callback of any signature.
class CallbackFunctions : public Base::Detail::CallbackBase {
public:
    explicit CallbackFunctions(const CallbackBase& callback) : CallbackBase(callback) {}

    Object* TargetAt(int index) const { return NodeAt(index)->Target(); }
};

}  // namespace

Ref<ContentRecord> ContentRecord::Of(const Object& object) {
    return Records().Find(object);
}

void ContentRecord::Attach(Object& object, Ref<ContentRecord> record) {
    Records().Add(object, std::move(record));
}

bool ContentRecord::Has(const Field& field) const {
    return Members.Any([&](const Member& member) { return member.AsField == &field; });
}

WiredHandler::WiredHandler(const Ref<Object>& target, const Method& method, Value argument)
    : _target(target), _method(&method), _argument(std::move(argument)) {}

List<Ref<WiredHandler>> WiredHandler::AllIn(ValueRef callback) {
    // The cast is unchecked: `callback` must refer to a callback.
    const CallbackFunctions functions(*static_cast<const Base::Detail::CallbackBase*>(callback.Address()));
    List<Ref<WiredHandler>> handlers;
    for (int i = 0; i < functions.Count(); ++i) {
        if (Ref<WiredHandler> handler = As<WiredHandler>(functions.TargetAt(i))) handlers.Add(handler);
    }
    return handlers;
}

Ref<WiredHandler> WiredHandler::Redirected(const Callback<Ref<Object>(const Ref<Object>&)>& redirect) const {
    Value argument = _argument;
    // An argument that is no handle is copied as it is. `redirect` must accept an empty reference,
    // as the target may be gone.
    if (argument && argument.GetType().IsHandle()) argument.SetObject(redirect(argument.GetObject()));
    return New<WiredHandler>(redirect(_target.Lock()), *_method, std::move(argument));
}

Value WiredHandler::Receive(std::string_view, std::span<const ValueRef> arguments, const Type&) {
    const Ref<Object> target = _target.Lock();
    // An event for a target that is gone is ignored without an error.
    if (!target) return {};
    const ValueRef fixed = _argument;
    // Surplus arguments are dropped: of three, a method that takes one gets the first. A fixed
    // argument replaces them all.
    const std::size_t passed = std::min<std::size_t>(arguments.size(), _method->ParameterCount());
    _method->Invoke(ValueRef::OfObject(*target), fixed ? std::span(&fixed, 1) : arguments.first(passed));
    return {};
}

bool IsOpenField(const Field& field) {
    if (field.IsReadOnly()) return false;
    if (field.IsPublic()) return true;
    const Type& owner = field.Owner();
    // A non-public engine field "_speed" counts if the property looked up as "speed" has a setter.
    if (!owner.FullName().starts_with("Engine::") || !field.Name().starts_with('_')) return false;
    return owner.FindProperty(field.Name().substr(1)).Setter != nullptr;
}

}  // namespace Engine
