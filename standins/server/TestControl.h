// What tests may do to the server: set a player up, and make it slow, silent or wrong. See docs/server.md.
#pragma once

#include "standins/server/GameServer.h"

namespace Server {

/// Stands in front of a server. None exists in normal play.
class TestControl {
public:
    /// Operations are posted to this path followed by their name.
    static constexpr std::string_view Root = "test/";
    /// A test's clock stands still while it waits for a reply, so a slow reply comes at once, with the time at which
    /// it is to arrive in this header.
    static constexpr const char* ArrivalHeader = "test-arrival";

    explicit TestControl(GameServer& server) : _server(server) {}

    Response Handle(const Request& request);
    /// "arrange", "player", "fault", "mend", "requests" or "publish". Throws for a mistake.
    Json Operate(const std::string& operation, const Json& arguments);

private:
    /// Null for none.
    Json TakeFault(const std::string& path);

    GameServer& _server;
    JsonArray _faults;
    JsonArray _requests;
};

}  // namespace Server
