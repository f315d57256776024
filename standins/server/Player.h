// One player's state on the server, with the rules for what is paid and granted.
#pragma once

#include "base/Json.h"
#include "config/RewardItem.h"
#include "standins/server/Rules.h"

namespace Server {

constexpr int Gold = 0, Gems = 1, Energy = 2, Experience = 5;
constexpr std::int64_t SecondsPerDay = 24 * 3600;

/// Item id to count.
using Items = Map<int, int>;

/// A value in a player's document: "User.playerLv", or `{"User.chapters", 3}` for an entry of a map.
struct Place {
    Place(const char* path) : Path(path) {}
    Place(std::string path) : Path(std::move(path)) {}
    Place(const std::string& map, int key) : Path(map + "." + ToText(key)) {}

    std::string Path;
};

/// The document has a member for each of the client's models, with that model's `Remote` fields; naming a field that
/// the model lacks throws. Two more members take anything and stay on the server: "Own", and "Today", which is emptied
/// at midnight UTC.
class Player {
public:
    /// A stored player, with the energy recovered and the day turned up to `now`.
    Player(Json document, std::int64_t now);
    /// With the starting items and heroes. `luck` seeds all of the player's draws.
    static Player Create(std::int64_t now, std::int64_t luck);

    /// In Unix seconds.
    std::int64_t Now() const { return _now; }
    /// The last midnight.
    std::int64_t DayStart() const { return _now - _now % SecondsPerDay; }

    // What is missing reads as null, 0 or false, and is made by writing to it.
    const Json& Get(const Place& place) const;
    int Int(const Place& place) const;
    std::int64_t Int64(const Place& place) const;
    bool Flag(const Place& place) const;
    /// For changes in place. The reference ends with the next write.
    Json& Edit(const Place& place);
    void Set(const Place& place, Json value) { Edit(place) = std::move(value); }
    /// Gives the new value.
    int Add(const Place& place, int amount = 1);
    /// Counts one use, and refuses once `limit` uses are counted.
    void UseUp(const Place& place, int limit);

    int Count(int itemId) const { return Int({"Bag.contents", itemId}); }
    /// 0 for a hero that is not owned.
    int HeroLevel(int heroId) const { return Int({"Hero.contents", heroId}); }
    /// The highest main chapter that is open.
    int MaxChapter() const;
    /// The most days that the player has lasted there.
    int Record(int chapterId) const { return Int({"User.chapters", chapterId}); }

    /// These refuse what the bag does not cover, and add to "Own.spent".
    void Pay(int itemId, int count);
    void Pay(const Items& costs);
    void Pay(const List<Ref<RewardItem>>& costs);

    /// An item that stands for random cards or opens into rewards is replaced by what it gives.
    void Give(int itemId, int count);
    void Give(const Items& items);
    void Give(const RewardItem& reward);
    void Give(const List<Ref<RewardItem>>& rewards);
    /// As in "item:1:20|box:3:1".
    void Give(std::string_view rewardText) { Give(RewardParse::Parse(rewardText)); }
    /// Cards of random heroes whose chapter is passed, of this hero quality if there are any.
    void GiveCards(int count, int quality = 0);
    /// The card items of the heroes that are owned or whose chapter is passed; of one hero quality, if there are any.
    List<int> OpenCards(int quality = 0) const;
    /// One of them, at random.
    int DrawCard(int quality = 0);
    /// A card-draw box: its fixed items, and for each "quality:count" of its pools that many cards of one hero.
    void OpenBox(int boxId);

    /// From 0 up to but without `limit`.
    int Draw(int limit);

    /// Works out what follows from the changes: level-ups, the first lord and battle power.
    void Settle();
    /// Adds what has changed since loading to a reply, as "UpdateData" and "User".
    void ReportChanges(Json& reply) const;
    /// The client's models by name.
    Json Models() const;
    const Json& Document() const { return _document; }

private:
    void RecoverEnergy();
    void TurnDay();
    void AddToBag(int itemId, int count);
    void RaiseLevel();
    void GrantFirstLord();
    void ComputePower();

    Json _document;
    /// What the client is taken to know.
    Json _known;
    std::int64_t _now;
};

}  // namespace Server
