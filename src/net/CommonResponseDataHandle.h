// Merges the changes that a reply carries into the player data.
#pragma once

#include "base/Json.h"
#include "net/UpdateData.h"

namespace App::UI::Common {
class RewardDialog;
}

namespace HttpLibrary::Response {

class CommonResponseDataHandle {
public:
    using Handler = Action<const Json&>;

    /// Merges "UpdateData" and "User" and raises the models' events. Without "UpdateData" nothing happens and the
    /// result is empty.
    static Ref<UpdateDataResponseData> UpdateDataResponse(const Json& data);

    /// These merge the reply and open the reward dialog, which closes at once when it has nothing to show.
    static void ReceiveAward(const Json& data);
    static Ref<App::UI::Common::RewardDialog> ReceiveAwardWithDialog(const Json& data);
    /// Empty when the record holds no reward.
    static Ref<App::UI::Common::RewardDialog> ShowReceiveAward(const Ref<UpdateDataResponseData>& record);

    static bool CheckHasReward(const Ref<UpdateDataResponseData>& record);
    /// The bag entries that are worth showing as a gain.
    static List<ItemModel> GetRewards(const Ref<UpdateDataResponseData>& record);
    /// Only the bag, without hero cards.
    static Ref<UpdateDataResponseData> CreateNormalRewardResponseData(const Ref<UpdateDataResponseData>& record);

    /// The handler sees each "User" object before it is merged.
    static void SubscribeUser(const Handler& handler);
    /// The handler sees each "UpdateData" object after it is merged.
    static void SubscribeUpdateData(const Handler& handler);
    static void Unsubscribe(const Handler& handler);
};

}  // namespace HttpLibrary::Response

using HttpLibrary::Response::CommonResponseDataHandle;
