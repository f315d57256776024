// The envelope, sessions, and answering a repeated request with its first reply.
#include "standins/server/GameServer.h"

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "engine/host/Settings.h"
#include "net/login/LoginServer.h"
#include "standins/server/Purchases.h"

namespace Server {
namespace {

constexpr int Success = 0;
constexpr int TokenBytes = 24;
// Added to the row id to make the "uid" that the client sees: the player in row 1 is 100001.
constexpr std::int64_t FirstUserId = 100000;
/// How many later replies are given before one is forgotten.
constexpr int RememberedReplies = 1000;

std::int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

Call ParseCall(const std::string& body) {
    // An empty body stands for a call without parameters.
    std::optional<Json> parsed = Json::TryParse(body.empty() ? "{}" : body);
    if (!parsed || !parsed->IsObject()) throw Refusal("the body is no JSON object", Code::ParamError);
    return Call(std::move(*parsed));
}

bool IsSigned(const Request& request, const Call& call) {
    const Settings& settings = Settings::Current();
    const auto header = [&](const char* name) { return request.Headers.GetOrDefault(name); };
    // The order of the parts and the "|" between them belong to the signature, so the client has
    // to build the same text. A missing "deviceId" or "loginType" is refused by the getters before
    // anything is compared.
    const std::string text =
        Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", settings.LoginSecret, settings.SignatureSalt, header("clientid"),
               call.Text("deviceId"), call.Int("loginType"), header("requestid"), header("timestamp"));
    // Comparing digests of the two tells nothing of the right one through the time it takes.
    return Crypto::Sha256Hex(header("sign")) == Crypto::Sha256Hex(Crypto::Sha256Hex(text));
}

}  // namespace

Response Response::Envelope(int code, const std::string& message, Json data) {
    return {.Body = Json(JsonObject{{"code", code}, {"msg", message}, {"data", std::move(data)}}).Write()};
}

GameServer::GameServer(ServerOptions options)
    : _options(std::move(options)),
      _database(_options.DataFolder.empty() ? "" : Path::Combine(_options.DataFolder, "players.db")) {}

Response GameServer::Handle(const Request& request) {
    // A request that is no POST asks the storage host for a file. The rest are purchases or
    // commands, told apart by their path.
    if (!request.IsPost) return ServeFile(request.Path);
    const bool isPurchase = request.Path == PurchaseRoute;
    if (!isPurchase && !request.Path.starts_with(ApiRoot)) return {Response::NotFound};
    const std::string name = isPurchase ? request.Path : request.Path.substr(ApiRoot.size());
    try {
        // Parsing and answering both happen inside the try, so what they throw becomes an
        // envelope. Refusals therefore travel with HTTP status 200, and the client has to look at
        // "code".
        return Response::Envelope(Success, "ok",
                                  isPurchase ? GrantPurchase(ParseCall(request.Body)) : Answer(name, request));
    } catch (const Refusal& refusal) {
        const Command* command = Command::Find(name);
        const Code fallback = isPurchase ? Code::VerifyOrderError : Code::LoginError;
        // The refusal's own code wins, then the one of the command, then the fallback. A refusal
        // at login that names no code thus ends as `LoginError` if no command bears that name.
        const Code code = refusal.Answer.value_or(command ? command->RefusalCode : fallback);
        return Response::Envelope(static_cast<int>(code), refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log, and the client gets a general message.
        Log::Error("The server failed at {0}: {1}", name, error.what());
        return Response::Envelope(static_cast<int>(Code::UndefinedError), "the server failed");
    }
}

Json GameServer::Answer(const std::string& name, const Request& request) {
    // Answered before the body is parsed and without the database, so it needs no session.
    if (name == "ping") return JsonObject{{"nowTime", Now()}};
    Call call = ParseCall(request.Body);
    // Spans the lookup of the session, the change to the player and the stored reply. A throw
    // skips the commit and undoes all of them, so a refused request is not remembered and a repeat
    // of it runs afresh.
    Database::Transaction transaction(_database);
    Json data = name == "login" ? LogIn(request, call) : RunOnce(name, request, call);
    transaction.Commit();
    return data;
}

Json GameServer::GrantPurchase(const Call& call) {
    // Purchases do not pass through `Answer`, so they open their own transaction.
    Database::Transaction transaction(_database);
    const std::int64_t playerId = PlayerOfAccount(call.Text("account"));
    // The key joins player and transaction, so a transaction that is reported twice finds its
    // first reply and is not delivered again.
    const std::string key = Crypto::Sha256Hex(Format("purchase|{0}|{1}", playerId, call.Text("transactionId")));
    if (const Json first = _database.Run("SELECT data FROM replies WHERE request = ?", {key}); !first.IsNull())
        return Json::Parse(first[0].AsString());

    Player player = Load(playerId);
    const auto& product = Row<InappConfigTable>(call.Int("inappId"));
    Deliver(player, product, call.Int("giftId"));
    player.Add("User.payCount");
    player.Set("User.payMoney", player.Get("User.payMoney").AsFloat() + product.Rmb);
    Store(playerId, player);

    Json reply = JsonObject();
    // `Store` settles the player, so the changes are reported after it and include what settling
    // did.
    player.ReportChanges(reply);
    // No content is compared for a purchase. The key fills that column as well because it may not
    // be null.
    _database.Run("INSERT INTO replies (request, content, player, data) VALUES (?, ?, ?, ?)",
                  {key, key, playerId, reply.Write()});
    transaction.Commit();
    return reply;
}

Json GameServer::LogIn(const Request& request, const Call& call) {
    using namespace App::Authentication;
    Require(request.Headers.GetOrDefault("bid") == LoginServer::BundleDigest(), "another application");
    std::string token;
    std::optional<std::int64_t> playerId;
    // An empty "jsCode" means that the account is named by "qqAccessToken" instead. This way of
    // logging in makes a new session each time.
    if (call.Has("jsCode")) {
        // There is no platform to ask, so the code that it gave is itself the account's secret.
        playerId = PlayerOfAccount(call.Text(call.Text("jsCode").empty() ? "qqAccessToken" : "jsCode"));
    } else {
        // Checked before the saved token is looked at, so a valid token does not make up for a
        // wrong signature.
        Require(IsSigned(request, call), "the signature is wrong", Code::SignError);
        const std::string saved = request.Headers.GetOrDefault("authorization");
        playerId = PlayerOfToken(saved);
        if (playerId) {
            token = saved;
        } else {
            // An unknown token is forgiven for a login without a platform, because the device id
            // is enough to find or make that account. Other types are refused with
            // `TokenVerifyFailure`.
            Require(call.Int("loginType") == static_cast<int>(LoginPlatformType::None), "the token is unknown",
                    Code::TokenVerifyFailure);
            playerId = PlayerOfAccount(call.Text("deviceId"));
        }
    }
    if (token.empty()) {
        // 24 random bytes make 48 hex digits. The table receives the digest alone, so this reply
        // is where the client learns the token.
        token = Crypto::ToHex(Crypto::SecureRandomBytes(TokenBytes));
        _database.Run("INSERT INTO sessions VALUES (?, ?)", {Crypto::Sha256Hex(token), *playerId});
    }

    // Loading recovers energy and may turn the day, but nothing is stored here. The next `Load`
    // works the same out again from the saved document.
    const Player player = Load(*playerId);
    return JsonObject{{"token", token},
                      {"uid", ToText(FirstUserId + *playerId)},
                      {"nowTime", player.Now()},
                      {"isHoliday", player.Flag("Own.isHoliday")},
                      {"age", player.Int("Own.age")},
                      {"rechargeAmount", player.Get("User.payMoney")},
                      {"isAuditing", false}};
}

// The first reply is looked up before the session, so that a repeated logout gets it too.
Json GameServer::RunOnce(const std::string& name, const Request& request, Call& call) {
    const std::string token = request.Headers.GetOrDefault("authorization"),
                      id = request.Headers.GetOrDefault("requestid");
    // The key says which request this is, and the content says what it asked for. The same id with
    // another body has the same key but another content, and is refused instead of getting a reply
    // that does not belong to it.
    const std::string key = Crypto::Sha256Hex(token + "|" + id),
                      content = Crypto::Sha256Hex(token + "|" + name + "|" + request.Body);
    if (const Json first = _database.Run("SELECT content, data FROM replies WHERE request = ?", {key});
        !first.IsNull()) {
        Require(first[0].AsString() == content, "another request had this id", Code::RequestIdRepetition);
        return Json::Parse(first[1].AsString());
    }

    const std::optional<std::int64_t> playerId = PlayerOfToken(token);
    if (!playerId) throw Refusal("the token is unknown", Code::TokenVerifyFailure);
    // Without this check, all requests of a session that lack an id would share one key.
    Require(!id.empty(), "the request has no id", Code::ParamError);
    Run(name, *playerId, token, call);
    // Written after `Run`, in the same transaction as the player's document, so changes and reply
    // are saved together or not at all. For "deleteUser" this row comes after the player's replies
    // were deleted, so a repeat still finds its answer.
    _database.Run("INSERT INTO replies (request, content, player, data) VALUES (?, ?, ?, ?)",
                  {key, content, *playerId, call.Reply.Write()});
    // Has to follow the insert directly, since it counts back from the row just added. After
    // number 1500, the rows up to 500 go and 501 to 1500 stay. The numbering is shared by all
    // players and by purchases.
    _database.Run("DELETE FROM replies WHERE number <= last_insert_rowid() - ?", {RememberedReplies});
    return std::move(call.Reply);
}

void GameServer::Run(const std::string& name, std::int64_t playerId, const std::string& token, Call& call) {
    if (name == "logout") {
        // Ends this session alone. Other sessions of the player go on.
        _database.Run("DELETE FROM sessions WHERE token = ?", {Crypto::Sha256Hex(token)});
    } else if (name == "deleteUser") {
        // The schema declares no foreign keys, so nothing cascades and each table is cleared by
        // itself.
        _database.Run("DELETE FROM sessions WHERE player = ?", {playerId});
        _database.Run("DELETE FROM replies WHERE player = ?", {playerId});
        _database.Run("DELETE FROM players WHERE id = ?", {playerId});
    } else if (name == "appGetUserData") {
        Player player = Load(playerId);
        player.Set("User.lastLoginDay", player.Now());
        Store(playerId, player);
        // The whole state is sent, so there is no need to report changes on top. It is read after
        // `Store`, once the player is settled.
        call.Reply = player.Models();
    } else {
        const Command* command = Command::Find(name);
        Require(command != nullptr, "there is no such command", Code::UndefinedError);
        // The order matters: loading sets the state that changes are measured against, the handler
        // edits, `Store` settles and saves, and the report comes last. A handler that throws
        // leaves the saved document as it was.
        Player player = Load(playerId);
        command->Run(player, call);
        Store(playerId, player);
        player.ReportChanges(call.Reply);
    }
}

Json GameServer::EditPlayer(const std::string& account, const Action<Player&>& edit) {
    Database::Transaction transaction(_database);
    const std::int64_t playerId = PlayerOfAccount(account);
    Player player = Load(playerId);
    // An edit that throws leaves the transaction uncommitted, which also undoes an account made
    // just above.
    edit.Invoke(player);
    Store(playerId, player);
    transaction.Commit();
    return player.Document();
}

std::int64_t GameServer::PlayerOfAccount(const std::string& account) {
    Require(!account.empty(), "no account is named");
    const std::string digest = Crypto::Sha256Hex(account);
    if (const Json row = _database.Run("SELECT id FROM players WHERE account = ?", {digest}); !row.IsNull())
        return row[0].AsInt64();
    // With a seed in the options, all new players get the same luck. Otherwise it is drawn at
    // random for each.
    const Player player =
        Player::Create(Now(), _options.Seed.value_or(Crypto::Crc32(Crypto::SecureRandomBytes(sizeof(std::uint32_t)))));
    _database.Run("INSERT INTO players (account, document) VALUES (?, ?)", {digest, player.Document().Write()});
    // Gives the id of the latest insert on this connection, so no other insert may come between.
    return _database.Run("SELECT last_insert_rowid()")[0].AsInt64();
}

std::optional<std::int64_t> GameServer::PlayerOfToken(const std::string& token) {
    const Json row = _database.Run("SELECT player FROM sessions WHERE token = ?", {Crypto::Sha256Hex(token)});
    return row.IsNull() ? std::nullopt : std::optional(row[0].AsInt64());
}

Player GameServer::Load(std::int64_t playerId) {
    // The row has to exist, because the first column is read without a check. Pass ids from
    // `PlayerOfAccount` or `PlayerOfToken`, within the same transaction.
    return {Json::Parse(_database.Run("SELECT document FROM players WHERE id = ?", {playerId})[0].AsString()), Now()};
}

void GameServer::Store(std::int64_t playerId, Player& player) {
    // Settling comes before the write, so the saved document and the one in memory agree.
    player.Settle();
    _database.Run("UPDATE players SET document = ? WHERE id = ?", {player.Document().Write(), playerId});
}

}  // namespace Server
