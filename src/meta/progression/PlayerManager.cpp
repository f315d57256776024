/*
 * Stores the player's level, adds up the rewards and experience of the levels left behind, and
 * announces and shows level-ups. The pending count ties these together: rewards and the event
 * depend on it, and showing the dialogs resets it.
 */
#include "meta/progression/PlayerManager.h"

#include "config/ConfigManager.h"
#include "config/tables/ProfileTables.h"
#include "data/DB.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/rewards/RewardDialogs.h"

namespace App::Player {

namespace {

Ref<UserLevelConfig> RowOf(int level) {
    return ConfigManager::GetConfig<UserLevelConfigTable>()->GetRowData(level);
}

}  // namespace

void PlayerManager::DBUpdatePlayerLv(int level) {
    DB::User->SetPlayerLv(level);
    LogEvent::I()->Track()->Add("MaxPlayerlv", level)->UserSet();
}

Map<int, int> PlayerManager::GetLvUpRewards(int currentLevel, int oldLevel) const {
    Map<int, int> rewards;
    if (_levelUpNumber <= 0) return rewards;
    // Pays the rows of the levels left, not the one reached: from 3 to 5, rows 3 and 4 count.
    // GetLvUpCost uses the same range.
    for (int level = oldLevel; level < currentLevel; ++level) {
        for (const auto& award : RowOf(level)->AwardKey) {
            // An award of an unknown kind is read as none, and would fail the merge of the reply.
            if (award) rewards.GetOrAdd(award->Id) += award->Count;
        }
    }
    return rewards;
}

int PlayerManager::GetLvUpCost(int currentLevel, int oldLevel) const {
    int experience = 0;
    for (int level = oldLevel; level < currentLevel; ++level) experience += RowOf(level)->Exp;
    return experience;
}

void PlayerManager::ShowLevelUpDialog(int level, int previousLevel, const Action<>& onClose) {
    for (int reached = level; reached > previousLevel; --reached) {
        const auto dialog = UserLevelUpRewardDialog::Create(RowOf(reached));
        if (reached == level) dialog->OnCloseCallBack = onClose;
    }
    // From here GetLvUpRewards returns nothing and SendLvUpEvent reports equal levels, so both
    // belong before this call.
    _levelUpNumber = 0;
}

void PlayerManager::SendLvUpEvent() {
    // At level 7 with 2 pending, this sends 7 and 5.
    DispatchEvent<PlayerLevelUpdatedEvent>(DB::User->PlayerLv(), DB::User->PlayerLv() - _levelUpNumber);
}

}  // namespace App::Player
