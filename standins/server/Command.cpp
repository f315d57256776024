/*
 * Reads typed parameters from a request's body and keeps the table in which commands are found by
 * name. Each getter checks the kind of the value before it converts it, and a mismatch leaves as a
 * `Refusal` with `ParamError`. A command enters the table through its own constructor.
 */
#include "standins/server/Command.h"

#include "base/Parse.h"

namespace Server {
namespace {

Map<std::string, const Command*>& Commands() {
    // Made at the first use, so that commands at namespace scope can enter it whatever order their
    // files are initialised in. It holds bare pointers, so a command has to outlive its lookups.
    static Map<std::string, const Command*> commands;
    return commands;
}

void Expect(bool holds, const std::string& name, const char* kind) {
    if (!holds) throw Refusal(Format("\"{0}\" must be {1}", name, kind), Code::ParamError);
}

int IntOf(const Json& value, const std::string& name) {
    // The range is checked before the conversion: 3000000000 is a whole number but does not fit an
    // int, and is refused instead of cut.
    Expect(value.IsInteger() && std::in_range<int>(value.AsInt64()), name, "made of whole numbers");
    return value.AsInt();
}

}  // namespace

int Call::Int(const std::string& name) const {
    return IntOf(_body[name], name);
}

std::int64_t Call::Int64(const std::string& name) const {
    Expect(_body[name].IsInteger(), name, "a whole number");
    return _body[name].AsInt64();
}

bool Call::Flag(const std::string& name) const {
    const Json& value = _body[name];
    Expect(value.IsBool() || value == Json(0) || value == Json(1), name, "true or false");
    return value.AsBool();
}

const std::string& Call::Text(const std::string& name) const {
    Expect(_body[name].IsString(), name, "a text");
    return _body[name].AsString();
}

List<int> Call::Ints(const std::string& name) const {
    Expect(_body[name].IsArray(), name, "an array");
    return _body[name].AsArray().Select([&](const Json& item) { return IntOf(item, name); });
}

Items Call::Counts(const std::string& name) const {
    Expect(_body[name].IsObject(), name, "an object");
    Items counts;
    for (const auto& [key, value] : _body[name].AsObject()) {
        const std::optional<int> id = TryParseInt(key);
        // Two keys that parse to the same id make `TryAdd` fail, so the request is refused and
        // neither count silently wins.
        Expect(id && counts.TryAdd(*id, IntOf(value, name)), name, "keyed by distinct ids");
    }
    return counts;
}

Command::Command(const std::string& name, Code refusal, Handler run) : RefusalCode(refusal), Run(run) {
    Commands().Add(name, this);
}

const Command* Command::Find(const std::string& name) {
    return Commands().GetOrDefault(name);
}

}  // namespace Server
