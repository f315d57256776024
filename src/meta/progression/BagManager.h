// The player's countable items, and the announcements of their changes.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"
#include "net/UpdateData.h"

class ItemConfig;

namespace App::Bag {

/// The ids that the code knows by name; the item table gives the others their meaning.
enum class Item {
    Money = 0,
    Diamond = 1,
    Energy = 2,
    UniversalCard = 4,
    Exp = 5,
    LostTempleCoin = 6,
    TowerChallengeMopCoin = 8,
    ConsumableLength = 9,
    Voucher = 20,
    LordTalentExp = 79,
    LordTalentExpHigh = 80,
    Key1 = 81,
    Key2 = 82,
    Key3 = 83,
    KeyLength = 84,
    HeroCardStart = 100,
    HeroCardEnd = 200,
    GuildExchangeCoin = 230,
    ExchangeActivityExchangeCoin = 301,
};

constexpr int IdOf(Item item) {
    return static_cast<int>(item);
}

constexpr bool IsHeroCard(int itemId) {
    return itemId > IdOf(Item::HeroCardStart) && itemId < IdOf(Item::HeroCardEnd);
}

/// A change that came from the server.
class ItemUpdatedEvent : public EventBase<int, int, int> {
public:
    int Id() const { return Field1(); }
    int Old() const { return Field2(); }
    int Now() const { return Field3(); }
};

/// A count that was set on the device.
class BagItemUpdatedEvent : public EventBase<int, int> {
public:
    int ItemID() const { return Field1(); }
    int CurrentCount() const { return Field2(); }
};

class BagManager : public Singleton<BagManager>, public GlobalEventSender {
public:
    int GetItemCount(int id) const;
    int GetItemCount(Item item) const { return GetItemCount(IdOf(item)); }
    bool CheckItemEnough(int id, int count) const;
    Map<int, int> GetAllItems() const;
    Ref<ItemConfig> GetItemInfo(int id) const;

    /// Counts are not clamped.
    void AddItemCount(int id, int amount, bool save = true);
    void SetItemCount(int id, int count, bool save = true);

    /// Announces a change whose count is already stored, and tells analytics.
    void SendUpdateEvent(int id, int old, int now);
    void NotifyConsumableChanged(const List<ItemModel>& models);

private:
    void AnnounceHeroCards(int itemId);
};

class RewardUtility {
public:
    /// The card items of the heroes that a reply has newly given.
    static List<int> GetNewHeroItems(const Ref<UpdateDataResponseData>& update);
    static List<int> GetNewHeroItems(const List<HeroModel>& heroes);
};

class ItemLinkUtility {
public:
    enum class LinkType { None, DrawCard };

    /// Sends the player to where the item is obtained. `onSuccess` may run twice.
    static void JumpLink(int id, const Action<>& onSuccess = {});
};

}  // namespace App::Bag

using App::Bag::BagManager;
