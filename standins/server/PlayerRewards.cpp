// Costs and rewards, and what follows from them.
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"
#include "config/ItemType.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "config/tables/LordTables.h"
#include "config/tables/ProfileTables.h"
#include "standins/server/Player.h"

namespace Server {
namespace {

/// The unlock condition of a hero that names a chapter to pass.
constexpr int PassChapter = 1;

/// Of "id:count|id:count".
List<std::pair<int, int>> ParsePairs(const std::string& text) {
    // A piece without a count stands for one, so "3:2|7" gives the pairs (3, 2) and (7, 1).
    return Strings::SplitNonEmpty(text, "|").Select([](const std::string& piece) {
        const auto parts = Strings::Split(piece, ':');
        return std::pair(ParseInt(parts[0]), parts.Count() > 1 ? ParseInt(parts[1]) : 1);
    });
}

}  // namespace

// The stored seed makes a new generator for each draw, and that generator's next output becomes
// the seed of the following one. Results therefore depend only on the stored luck and the order of
// the draws; an added or moved draw changes all later ones.
int Player::Draw(int limit) {
    RandomGenerator generator(Int64("Own.luck"));
    const int drawn = generator.Next(limit);
    Set("Own.luck", generator.NextInt64());
    return drawn;
}

// A cost of zero leaves before the bag is touched, so it makes no entry in "Own.spent".
void Player::Pay(int itemId, int count) {
    Require(count >= 0, "a cost cannot be negative", Code::ParamError);
    if (count == 0) return;
    Require(Count(itemId) >= count, Format("too few of item {0}", itemId));
    AddToBag(itemId, -count);
    Add({"Own.spent", itemId}, count);
}

// Costs are taken one after the other, so a refusal at the second comes when the first is already
// paid. It relies on the refusal undoing the whole command.
void Player::Pay(const Items& costs) {
    for (const auto& [id, count] : costs) Pay(id, count);
}

void Player::Pay(const List<Ref<RewardItem>>& costs) {
    for (const auto& cost : costs) {
        if (!cost) continue;
        Require(cost->Type == RewardType::Item, "only items can be paid");
        Pay(cost->Id, cost->Count);
    }
}

// Only increases count as gained. Payments and the experience used up by a level-up come here with
// a negative count and leave "Own.gained" alone.
void Player::AddToBag(int itemId, int count) {
    Add({"Bag.contents", itemId}, count);
    if (count > 0) Add({"Own.gained", itemId}, count);
}

void Player::Give(int itemId, int count) {
    if (count <= 0) return;
    const ItemConfig& item = Row<ItemConfigTable>(itemId);
    // Random cards and boxes never enter the bag themselves; only what they turn into does.
    if (item.Type == static_cast<int>(ItemType::RandomCard)) return GiveCards(count, item.RandomCardQuality);
    const auto box = Rows<ItemBoxConfigTable>().GetOrDefault(itemId);
    if (!box) return AddToBag(itemId, count);
    const auto choices = RewardParse::Parse(box->RandomRewards);
    // Each box makes its own draw, so three boxes can give three different choices. The rewards go
    // back through Give, which also opens a box found inside a box.
    for (int i = 0; i < count; ++i) {
        Give(box->FixedRewards);
        if (const auto& choice = choices[Draw(choices.Count())]) Give(*choice);
    }
}

void Player::Give(const Items& items) {
    for (const auto& [id, count] : items) Give(id, count);
}

void Player::Give(const List<Ref<RewardItem>>& rewards) {
    for (const auto& reward : rewards) {
        if (reward) Give(*reward);
    }
}

void Player::Give(const RewardItem& reward) {
    switch (reward.Type) {
        case RewardType::None: return;
        case RewardType::Item:
            // The range includes both ends: a count of 10 with a RangeMax of 15 draws from 0 to 5
            // and gives 10 to 15. Without a higher RangeMax nothing is drawn, and the luck stays
            // as it is.
            return Give(reward.Id,
                        reward.Count + (reward.RangeMax > reward.Count ? Draw(reward.RangeMax - reward.Count + 1) : 0));
        case RewardType::Box:
            for (int i = 0; i < reward.Count; ++i) OpenBox(reward.Id);
            return;
        case RewardType::Skin:
            // A skin that is already there is not added twice, and nothing is given in its place.
            if (!Get("Skin.bought").AsArray().Contains(reward.Id)) Edit("Skin.bought").Add(reward.Id);
            return;
        case RewardType::Equip:
            // Every piece gets its own entry under the next number of "Lords.maxId", so equal
            // pieces stay apart.
            for (int i = 0; i < reward.Count; ++i)
                Set({"Lords.equips", Add("Lords.maxId")}, JsonObject{{"confId", reward.Id}, {"lv", 1}});
            return;
        case RewardType::Bonus: Add({"BonusBox.bonus", reward.Id}, reward.Count); return;
        case RewardType::Treasure: Add({"Own.treasures", reward.Id}, reward.Count); return;
        // The value kept for an avatar, frame or bubble is the time of the grant; a second grant
        // overwrites it.
        case RewardType::Avatar: return Set({"UserInfo.avatars", reward.Id}, _now);
        case RewardType::Frame: return Set({"UserInfo.frames", reward.Id}, _now);
        case RewardType::Bubble: return Set({"UserInfo.bubbles", reward.Id}, _now);
    }
}

List<int> Player::OpenCards(int quality) const {
    const auto open = Rows<HeroConfigTable>().Values().Where([this](const Ref<HeroConfig>& hero) {
        // A chapter counts as passed once a later one is open: a hero that names chapter 4 joins
        // when MaxChapter is 5. A hero without such a condition is listed only if owned.
        const int* chapter = hero->UnlockConditions.Find(PassChapter);
        return HeroLevel(hero->Id) > 0 || (chapter && *chapter < MaxChapter());
    });
    // When no open hero has the wanted quality, the choice falls back to all open heroes instead
    // of coming out empty.
    const auto fitting = open.Where([quality](const Ref<HeroConfig>& hero) { return hero->Quality == quality; });
    const auto& heroes = fitting.IsEmpty() ? open : fitting;
    return heroes.Select([](const Ref<HeroConfig>& hero) { return hero->LevelUpItemId; });
}

int Player::DrawCard(int quality) {
    const List<int> cards = OpenCards(quality);
    return cards[Draw(cards.Count())];
}

void Player::GiveCards(int count, int quality) {
    // The hero is drawn anew for each card, so the cards can be of different heroes.
    for (int i = 0; i < count; ++i) AddToBag(DrawCard(quality), 1);
}

void Player::OpenBox(int boxId) {
    const DrawCardsConfig& box = Row<DrawCardsConfigTable>(boxId);
    for (const auto& [id, count] : ParsePairs(box.Items)) Give(id, count);
    // One draw serves the whole count: the pool "1:5|3:1" gives five cards of a single hero of
    // quality 1, and then one card of a hero of quality 3.
    for (const auto& [quality, count] : ParsePairs(box.DrawPool)) AddToBag(DrawCard(quality), count);
}

// The power is computed last because it reads the lords; otherwise a lord granted in the same call
// would have no power yet.
void Player::Settle() {
    RaiseLevel();
    GrantFirstLord();
    ComputePower();
}

void Player::RaiseLevel() {
    const auto& levels = Rows<UserLevelConfigTable>();
    // A level's Exp is the price of leaving it. With 100 for level 1, 150 for level 2 and 260 in
    // the bag, the player reaches level 3 and keeps 10. The bag is read again on each round, so
    // experience from an award counts towards the next level. At the last level experience just
    // gathers.
    for (int level = Int("User.playerLv"); levels.ContainsKey(level + 1) && Count(Experience) >= levels[level]->Exp;
         ++level) {
        AddToBag(Experience, -levels[level]->Exp);
        Give(levels[level]->AwardKey);
        Add("User.playerLv");
    }
}

void Player::GrantFirstLord() {
    const LordConst& rules = Constants<LordConst>();
    // Owning any lord ends this, so it can run after every command without resetting the first
    // lord.
    if (Get("Lords.lords").Count() > 0 || MaxChapter() < rules.LordUnlockChapter) return;
    const auto stars = Rows<LordStarLevelConfigTable>().Values();
    Set({"Lords.lords", rules.DefultLordId},
        JsonObject{{"equips", JsonArray()}, {"star", stars.IsEmpty() ? 0 : stars.First()->Level}, {"lv", 1}});
    Set("Lords.curLord", rules.DefultLordId);
}

void Player::ComputePower() {
    Json heroes = JsonObject(), lords = JsonObject();
    const Json& heroLevels = Get("Hero.contents");
    // The level tables are searched for the rows that match the player's levels. A hero that is
    // not owned reads as null, matches no row and gets no entry.
    for (const auto& [id, row] : Rows<HeroLevelConfigTable>()) {
        const std::string hero = ToText(row->HeroId);
        if (heroLevels[hero] == Json(row->Level))
            heroes.Set(hero, JsonObject{{"power", row->BattlePower}, {"support", 0}});
    }
    const Json& ownedLords = Get("Lords.lords");
    for (const auto& [id, row] : Rows<LordLevelConfigTable>()) {
        const std::string lord = ToText(row->CommanderId);
        if (ownedLords[lord]["lv"] == Json(row->Level)) lords.Set(lord, row->BattlePower);
    }
    // Both maps are replaced whole, so no entry of an earlier level is left behind.
    Set("Power.heroes", std::move(heroes));
    Set("Power.lords", std::move(lords));
}

}  // namespace Server
