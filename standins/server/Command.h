// All that a file of commands needs. See docs/server.md.
#pragma once

#include "standins/server/Player.h"

namespace Server {

/// One request of a player who is logged in. A parameter that is missing or of another kind is refused.
class Call {
public:
    explicit Call(Json body) : _body(std::move(body)) {}

    bool Has(const std::string& name) const { return !_body[name].IsNull(); }
    int Int(const std::string& name) const;
    std::int64_t Int64(const std::string& name) const;
    /// Also takes 0 and 1.
    bool Flag(const std::string& name) const;
    const std::string& Text(const std::string& name) const;
    List<int> Ints(const std::string& name) const;
    /// An object of ids and counts.
    Items Counts(const std::string& name) const;
    const Json& Body() const { return _body; }

    /// The envelope's "data". The player's changes are added to it.
    Json Reply = JsonObject();

private:
    Json _body;
};

/// Made at namespace scope, it answers "brannock/api/v1/<name>". Each call is one transaction.
class Command {
public:
    using Handler = void (*)(Player& player, Call& call);

    /// `refusal` is the code of the refusals that name none.
    Command(const std::string& name, Code refusal, Handler run);
    Command(const Command&) = delete;
    /// Null for an unknown name.
    static const Command* Find(const std::string& name);

    const Code RefusalCode;
    const Handler Run;
};

}  // namespace Server
