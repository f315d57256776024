// The game server and the storage host, apart from the network.
#pragma once

#include "standins/server/Command.h"
#include "standins/server/Database.h"

namespace Server {

struct Request {
    bool IsPost = true;
    /// Without the leading "/".
    std::string Path;
    /// Names are in lower case.
    Map<std::string, std::string> Headers;
    std::string Body;
};

struct Response {
    static constexpr int Ok = 200, BadRequest = 400, NotFound = 404;

    static Response Envelope(int code, const std::string& message, Json data = nullptr);

    int Status = Ok;
    std::string Body;
    std::string ContentType = "application/json";
    Map<std::string, std::string> Headers;
};

struct ServerOptions {
    /// Holds the database and "storage". Empty keeps the players in memory.
    std::string DataFolder;
    /// Its own address, ending in "/".
    std::string Url;
    /// Fixes the luck of new players.
    std::optional<std::int64_t> Seed;
};

/// Needs the tables loaded, and takes one request at a time.
class GameServer {
public:
    static constexpr std::string_view ApiRoot = "brannock/api/v1/";
    /// Where the placeholder purchase service asks for what it has sold.
    static constexpr std::string_view PurchaseRoute = "device/grantPurchase";

    explicit GameServer(ServerOptions options);

    Response Handle(const Request& request);

    /// Changes the player of an account, made when it is new, in one transaction. Gives the resulting document.
    Json EditPlayer(const std::string& account, const Action<Player&>& edit);
    /// Where the storage host looks for a file; empty for a path that leaves its folder.
    std::string StoredFile(const std::string& path) const;

private:
    Response ServeFile(const std::string& path) const;
    Json Answer(const std::string& name, const Request& request);
    Json GrantPurchase(const Call& call);
    Json LogIn(const Request& request, const Call& call);
    Json RunOnce(const std::string& name, const Request& request, Call& call);
    void Run(const std::string& name, std::int64_t playerId, const std::string& token, Call& call);

    std::int64_t PlayerOfAccount(const std::string& account);
    std::optional<std::int64_t> PlayerOfToken(const std::string& token);
    Player Load(std::int64_t playerId);
    void Store(std::int64_t playerId, Player& player);

    ServerOptions _options;
    Database _database;
};

}  // namespace Server
