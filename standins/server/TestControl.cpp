/*
 * Puts test operations and prepared faults in front of the game server. A request below the test
 * path runs an operation; any other is recorded, matched against the waiting faults, and answered
 * by the fault or by the server, whose reply may then be cut or held back. Operations and ordinary
 * requests share the fault list, so a fault must be posted before the request it is meant for.
 */
#include "standins/server/TestControl.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "config/tables/ChapterTables.h"

namespace Server {
namespace {

void OpenChapter(Player& player, int chapter) {
    // For chapter 3, chapters 1 and 2 get their full number of days. Adding 0 then creates the
    // entry of chapter 3 without lowering a record it already has.
    for (int id = 1; id < chapter; ++id) player.Set({"User.chapters", id}, Row<ChapterConfigTable>(id).PassDay);
    player.Add({"User.chapters", chapter}, 0);
}

// Replaces the values of the named entries and leaves the other entries of the map alone.
void SetEntries(Player& player, const std::string& map, const Json& entries) {
    for (const auto& [key, value] : entries.AsObject()) player.Set(map + "." + key, value);
}

void Arrange(Player& player, const Json& progress) {
    for (const auto& [name, value] : progress.AsObject()) {
        if (name == "chapter") {
            OpenChapter(player, value.AsInt());
        } else if (name == "items") {
            // This sets the count directly and skips "Own.gained"; "give" goes through the reward
            // rules, which count it.
            SetEntries(player, "Bag.contents", value);
        } else if (name == "heroes") {
            SetEntries(player, "Hero.contents", value);
        } else if (name == "give") {
            player.Give(value.AsString());
        } else {
            // Any other name is taken as a place in the document, such as "User.playerLv".
            player.Set(name, value);
        }
    }
}

bool IsSet(const Json& fault, const char* name) {
    return fault[name] == Json(true);
}

bool Concerns(const Json& filter, const std::string& path) {
    // The slashes make the match begin at a whole path segment: "drawCard" fits "api/drawCard" but
    // not "api/redrawCard". A filter without "only" fits every path.
    return filter["only"].IsNull() || ("/" + path).ends_with("/" + filter["only"].AsString());
}

}  // namespace

Response TestControl::Handle(const Request& request) {
    if (request.Path.starts_with(Root)) {
        try {
            return {.Body = Operate(request.Path.substr(Root.size()), Json::Parse(request.Body)).Write()};
        } catch (const Error& error) {
            return {Response::BadRequest, error.what()};
        }
    }
    // Recorded before a fault is applied, so tests also see requests that got no proper answer.
    _requests.Add(
        JsonObject{{"path", request.Path}, {"headers", request.Headers}, {"body", Json::TryParse(request.Body)}});

    const Json fault = TakeFault(request.Path);
    Response response;
    if (fault.ContainsKey("code")) {
        response = Response::Envelope(fault["code"].AsInt(), "a test asked for this");
    } else if (fault.ContainsKey("status") || fault.ContainsKey("body")) {
        response = {fault.ContainsKey("status") ? fault["status"].AsInt() : Response::Ok, fault["body"].ToString()};
    } else if (!IsSet(fault, "silent")) {
        // A "silent" request never reaches the server and changes nothing there. A "lost" one is
        // carried out, and only its reply fails to arrive.
        response = _server.Handle(request);
    }
    if (IsSet(fault, "cut")) response.Body.resize(response.Body.size() / 2);
    if (IsSet(fault, "silent") || IsSet(fault, "lost")) {
        // The latest possible time keeps the client waiting for good, and it wins over a "delay"
        // in the same fault.
        response.Headers.Set(ArrivalHeader, ToText(std::numeric_limits<std::int64_t>::max()));
    } else if (fault.ContainsKey("delay")) {
        // The delay is in seconds: 1.5 becomes 1500 milliseconds.
        response.Headers.Set(ArrivalHeader,
                             ToText(Clock::UtcMilliseconds() + std::llround(fault["delay"].AsDouble() * 1000)));
    }
    return response;
}

Json TestControl::TakeFault(const std::string& path) {
    const int index = _faults.FindIndex([&](const Json& fault) { return Concerns(fault, path); });
    if (index < 0) return nullptr;
    // With "times" at 2, the first use lowers it to 1 and keeps the fault, and the second lowers
    // it to 0 and removes it. Without "times" the fault stays until "mend".
    Json* times = _faults[index].Find("times");
    if (times) *times = times->AsInt() - 1;
    return times && times->AsInt() <= 0 ? _faults.TakeAt(index) : _faults[index];
}

Json TestControl::Operate(const std::string& operation, const Json& arguments) {
    if (operation == "arrange") {
        return _server.EditPlayer(arguments.At("account").AsString(),
                                  [&](Player& player) { Arrange(player, arguments.At("progress")); });
    }
    if (operation == "player") return _server.EditPlayer(arguments.At("account").AsString(), {});
    if (operation == "requests")
        return _requests.Where([&](const Json& request) { return Concerns(arguments, request["path"].AsString()); });
    if (operation == "fault") {
        _faults.Add(arguments);
    } else if (operation == "mend") {
        _faults.Clear();
    } else if (operation == "publish") {
        Files::Write(_server.StoredFile(arguments.At("path").AsString()), arguments.At("text").AsString());
    } else {
        throw ArgumentError("there is no operation " + operation);
    }
    return JsonObject();
}

}  // namespace Server
