// The changes that a reply carries, as the screens see them once they are merged.
#pragma once

#include "foundation/Prelude.h"

namespace HttpLibrary::Response {

struct ItemModel {
    /// Shown with its whole count, also when that did not rise.
    static constexpr int GuildExpeditionTicketId = 231;
    /// From this id on, an unchanged count is shown too.
    static constexpr int FirstCardId = 100;

    bool IsGain() const { return count >= 1 && (ShownCount() > 0 || (ShownCount() == 0 && id >= FirstCardId)); }
    int ShownCount() const { return id == GuildExpeditionTicketId ? count : count - oldCount; }

    int id = 0;
    /// The new total.
    int count = 0;
    /// The total before the reply; filled by the merge.
    int oldCount = 0;
};

struct HeroModel {
    int id = 0;
    int level = 0;
    bool isNew = false;
};

/// After the merge, each map holds only what is new or changed.
struct UserInfoModel {
    std::optional<Map<int, int64_t>> avatars;
    std::optional<Map<int, int64_t>> frames;
    std::optional<Map<int, int64_t>> bubbles;
};

struct DailyResetModel {
    int mopFreeCount = 0;
    int mopAdCount = 0;
    int mopGemCount = 0;
    int64_t lastRefreshTime = 0;
    int battlePassAdCount = 0;
    int chattingShoutADCount = 0;
    int chattingShoutGemCount = 0;
    Map<int, int> oneClickFormation;
};

struct SkinModel {
    Map<int, int> used;
    List<int> bought;
    /// Bought for the first time; filled by the merge, absent before it.
    std::optional<List<int>> newSkinList;
};

struct LordEquipModel {
    int confId = 0;
    int lv = 0;
};

struct LordsModel {
    /// By the unique id of the piece.
    Map<int, LordEquipModel> equips;
    /// The row ids of the pieces that are new; filled by the merge, absent before it.
    std::optional<List<int>> newEquips;
};

struct BonusBoxModel {
    Map<int, int> bonus;
    Map<int, int> records;
    /// The increase of each box; filled by the merge.
    Map<int, int> newBonus;
};

class UpdateDataResponseData : public Object {
public:
    /// Shared with whoever the reply is handed on to, such as the result of a battle.
    ListRef<ItemModel> bag = NewList<ItemModel>();
    ListRef<HeroModel> hero = NewList<HeroModel>();
    std::optional<UserInfoModel> UserInfo;
    std::optional<DailyResetModel> dailyReset;
    std::optional<SkinModel> skin;
    std::optional<LordsModel> lords;
    std::optional<BonusBoxModel> bonusBox;
};

}  // namespace HttpLibrary::Response

using HttpLibrary::Response::HeroModel;
using HttpLibrary::Response::ItemModel;
using HttpLibrary::Response::UpdateDataResponseData;
