/*
 * Sends the hero commands and merges each successful reply into the local data before the caller's
 * callback runs. The three requests share one helper, and their analytics events follow the
 * callback.
 */
#include "ui/home/heroes/HeroRequests.h"

#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/rewards/RewardDialogs.h"

namespace App::UI::Hero {
namespace {

void Send(const std::string& command, const JsonObject& body, Action<const Json&> onReply) {
    const auto request = HttpManager::Instance()->Command(command, body)->SetMaskEnable(true);
    // The handler is set before sending, and it holds its own copy of the callback because the
    // reply comes later.
    request->OnSucceed = std::move(onReply);
    HttpHolderExtends::Send(request);
}

}  // namespace

void HttpRequest::HeroBattle(int heroID, int index, const Action<>& onSucceed) {
    Send("heroBattle", {{"id", heroID}, {"index", index}}, [onSucceed](const Json& data) {
        // A reply without an array keeps the stored line-up, and the callback still runs.
        if (const Json& appear = data["appear"]; appear.IsArray()) DB::Hero->Appear.Set(FromJson<List<int>>(appear));
        onSucceed.InvokeSafe();
    });
}

void HttpRequest::HeroUpgrade(int heroID, const Action<>& onSucceed) {
    Send("heroUpgrade", {{"id", heroID}, {"type", 0}}, [heroID, onSucceed](const Json& data) {
        RewardDialog::TryCreate(CommonResponseDataHandle::UpdateDataResponse(data));
        onSucceed.InvokeSafe();
        LogEvent::I()->HaveHeroLevel();
        LogEvent::I()->AF_HeroLevelUpWithin24Hours(heroID);
        LogEvent::I()->AF_HeroLevelUpCountIn24H();
    });
}

void HttpRequest::HeroCompose(int heroID, const Action<>& onSucceed) {
    Send("heroUnlock", {{"id", heroID}}, [heroID, onSucceed](const Json& data) {
        // Merges the reply as HeroUpgrade does, but drops the result, so no reward dialog opens
        // from here.
        CommonResponseDataHandle::UpdateDataResponse(data);
        onSucceed.InvokeSafe();
        LogEvent::I()->HeroGet(heroID);
        LogEvent::I()->HaveHeroLevel();
    });
}

}  // namespace App::UI::Hero
