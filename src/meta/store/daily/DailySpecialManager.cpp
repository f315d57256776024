/*
 * Fetches the daily offers, keeps the last set received and buys or redraws through server
 * commands. A fetch replaces the cached set and then announces it by events, so views can listen
 * instead of waiting for the callback. A purchase swaps a single offer inside the cached set. The
 * redraw price is worked out from that same set, so it can be asked for only once a fetch has
 * succeeded.
 */
#include "meta/store/daily/DailySpecialManager.h"

#include "config/ConfigManager.h"
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "meta/store/StoreEvents.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"

namespace App::UI {

namespace {

enum UnlockKind { ByPlayerLevel = 1, ByChapter = 2 };

}  // namespace

Ref<DailySpecialConst> DailySpecialManager::Config() const {
    return ConfigManager::GetConfig<DailySpecialConst>();
}

bool DailySpecialManager::CheckOpen() const {
    const auto& conditions = Config()->DailySpecialUnlock;
    if (conditions.IsEmpty()) return false;
    // Only the first entry counts. An entry of 1 with 10 opens the feature at player level 10, an
    // entry of 2 with 10 at chapter 10, and any other kind keeps it closed.
    const auto& [kind, threshold] = *conditions.begin();
    return (kind == ByPlayerLevel && DB::User->PlayerLv() >= threshold) ||
           (kind == ByChapter && DB::User->MaxChapter() >= threshold);
}

void DailySpecialManager::GetData(bool force, bool isSelfRefresh, const Action<Ref<DailySpecialData>>& success,
                                  const Action<>& failCall) {
    if (!CheckOpen()) return;
    // Cached offers answer at once, without a request or an event. A redraw goes to the server
    // even when `force` is false.
    if (_data && !force && !isSelfRefresh) return success.InvokeSafe(_data);

    const std::string command = isSelfRefresh ? "refreshDailySpecial" : "getDailySpecials";
    const auto request = HttpManager::Instance()->Command(command)->SetReconnectEnable(false);
    request->OnSucceed = Bind(this, [=, this](const Json& data) {
        // The reply to a redraw holds the offers under "Expand" next to the changes merged below;
        // the reply to a plain fetch is the offers themselves.
        _data = FromJson<Ref<DailySpecialData>>(isSelfRefresh ? data["Expand"] : data);
        if (isSelfRefresh) CommonResponseDataHandle::UpdateDataResponse(data);
        // Sent after the cache is replaced, so a listener that reads Data() finds the new offers.
        DispatchEvent<DailySpecialDataFetchedEvent>(_data);
        DispatchEvent<App::UI::StoreRefreshEvent>();
        success.InvokeSafe(_data);
    });
    request->OnFailure = [command, failCall](int code) {
        Log::Warning("{0} error:{1}", "brannock/api/v1/" + command, code);
        failCall.InvokeSafe();
    };
    HttpHolderExtends::Send(request);
}

void DailySpecialManager::Buy(int index, const Action<Ref<DailySpecialDataItem>>& success) {
    const auto request = HttpManager::Instance()
                             ->Command("buyDailySpecial", {{"index", index}})
                             ->SetMaskEnable(true)
                             ->SetReconnectEnable(false);
    request->OnSucceed = Bind(this, [=, this](const Json& data) {
        // The award is taken in before the offer is looked at, so it does not depend on "Expand"
        // being there.
        CommonResponseDataHandle::ReceiveAward(data);
        if (data["Expand"].IsNull()) return;
        const auto bought = FromJson<Ref<DailySpecialData>>(data["Expand"])->list;
        if (!bought.IsEmpty()) {
            ReplaceItem(bought[0]);
            success.InvokeSafe(bought[0]);
        }
        DispatchEvent<App::UI::StoreRefreshEvent>();
    });
    HttpHolderExtends::Send(request);
}

void DailySpecialManager::ReplaceItem(const Ref<DailySpecialDataItem>& newItem) {
    if (!_data || !newItem) return;
    for (auto& offer : _data->list) {
        // Matched by the offer's own index, not by its place in the list, and swapped in place so
        // the order stays.
        if (offer->index == newItem->index) offer = newItem;
    }
    DispatchEvent<DailySpecialItemReplacedEvent>(newItem->index);
}

int DailySpecialManager::GetRefreshCost(int& adCount) const {
    adCount = Config()->DailySpecialRefreshAd - _data->refreshTimes;
    const List<int>& prices = Config()->DailySpecialRefreshCurrency;
    // Needs at least one price. With 2 advert redraws a day, 0 redraws made give a count of 2 and
    // cost 0; 2 made give a count of 0 and the first price; 3 made give -1 and the second. Past
    // the end of the list the last price stays.
    return adCount > 0 ? 0 : prices[std::min(-adCount, prices.Count() - 1)];
}

bool DailySpecialManager::HasAdCount() const {
    return _data && _data->list.Any([](const Ref<DailySpecialDataItem>& offer) {
        return offer->Payment() == DailySpecialBuyType::Ad && !offer->IsSoldOut();
    });
}

}  // namespace App::UI
