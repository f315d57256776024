#include "engine/reflect/Receiver.h"

#include <map>

#include "engine/reflect/TypeOf.h"

namespace Engine {

/// The last result of each method, for callers that were given a reference.
struct Receiver::Results {
    std::map<std::pair<std::string, const Type*>, Value> Last;
};

Receiver::Receiver() = default;

Receiver::~Receiver() {
    delete _results;
}

void* Receiver::Deliver(const char* method, std::initializer_list<Argument> arguments, const std::type_info& result) {
    std::vector<ValueRef> values;
    for (const Argument& argument : arguments) {
        const bool isConst = argument.PointerType.name()[1] == 'K';
        values.emplace_back(Tables::LookupMentioned(argument.PointerType), const_cast<void*>(argument.Address),
                            isConst);
    }
    const Type& type = Tables::LookupMentioned(result);
    Value value = Receive(method, values, type);
    if (type.Kind() == TypeKind::Void) return nullptr;
    if (!value) throw Base::NullReferenceError(std::string(method) + " gave no " + type.Name());

    if (!_results) _results = new Results();
    Value& kept = _results->Last[{method, &type}];
    if (kept && !kept.IsBorrowed() && !value.IsBorrowed()) {
        kept.Assign(value);
    } else {
        // The caller moves from the result, which must not empty something that the receiver only borrowed.
        kept = value.IsBorrowed() && type.IsCopyable() ? Value::CopyOf(value) : std::move(value);
    }
    return kept.AddressAs(type);
}

}  // namespace Engine
