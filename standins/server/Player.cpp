// A player's document, and what the passing of time does to it.
#include "standins/server/Player.h"

#include "base/Text.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "engine/reflect/TypeOf.h"

namespace Server {
namespace {

constexpr int LocalAccountAge = 30;
// `TurnDay` puts these back to their initial values. Each has to be a field of "User", or
// `StepsTo` throws.
constexpr const char* DailyUserFields[] = {"adEnergyRecoverCount", "purchaseEnergyRecoverCount", "gemFreeCount",
                                           "exchangeMoneyAdCount", "chapterEnhanceCount",        "chapterWinBoxCount"};

// Reads the defaults from a freshly made object of the type, so they follow the client's own
// classes and are not listed a second time here.
void AddModel(Json& models, const Type& type) {
    using namespace Oxbow::DataCenter;
    const Ref<Object> model = type.NewObject();
    Json& fields = models.Set(type.Name(), JsonObject());
    for (const Field* field : type.Fields()) {
        // Leaves out fields that are not stored remotely, public ones, and those declared outside
        // a `DataModel`.
        if (DBValueAttribute::Of(*field).valueType.kPut != DBPutType::Remote || field->IsPublic() ||
            !field->Owner().IsA(TypeOf<DataModel>()))
            continue;
        fields.Set(std::string(field->Name()), WriteJson(field->Of(*model)));
    }
}

template <class... Models>
Json InitialFields() {
    Json models;
    (AddModel(models, TypeOf<Models>()), ...);
    return models;
}

// "Track" is missing on purpose: only the client counts those fields and it uploads none, so a copy would erase them.
const Json& InitialModels() {
    using namespace UserData;
    // Built once, at the first call, and shared by all players, so callers copy from it.
    static const Json models = InitialFields<Bag, BonusBox, DailyReset, ElementTalent, Gallery, GrowthFund, Hero, Lords,
                                             ModuleUnlocked, Power, Skin, User, UserInfo>();
    return models;
}

List<std::string> StepsTo(const Place& place) {
    List<std::string> steps = Strings::Split(place.Path, '.');
    const Json* model = InitialModels().Find(steps[0]);
    // Checks the first two steps, so a misspelt field throws instead of quietly making a new
    // entry. Deeper keys, such as the id of a hero, pass unchecked, and so do names under "Own"
    // and "Today", which belong to the server.
    const bool exists =
        model ? steps.Count() == 1 || model->ContainsKey(steps[1]) : steps[0] == "Own" || steps[0] == "Today";
    if (!exists) throw KeyError("a player has no " + place.Path);
    return steps;
}

}  // namespace

Player::Player(Json document, std::int64_t now) : _document(std::move(document)), _now(now) {
    for (const auto& [model, fields] : InitialModels().AsObject()) {
        Json& stored = Edit(model);
        if (stored.IsNull()) stored = JsonObject();
        // `TryAdd` leaves stored values alone, so a document saved before a field existed gains
        // its default and loses nothing.
        for (const auto& [name, value] : fields.AsObject()) stored.AsObject().TryAdd(name, value);
    }
    // The client recovers energy by itself, and would show it as a reward if it were reported.
    RecoverEnergy();
    // The snapshot stands between the two steps on purpose: recovered energy is already in it,
    // while what `TurnDay` changes differs from it.
    _known = _document;
    TurnDay();
}

Player Player::Create(std::int64_t now, std::int64_t luck) {
    Player player(JsonObject(), now);
    player.Set("Own.luck", luck);
    player.Set("Own.age", LocalAccountAge);
    player.Set("User.createAt", now);
    player.Set("User.lastEnergyRecoverTime", now);
    player.Set({"User.chapters", 1}, 0);
    // Replaces the whole bag, including energy that `RecoverEnergy` may have added when the
    // constructor ran on the empty document.
    player.Set("Bag.contents", Items{{Gold, 0}, {Gems, 0}, {Energy, 0}, {Experience, 0}});
    for (const int id : Constants<ConstConfig>().HeroInit)
        player.Set({"Hero.contents", id}, std::max(Row<HeroConfigTable>(id).StartLevel, 1));
    player.Give(Constants<ConstConfig>().UserInit);
    player.Settle();
    return player;
}

void Player::RecoverEnergy() {
    const ConstConfig& rules = Constants<ConstConfig>();
    // A stamp that lies ahead of the clock counts as now, so the points cannot be negative.
    const std::int64_t since = std::min(Int64("User.lastEnergyRecoverTime"), _now);
    const std::int64_t points = (_now - since) / rules.EnergyRecoverDuration;
    // Energy above the maximum gives 0 here, so a surplus is neither raised nor cut.
    const int missing = std::max(rules.EnergyRecoverMax - Count(Energy), 0);
    Add({"Bag.contents", Energy}, static_cast<int>(std::min<std::int64_t>(points, missing)));
    // The stamp moves on by whole points, so that the rest of the time is not lost. If a point
    // took 300 seconds, 700 seconds would give 2 points and leave 100 running. At full energy it
    // jumps to now, so no time is saved up.
    Set("User.lastEnergyRecoverTime", points >= missing ? _now : since + points * rules.EnergyRecoverDuration);
}

void Player::TurnDay() {
    if (Int64("DailyReset.lastRefreshTime") >= DayStart()) return;
    Set("Today", JsonObject());
    // Wipes the refresh time too, which is why that is set again further down. `_known` still has
    // the modes of the day before, and the loop takes their names from there.
    Set("DailyReset", InitialModels()["DailyReset"]);
    // The client merges this map entry by entry, so a count only goes when it is sent as 0.
    for (const std::string& mode : _known["DailyReset"]["oneClickFormation"].AsObject().Keys())
        Set("DailyReset.oneClickFormation." + mode, 0);
    Set("DailyReset.lastRefreshTime", _now);
    for (const std::string name : DailyUserFields) Set("User." + name, InitialModels()["User"].At(name));
    // Goes up once for each turn, however long the player was away: three days of absence add 1.
    Add("Own.counts.days");
}

const Json& Player::Get(const Place& place) const {
    const Json* value = &_document;
    for (const std::string& step : StepsTo(place)) value = &(*value)[step];
    return *value;
}

int Player::Int(const Place& place) const {
    const Json& value = Get(place);
    // An entry that was not written yet reads as 0, so counters need no set-up.
    return value.IsNull() ? 0 : value.AsInt();
}

std::int64_t Player::Int64(const Place& place) const {
    const Json& value = Get(place);
    return value.IsNull() ? 0 : value.AsInt64();
}

bool Player::Flag(const Place& place) const {
    const Json& value = Get(place);
    return !value.IsNull() && value.AsBool();
}

Json& Player::Edit(const Place& place) {
    Json* value = &_document;
    for (const std::string& step : StepsTo(place)) {
        // Missing steps are added as null on the way, so even a caller that merely looks leaves an
        // entry behind.
        Json* member = value->Find(step);
        value = member ? member : &value->Set(step, nullptr);
    }
    return *value;
}

int Player::Add(const Place& place, int amount) {
    // Summed in 64 bits and capped: 2147483647 plus 1 stays 2147483647 instead of turning
    // negative. There is no lower bound.
    const int sum = static_cast<int>(std::min<std::int64_t>(Int64(place) + amount, std::numeric_limits<int>::max()));
    Set(place, sum);
    return sum;
}

void Player::UseUp(const Place& place, int limit) {
    // The use is counted before the check, so a count equal to the limit passes. After a refusal
    // the raised count is still in this object, which must then not be stored.
    Require(Add(place) <= limit, "no use is left of " + place.Path);
}

int Player::MaxChapter() const {
    int highest = 1;
    for (const std::string& key : Get("User.chapters").AsObject().Keys()) {
        // Ids from `MainChapterMaxId` upwards are not counted. Without a lower one the answer is
        // 1.
        if (const int id = Json(key).AsInt(); id < Constants<GamePlayConst>().MainChapterMaxId)
            highest = std::max(highest, id);
    }
    return highest;
}

Json Player::Models() const {
    Json models;
    // "Own" and "Today" are not among the initial models, so they stay on the server.
    for (const std::string& name : InitialModels().AsObject().Keys()) models.Set(name, _document[name]);
    return models;
}

}  // namespace Server
