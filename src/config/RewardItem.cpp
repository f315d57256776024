// Rewards and their text form: "item:1001:5", several joined by "|".
#include "config/RewardItem.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/tables/ItemTables.h"

namespace {

/// In the order of `RewardType`.
constexpr std::array<std::string_view, 10> TypeNames{"none",  "item",  "box",      "frame",  "skin",
                                                     "equip", "bonus", "treasure", "avatar", "bubble"};

// Appends the shown rewards as the table's own shared objects, not copies, so a reader of the
// result must not change them. The fixed pieces are parsed afresh on each call.
void AddContents(const DrawCardsConfig& box, bool includeFixed, List<Ref<RewardItem>>& result) {
    for (const Ref<RewardItem>& shown : box.ShowItem) {
        // Mends a crash: a reward screen fails on an empty entry that a box shows for an unlisted reward type.
        if (shown) result.Add(shown);
    }
    if (!includeFixed) return;
    // Every piece must be an item: an empty text or piece fails, as "item:" has no id.
    for (const std::string& piece : Strings::Split(box.Items, '|')) result.Add(RewardItem::Parse("item:" + piece));
}

}  // namespace

// Leaves `RangeMax` at 0; a caller that has a range sets it afterwards, as `RewardItem::Parse`
// does.
Ref<RewardItem> NewRewardItem(RewardType type, int id, int count) {
    const auto reward = New<RewardItem>();
    reward->Type = type;
    reward->Id = id;
    reward->Count = count;
    return reward;
}

Ref<RewardItem> RewardItem::Parse(std::string_view data) {
    const auto parts = Strings::Split(data, ':');
    const RewardType type = RewardName2Type(parts[0]);
    // This comes before the count of parts, so a text without a known type gives an empty reward
    // however few parts it has, while "item:1001" throws.
    if (type == RewardType::None) return nullptr;
    if (parts.Count() < 3) throw FormatError(Format("the reward \"{0}\" lacks its id or count", data));

    auto reward = NewRewardItem(type, ParseInt(parts[1]), ParseInt(parts[2]));
    // "item:1001:5:8" gives `Count` 5 and `RangeMax` 8. For other types a fourth part is ignored,
    // and so is the range of an item with five parts or more.
    if (type == RewardType::Item && parts.Count() == 4) reward->RangeMax = ParseInt(parts[3]);
    return reward;
}

RewardType RewardItem::RewardName2Type(std::string_view name) {
    const auto found = std::ranges::find(TypeNames, name);
    // The place in `TypeNames` is the enum's value: "box" stands at index 2, which is
    // `RewardType::Box`. A new type must therefore take the same place in both lists.
    return found == TypeNames.end() ? RewardType::None : static_cast<RewardType>(found - TypeNames.begin());
}

std::string RewardItem::Type2RewardName(RewardType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index through the unsigned cast, so it too falls back to
    // "none".
    return std::string(index < TypeNames.size() ? TypeNames[index] : TypeNames.front());
}

std::string RewardItem::ToString() const {
    return Format("{0}:{1}:{2}", Type2RewardName(Type), Id, Count);
}

List<Ref<RewardItem>> RewardParse::Parse(std::string_view rewards) {
    return Strings::Split(rewards, '|').Select(RewardItem::Parse);
}

List<Ref<RewardItem>> RewardParse::ReplaceBox(const List<Ref<RewardItem>>& rewardItems, bool includeFixed) {
    const auto boxes = ConfigManager::GetConfig<DrawCardsConfigTable>();
    List<Ref<RewardItem>> result;
    for (const auto& reward : rewardItems) {
        if (reward->Type != RewardType::Box) {
            result.Add(reward);
        } else if (const auto box = boxes->GetRowData(reward->Id)) {
            // Goes one level deep: a box among the contents is added as it is. A box without a row
            // is reported by `GetRowData` and adds nothing.
            AddContents(*box, includeFixed, result);
        }
    }
    return result;
}

List<Ref<RewardItem>> RewardParse::ReplaceBoxList(const List<Ref<RewardItem>>& rewardItems, bool includeFixed) {
    return ReplaceBox(rewardItems, includeFixed);
}
