// Buying and wearing hero skins.
#include "base/Parse.h"
#include "config/tables/HeroTables.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

/// The lock of a skin that costs `LockValue` of the item `LockParam`.
constexpr int ForSale = 1;

// The first skin in a hero's list comes with the hero and is not recorded; others must be in
// "Skin.bought". This says nothing about owning the hero, which is why skinUse asks for that
// separately.
bool Owns(const Player& player, const HeroSkinConfig& skin) {
    return skin.Id == Row<HeroConfigTable>(skin.HeroId).Skins.First() ||
           player.Get("Skin.bought").AsArray().Contains(skin.Id);
}

const Command skinUse("skinUse", Code::HeroSetError, [](Player& player, Call& call) {
    const HeroSkinConfig& skin = Row<HeroSkinConfigTable>(call.Int("skinId"));
    Require(player.HeroLevel(skin.HeroId) > 0 && Owns(player, skin), "the hero or its skin is not owned");
    // Keyed by hero, so a new choice replaces the former one.
    player.Set({"Skin.used", skin.HeroId}, skin.Id);
});

const Command skinBuy("skinBuy", Code::BuyGiftError, [](Player& player, Call& call) {
    const HeroSkinConfig& skin = Row<HeroSkinConfigTable>(call.Int("skinId"));
    Require(!Owns(player, skin), "the skin is owned already");
    Require(skin.LockType == ForSale, "the skin is not for sale");
    // LockParam is text in the table; for a skin on sale it holds the id of the item to pay with.
    player.Pay(ParseInt(skin.LockParam), skin.LockValue);
    player.Edit("Skin.bought").Add(skin.Id);
});

}  // namespace
}  // namespace Server
