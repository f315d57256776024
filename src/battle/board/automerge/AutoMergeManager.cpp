// Asks the server for a use of the automatic merge, which it counts by the day.
#include "battle/board/automerge/AutoMergeManager.h"

#include "data/DB.h"
#include "data/models/SmallModels.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"

namespace App::UI::AutoMerge {

int AutoMergeManager::GetAutoMergeCount(int mode) const {
    return DB::DailyReset->OneClickFormation.AsDict().GetOrDefault(mode);
}

void AutoMergeManager::RequestAutoMerge(int mode) {
    const auto request = HttpManager::Instance()->Command("oneClickFormation", {{"type", mode}})->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [this](const Json& data) {
        HttpLibrary::Response::CommonResponseDataHandle::ReceiveAward(data);
        DispatchEvent<RequestAutoMergeFinish>();
    });
    HttpHolderExtends::Send(request);
}

}  // namespace App::UI::AutoMerge
