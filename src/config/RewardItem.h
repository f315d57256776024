// Rewards and their text form: "item:1001:5", several joined by "|".
#pragma once

#include <string>
#include <string_view>

#include "base/Marks.h"
#include "foundation/Prelude.h"

enum class RewardType { None, Item, Box, Frame, Skin, Equip, Bonus, Treasure, Avatar, Bubble };

/// Those of a table are shared by all its readers: do not change them.
class RewardItem : public Object {
public:
    RewardItem() = default;

    /// Empty when the text names no reward type. Throws when it does, but id or count cannot be read.
    static Ref<RewardItem> Parse(std::string_view data);
    static RewardType RewardName2Type(std::string_view name);
    static std::string Type2RewardName(RewardType type);

    /// Leaves out `RangeMax`.
    std::string ToString() const;

    RewardType Type = RewardType::None;
    int Id = 0;
    int Count = 0;
    int RangeMax = 0;  ///< The upper end of an item's count, where that is a range.
};

/// An empty reward with these values set, made through the one constructor that scripts know.
NO_SCRIPT Ref<RewardItem> NewRewardItem(RewardType type, int id, int count);

class RewardParse {
public:
    /// One entry for each piece of the text; that of an empty piece or an unknown type is empty.
    static List<Ref<RewardItem>> Parse(std::string_view rewards);

    /// Puts what each card-draw box shows in its place, once whatever its count, and drops empty entries.
    static List<Ref<RewardItem>> ReplaceBox(const List<Ref<RewardItem>>& rewardItems, bool includeFixed = false);
    static List<Ref<RewardItem>> ReplaceBoxList(const List<Ref<RewardItem>>& rewardItems, bool includeFixed = false);
};
