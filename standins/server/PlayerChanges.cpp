// What a command changed, in the form that the client merges.
#include "standins/server/Player.h"

namespace Server {
namespace {

/// The members of `after` that `before` lacks or holds differently.
JsonObject Changed(const Json& before, const Json& after) {
    JsonObject changed;
    for (const auto& [key, value] : after.AsObject()) {
        if (before[key] != value) changed.Add(key, value);
    }
    return changed;
}

JsonArray BagChanges(const Json& before, const Json& after) {
    JsonArray items;
    for (const auto& [id, count] : Changed(before, after))
        items.Add(JsonObject{{"id", Json(id).AsInt()}, {"count", count}});
    return items;
}

JsonArray HeroChanges(const Json& before, const Json& after) {
    JsonArray heroes;
    for (const auto& [id, level] : Changed(before, after)) {
        heroes.Add(JsonObject{{"id", Json(id).AsInt()}, {"level", level}, {"isNew", !before.ContainsKey(id)}});
    }
    return heroes;
}

/// The models that are sent whole when they change, and their names in the update.
constexpr std::pair<const char*, const char*> WholeModels[] = {
    {"DailyReset", "dailyReset"}, {"Skin", "skin"}, {"Lords", "Lords"}, {"BonusBox", "bonusBox"}, {"Power", "Power"}};

}  // namespace

void Player::ReportChanges(Json& reply) const {
    Json update = JsonObject();
    const auto add = [&](const char* name, Json changes) {
        if (changes.Count() > 0) update.Set(name, std::move(changes));
    };
    Json knownBag = _known["Bag"]["contents"];
    // The client works out the experience gained from this entry, also when a level-up took all of it.
    if (_known["User"]["playerLv"] != Get("User.playerLv")) knownBag.Remove(ToText(Experience));
    add("bag", BagChanges(knownBag, Get("Bag.contents")));
    add("hero", HeroChanges(_known["Hero"]["contents"], Get("Hero.contents")));
    add("UserInfo", Changed(_known["UserInfo"], Get("UserInfo")));
    for (const auto& [model, name] : WholeModels) {
        if (_known[model] != Get(model)) add(name, Get(model));
    }

    JsonObject user = Changed(_known["User"], Get("User"));
    // An energy count only makes sense with the moment that it recovers from.
    if (knownBag[ToText(Energy)] != Json(Count(Energy)))
        user.Set("lastEnergyRecoverTime", Get("User.lastEnergyRecoverTime"));

    if (update.Count() == 0 && user.IsEmpty()) return;
    reply.Set("UpdateData", std::move(update));
    // What the command itself put there stays.
    Json& sent = reply.ContainsKey("User") ? *reply.Find("User") : reply.Set("User", JsonObject());
    for (const auto& [name, value] : user) sent.AsObject().TryAdd(name, value);
}

}  // namespace Server
