// Which icons the gains of a reply make, and in what order.
#pragma once

#include "ui/common/rewards/CommonItem.h"

namespace App::UI::Common {

struct RewardIcons {
    /// An empty record gains nothing.
    static RewardIcons Of(const Ref<UpdateDataResponseData>& updateData);

    /// `makeIcon` gets the id of an item, and nothing for the other kinds of reward.
    void AddIcons(const Callback<Ref<CommonItem>(std::optional<int>)>& makeIcon) const;

    List<ItemModel> Items;
    /// The card items that get the "new" label.
    List<int> NewHeroes;
    List<int> Avatars;
    List<int> Frames;
    List<int> Bubbles;
    List<int> Skins;
    List<int> Equips;
    Map<int, int> Bonus;
    bool SkinsBeforeBubbles = false;
};

}  // namespace App::UI::Common
